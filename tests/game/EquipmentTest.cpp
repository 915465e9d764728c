/*
 * Covers equipment from the card list and the slots on the client to the service that answers on
 * the server, and ends with the backpack's floor cells. On the client, an Owned message sets the
 * counts, the list manager builds cards from them, and a card dropped on a slot sends a wear
 * request. On the server, the same kind of request is checked, the count is changed and the new
 * state is answered. Counts, the selection and the drag record live in shared managers, so cases
 * within a test build on each other or reset them first.
 */
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/QLObjXiangQingManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Strings.h"
#include "engine/input/Input.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/items/ItemMessages.h"
#include "game/items/backpack/FloorItem.h"
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "game/items/equipment/QLZhuangBeiUiManager.h"
#include "services/account/UserLoginManager.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"
#include "support/UiParts.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Sword = 13001, Blade = 13007, Robe = 13009;

/// In the game, with the equipment window open on the player.
class EquipmentView : public ClientTest {
 protected:
  // The main character is chosen before the window opens, so the window starts on the player. What
  // this sends is dropped at the end.
  void SetUp() override {
    ClientTest::SetUp();
    EnterGame();
    QLHuoBanSelectManager::Instance().SetMainId(PlayerId);
    UIManagerTools::Instance().OpenUIQLZhuangBeiPanel();
    Step();
    session->TakeSent();
  }

  /// The equipment requests since the last call, with "uid" for the user id.
  std::vector<std::string> Sent() {
    auto messages = session->TakeSent();
    std::erase_if(messages, [](const NetMsg& message) { return message.opCode != op::Equipment; });
    auto texts = Summaries(messages);
    for (auto& text : texts) text = ReplaceAll(text, std::to_string(UserLoginManager::Instance().GetUserID()), "uid");
    return texts;
  }

  static std::vector<Handle<UIZBMapSelectItem>> Slots() {
    return Root().uiWindRoot->GetComponentsInChildren<UIZBMapSelectItem>();
  }
  static QLZhuangBeiUiManager& List() { return QLZhuangBeiUiManager::Instance(); }
  static QLZhuangBeiManager& Manager() { return QLZhuangBeiManager::Instance(); }
  // Returns null when no shown card has the piece, so callers may dereference the result only for
  // pieces they know to be listed.
  static Handle<UiZhuangBeiItem> CardOf(int piece) {
    for (const auto& card : List().ShownCells<UiZhuangBeiItem>()) {
      if (card->zbId == piece) return card;
    }
    return nullptr;
  }
  static std::vector<int> Listed() {
    std::vector<int> pieces;
    for (const auto& cell : List().allRedayLoadItem()) pieces.push_back(cell->GetComponent<UiZhuangBeiItem>()->zbId);
    return pieces;
  }
};

// A request goes out only if the pointer is still on a slot, the piece is known and of the slot's
// kind, and the slot doesn't hold it already. Only the last row meets all of this; its text
// carries the character 1017, slot 0 and the piece.
TEST_F(EquipmentView, ACardDroppedOnTheSlotOfItsKindAsksToWearItThere) {
  Receive(op::Equipment, equipment::Owned, "13007,2;13002,1");
  List().LoadAllZBItem(Root().uiWindRoot);
  // A card of a piece that the table lacks, which no list shows.
  const Handle<UiZhuangBeiItem> stranger = List().ShownCells<UiZhuangBeiItem>().back();
  // The best card comes first, so the last one is that of 13002. Giving it the unknown id leaves
  // the card of 13007 usable for the other rows.
  stranger->Init(13099, 1, "", 1, nullptr);
  const auto slots = Slots();
  ASSERT_EQ(slots.size(), EquipmentSlotCount);
  Manager().mainId = 1017;

  const struct {
    int slot;  ///< -1 for none, -2 for one that the pointer has left.
    int held;  ///< By the slot.
    int piece;
    const char* sent;
  } cases[] = {
      {-1, Sword, Blade, nullptr}, {-2, Sword, Blade, nullptr}, {3, 0, Blade, nullptr},
      {1, 0, 13099, nullptr},      {0, Blade, Blade, nullptr},  {0, Sword, Blade, "12/6 uid;1017;0;13007"},
  };
  for (const auto& [slot, held, piece, sent] : cases) {
    Manager().CurPointEnterItem = nullptr;
    // Rows with -1 or -2 borrow slot 0 just to have a valid index; whether the pointer enters or
    // leaves it is decided below.
    const Handle<UIZBMapSelectItem> target = slots[std::max(slot, 0)];
    target->curZBId = held;
    if (slot != -1) target->OnPointEnter();
    if (slot == -2) target->OnPointExit();
    const Handle<UiZhuangBeiItem> card = piece == 13099 ? stranger : CardOf(piece);
    card->OnMyDragStart();
    card->OnMyDragEnd();
    EXPECT_EQ(Sent(), sent ? std::vector<std::string>{sent} : std::vector<std::string>{}) << slot << " " << piece;
    // The drag record outlives a refused drop.
    EXPECT_EQ(Manager().CurDragUiZhuangBeiItem.Get(), sent ? nullptr : card.Get()) << slot << " " << piece;
  }
}

// 13099 is owned but not in the table, so it gets no card. The second load keeps only kind 0,
// which is why 13002 disappears, and kind 2 has nothing to show.
TEST_F(EquipmentView, TheCardsShowTheBestFirstByKindAndSelectTheFirst) {
  const Handle<Node> parent = Root().uiWindRoot;
  std::vector<int> selected;
  List().OnSelectClick.Add(&Root(), [&](int id) { selected.push_back(id); });

  Receive(op::Equipment, equipment::Owned, "0");
  List().LoadAllZBItem(parent);
  EXPECT_THAT(Listed(), IsEmpty());
  EXPECT_THAT(selected, IsEmpty());
  Receive(op::Equipment, equipment::Owned, "13002,1;13007,2;13013,1;13099,4");
  selected.clear();  // the window refills its list from the new counts
  List().LoadAllZBItem(parent);
  EXPECT_THAT(Listed(), ElementsAre(13013, 13007, 13002));
  EXPECT_EQ(CardOf(Blade)->nuTx->text, "x2");
  List().LoadOneZBItem(parent, 0);
  EXPECT_THAT(Listed(), ElementsAre(13013, 13007));
  List().LoadOneZBItem(parent, 2);
  EXPECT_THAT(Listed(), IsEmpty());
  List().SetActiveSelect(13099);
  // Two events for two filled lists, each choosing 13013. Neither the empty list nor the attempt
  // to select 13099 raises one, and curIdSelect keeps its last good value.
  EXPECT_THAT(selected, ElementsAre(13013, 13013));
  EXPECT_EQ(List().curIdSelect, 13013);

  // Fourteen cards leave the pool with eleven.
  std::string many = "13001,1";
  for (int piece = 13002; piece <= 13014; ++piece) many += fmt::format(";{},1", piece);
  Receive(op::Equipment, equipment::Owned, many);
  List().LoadAllZBItem(parent);
  Receive(op::Equipment, equipment::Owned, "0");
  List().LoadAllZBItem(parent);
  // The pool stops growing at one above its limit: of the fourteen returned cards eleven stay and
  // three don't.
  EXPECT_EQ(List().allItemPool().size(), QLZhuangBeiUiManager::maxPoolCount + 1);
}

TEST_F(EquipmentView, ASlotShowsItsPieceOnTheQualitysColourAndOpensItsDetail) {
  const Handle<UIZBMapSelectItem> slot = Slots().at(2);
  // A picture that can't be loaded is logged but doesn't stop the rest: the quality's colour and
  // the piece id are still set.
  slot->ShowImg("items/missing", 3, UIZBMapSelectItem::Worn, Robe);
  EXPECT_THAT(errors.Take(), ElementsAre(testing::StartsWith("加载ResourcesItem失败")));
  EXPECT_EQ(slot->uiBgImg->color, ColorTools::GerColor(3));
  EXPECT_FALSE(slot->addImgObj->IsActiveSelf());
  EXPECT_FALSE(slot->imgManObj->IsActiveSelf());
  EXPECT_EQ(slot->curZBId, Robe);
  // State 7 brings back the plain background and the add mark but keeps the old piece id, although
  // 0 is passed. Only Empty, further down, sets it to 0.
  slot->ShowImg("", 0, 7, 0);
  EXPECT_EQ(slot->curZBId, Robe);
  EXPECT_EQ(slot->uiBgImg->color, Color::FromBytes(62, 49, 66));
  EXPECT_TRUE(slot->addImgObj->IsActiveSelf());

  slot->btnClick->onClick.Raise();
  // The detail is one text of name, picture path and description, joined by semicolons.
  EXPECT_EQ(QLObjXiangQingManager::Instance().strMap,
            "青锋袍;Assets/GameCS/QiluanXianlv/Res/items/item13009.png;炼器师手制的青锋袍。");
  // Cleared so that the empty text after the next click proves that an empty slot writes nothing.
  QLObjXiangQingManager::Instance().strMap.clear();
  slot->ShowImg("", 0, UIZBMapSelectItem::Empty, 0);
  slot->btnClick->onClick.Raise();
  EXPECT_EQ(QLObjXiangQingManager::Instance().strMap, "");
  EXPECT_EQ(slot->curZBId, 0);
}

/// The equipment service's answers to a logged-in user.
class EquipmentServer : public UserServerTest {
 protected:
  EquipmentServer() : UserServerTest(op::Equipment) {}
};

// The refused rows cover a slot of another kind, slots outside 0 to 5, a piece not held, one the
// table lacks, a character not owned, a missing field and a field that isn't a number. Each gives
// no answer and exactly one error.
TEST_F(EquipmentServer, WearsAHeldPieceOfTheSlotsKindOnAnOwnedCharacter) {
  const char* refused[] = {"1000;3;13007", "1000;6;13007", "1000;-1;13007", "1000;2;13003",
                           "1000;0;13099", "1018;0;13007", "1000;0",        "1000;0;x"};
  for (const char* fields : refused) {
    EXPECT_THAT(Ask(equipment::Wear, fields), IsEmpty()) << fields;
    EXPECT_EQ(errors.Take().size(), 1) << fields;
  }

  // The first answer carries the count left in the bag, the second the six slots. Wearing 13007 on
  // two characters takes the count to 1 and then 0, after which the same request is refused.
  EXPECT_THAT(Ask(equipment::Wear, "1000;0;13007"), ElementsAre("12/8 13007,1", "12/9 1000,13007/0/0/0/0/0"));
  EXPECT_THAT(Ask(equipment::Wear, "1017;0;13007"), ElementsAre("12/8 13007,0", "12/9 1017,13007/0/0/0/0/0"));
  EXPECT_THAT(Ask(equipment::Wear, "1017;0;13007"), IsEmpty());
  EXPECT_EQ(errors.Take().size(), 1);
  // A piece with none left is missing from the list instead of appearing with 0. Taking everything
  // off 1017 brings back one 13007, while the other stays on 1000.
  EXPECT_THAT(Ask(equipment::AskOwned), ElementsAre("12/1 13002,1;13009,1;13006,1;13001,1"));
  EXPECT_THAT(Ask(equipment::TakeOffAll, "1017"), ElementsAre("12/11"));
  EXPECT_THAT(Ask(equipment::AskOwned), ElementsAre("12/1 13007,1;13002,1;13009,1;13006,1;13001,1"));
}

using BackpackFloor = EngineTest;

// The detail shows only for a cell that holds an item while no drag is on. Entering lights the
// cell and records it as the drop target in every case. Leaving restores the colour and hides the
// detail, but during a drag the target is kept.
TEST_F(BackpackFloor, LightsUnderThePointerAndShowsTheDetailOfItsItemWhenNoDragIsOn) {
  UiParts ui;
  const auto panel = ui.Add<UIBackpackPanel>(ui.root);
  panel->showPanel = Node::Create("detail", ui.root);
  panel->showPanel->SetActive(false);
  const auto cell = ui.Add<Image>(ui.root)->GetNode().AddComponent<FloorItem>();
  cell->backColor = Color::FromBytes(10, 20, 30);
  cell->Init(panel);
  const PointerEvent pointer{};

  const struct {
    bool holds, dragging, shownAfterEnter, shownAfterExit, keptAfterExit;
  } cases[] = {
      {true, false, true, false, false},
      {false, false, false, false, false},
      {true, true, false, false, true},
      {false, true, false, false, true},
  };
  for (const auto& [holds, dragging, shownAfterEnter, shownAfterExit, keptAfterExit] : cases) {
    cell->SetNowPropObj(holds ? Node::Create("item", ui.root) : nullptr);
    panel->isDraging = dragging;
    cell->OnPointerEnter(pointer);
    EXPECT_EQ(panel->nowPutFloorObj.Get(), &cell->GetNode());
    EXPECT_EQ(cell->backImg->color, FloorItem::Lit);
    EXPECT_EQ(panel->showPanel->IsActiveSelf(), shownAfterEnter) << holds << dragging;
    cell->OnPointerExit(pointer);
    EXPECT_EQ(cell->backImg->color, cell->backColor);
    EXPECT_EQ(panel->showPanel->IsActiveSelf(), shownAfterExit) << holds << dragging;
    EXPECT_EQ(panel->nowPutFloorObj.Get() != nullptr, keptAfterExit) << holds << dragging;
    // The rows with a drag leave the target set, so it is reset by hand before the next one.
    panel->nowPutFloorObj = nullptr;
  }
  cell->Close();
  EXPECT_FALSE(cell->GetPropObj());
}

TEST_F(BackpackFloor, OnlyAShownDetailFollowsThePointer) {
  UiParts ui;
  const auto panel = ui.Add<UIBackpackPanel>(ui.root);
  panel->showPanel = Node::Create("detail", ui.root);
  panel->showPanel->SetActive(false);
  Input::Instance().Post(PointerInput{PointerAction::Move, {120, -40}, MousePointer});
  engine.Step();
  // The pointer has moved by now, yet a hidden detail must stay where it was.
  EXPECT_EQ(panel->showPanel->anchoredPosition, Vector3());
  panel->showPanel->SetActive(true);
  // No new input is posted for this step, so the detail has to take the pointer's current position
  // and not wait for a move.
  engine.Step();
  EXPECT_EQ(panel->showPanel->anchoredPosition, Vector3(Input::Instance().MousePosition(), 0));
  // If the pointer were at the origin, the hidden and the shown case would look the same and the
  // checks above would prove nothing.
  EXPECT_NE(Input::Instance().MousePosition(), Vector2());
}

}  // namespace
}  // namespace qiluan
