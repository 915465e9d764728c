/*
 * Checks forging on both sides: the client's list of pieces with their materials, its reaction to
 * results, and the server's handling of a request. The ForgingList fixture logs in, hangs the list
 * under the window root and empties what login left behind. The list's manager chooses a piece and
 * draws cells from a pool, while the other manager keeps the chosen id and checks material counts.
 * The server test goes through a real login and then sends raw requests in an order that matters,
 * because a forged piece uses up materials.
 */
#include <set>

#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/ui/QLObjXiangQingManager.h"
#include "base/Strings.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/forging/ForgingMessages.h"
#include "game/items/forging/QLDuanZaoManager.h"
#include "game/items/forging/QLDuanZaoUiManager.h"
#include "game/items/forging/UiDuanZaoCaiLiaoItem.h"
#include "game/items/props/QLPropManager.h"
#include "services/account/UserLoginManager.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Forging = ClientTest;

/// In the game, with the forging lists under the window root.
class ForgingList : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    EnterGame();
    List().Init(Root().uiWindRoot, Root().uiWindRoot);
    session->TakeSent();
    session->TakeToasts();
  }
  void TearDown() override {
    // The list belongs to a singleton and its cells hang under the window root, so it is disposed
    // of before the base class takes the client down.
    List().Dispose();
    ClientTest::TearDown();
  }

  static QLDuanZaoUiManager& List() { return QLDuanZaoUiManager::Instance(); }
  static QLDuanZaoManager& Manager() { return QLDuanZaoManager::Instance(); }
  static std::vector<const Node*> Shown() {
    std::vector<const Node*> cells;
    // Plain pointers serve to recognise a cell that is shown again.
    for (const auto& cell : List().allRedayLoadItem()) cells.push_back(cell.Get());
    return cells;
  }
};

TEST_F(ForgingList, ChoosesTheBestOfAKindAndShowsItsMaterials) {
  std::vector<int> selected;
  List().OnSelectClick.Add(&Root(), [&](int id) { selected.push_back(id); });
  // Loading kind 1 shows its five pieces and selects 13026 by itself, which brings up that piece's
  // two materials.
  List().LoadOneZBItem(Root().uiWindRoot, 1);
  EXPECT_EQ(List().allRedayLoadItem().size(), 5);
  EXPECT_EQ(Manager().curZBID, 13026);
  EXPECT_EQ(List().allCaiLiaoRedayLoadItem().size(), 2);
  // 99 is no known piece: listeners still hear the selection, but the manager keeps 13026 as the
  // current one.
  List().SetActiveSelect(99);
  EXPECT_THAT(selected, ElementsAre(13026, 99));
  EXPECT_EQ(Manager().curZBID, 13026);
  // Kinds run from 0 to 5, so 6 is out of range and clears both lists instead of leaving the old
  // cells.
  List().LoadOneZBItem(Root().uiWindRoot, 6);
  EXPECT_THAT(List().allRedayLoadItem(), IsEmpty());
  EXPECT_THAT(List().allCaiLiaoRedayLoadItem(), IsEmpty());
}

TEST_F(ForgingList, SwitchingBetweenKindsMakesNoNewCell) {
  const Handle<Node> parent = Root().uiWindRoot;
  List().LoadAllZBItem(parent);
  EXPECT_EQ(List().allRedayLoadItem().size(), 30);
  List().LoadOneZBItem(parent, 0);
  // The 30 cells go back first, the pool keeps maxPoolCount + 1 of them and destroys the rest, and
  // the five pieces of kind 0 are then taken out again.
  EXPECT_EQ(List().allItemPool().size(), QLDuanZaoUiManager::maxPoolCount + 1 - 5);
  std::set<const Node*> made;
  // The first round notes the cells that appear for each kind. The second visits the kinds out of
  // order and may not show a cell that was not noted.
  for (int kind = 0; kind < EquipmentSlotCount; ++kind) {
    List().LoadOneZBItem(parent, kind);
    for (const Node* cell : Shown()) made.insert(cell);
  }
  for (int kind : {3, 1, 5, 0, 2}) {
    List().LoadOneZBItem(parent, kind);
    for (const Node* cell : Shown()) EXPECT_TRUE(made.contains(cell)) << kind;
  }
  EXPECT_LE(made.size(), QLDuanZaoUiManager::maxPoolCount + 1);
}

TEST_F(ForgingList, ARecipeIsCheckedAgainstTheMaterialCounts) {
  const std::string fifteen =
      "2023,10;2024,4;2025,0;2026,0;2027,0;2028,0;2029,0;2030,0;2031,0;2032,0;2033,0;2034,0;"
      "2035,0;2036,0;2037,0";
  Receive(op::Items, items::Materials, fifteen);
  const struct {
    int piece;
    const char* result;
  } cases[] = {{13001, "2024"}, {13007, "2026;2027"}, {99, "0"}};
  // The result names the materials that fall short, joined by semicolons; "1" means that enough is
  // held and "0" that the piece is unknown.
  for (const auto& [piece, result] : cases) EXPECT_EQ(Manager().IsHaveNeedProp(piece), result) << piece;
  // substr(14) cuts off "2023,10;2024,4", which is 14 characters long, so the count of 2024 alone
  // changes. Four were too few for 13001 and five are enough.
  Receive(op::Items, items::Materials, "2023,10;2024,5" + fifteen.substr(14));
  EXPECT_EQ(Manager().IsHaveNeedProp(13001), "1");
}

TEST_F(ForgingList, TheResultIsShownAndTheCountsAskedForAgain) {
  std::vector<int> forged;
  int hidden = 0;
  // The returned value is kept so that this one listener can be removed later on.
  const auto listening = Manager().OnDuanZaoServerStart.Add(&Root(), [&](int id) { forged.push_back(id); });
  Manager().OnNeedHidePanel.Add(&Root(), [&] { ++hidden; });
  const struct {
    const char* text;
    std::vector<std::string> sent, toasts;
  } cases[] = {
      {"5;13004", {"12/0 uid", "6/10 uid"}, {}},
      {"3;2024", {}, {"缺少锻造材料: 青丝"}},
      {"3;99", {}, {}},
      {"2;0", {}, {"数据异常..."}},
      {"6;0", {"6/10 uid"}, {}},
      {"1;0", {}, {}},
      {"7;0", {}, {}},
  };
  // Code 5 is a success and asks for two lists, 6 asks for the materials alone, and 3 names the
  // missing material unless its id is unknown, as 99 is. Codes 1 and 7 do nothing.
  for (const auto& [text, sent, toasts] : cases) {
    Receive(op::Forging, forging::Result, text);
    auto requests = TakeRequests();
    for (auto& request : requests) {
      request = ReplaceAll(request, std::to_string(UserLoginManager::Instance().GetUserID()), "uid");
    }
    EXPECT_EQ(requests, sent) << text;
    EXPECT_EQ(session->TakeToasts(), toasts) << text;
  }
  EXPECT_THAT(forged, ElementsAre(13004));
  // The single success among the cases started a delay of HideAfter, at the end of which the panel
  // is told to hide.
  Run(QLDuanZaoManager::HideAfter);
  EXPECT_EQ(hidden, 1);

  // With nobody listening for the start, a success no longer leads to hiding, so `hidden` stays 1.
  // The two requests still go out, and the malformed "5" adds none.
  Manager().OnDuanZaoServerStart.Remove(listening);
  Receive(op::Forging, forging::Result, "5;13004");
  Receive(op::Forging, forging::Result, "5");
  EXPECT_THAT(errors.Take(), ElementsAre("R2CDuanZaoQingQiu is error"));
  Run(QLDuanZaoManager::HideAfter);
  EXPECT_EQ(hidden, 1);
  EXPECT_THAT(TakeRequests(), ElementsAre(testing::StartsWith("12/0"), testing::StartsWith("6/10")));
}

using ForgingServer = ServerTest;

TEST_F(ForgingServer, MakesAPieceOnceItsMaterialsAreHeldAndSpendsThem) {
  const auto peer = Connect();
  const int uid = LogIn(*peer);
  const auto forge = [&](std::string_view piece) {
    return Summaries(Ask(*peer, {op::Forging, forging::Forge, JoinFields(uid, piece)}));
  };
  // An empty piece, a word and a field too many each log one error and get no answer.
  for (const char* malformed : {"", "x", "13001;1"}) {
    EXPECT_THAT(forge(malformed), IsEmpty()) << malformed;
    EXPECT_EQ(errors.Take().size(), 1) << malformed;
  }
  EXPECT_THAT(forge("99"), ElementsAre("14/1 2;99"));
  EXPECT_THAT(forge("13002"), ElementsAre("14/1 3;2025"));
  // The first piece uses up material, so the same request then fails for want of 2023. The
  // equipment list must show 13001 once, not twice.
  EXPECT_THAT(forge("13001"), ElementsAre("14/1 5;13001"));
  EXPECT_THAT(forge("13001"), ElementsAre("14/1 3;2023"));
  EXPECT_THAT(Summaries(Ask(*peer, {op::Equipment, 0, uid})), ElementsAre(testing::HasSubstr("13001,1")));
}

TEST_F(Forging, AMaterialCellShowsItsCountAndTheItemsDetail) {
  const Handle<Node> cell = ObjectManager::Instance().LoadInstaObj(
      "Assets/GameCS/QiluanXianlv/Res/qlfight/UiDuanZaoCaiLiaoItem.prefab", Root().uiWindRoot, true);
  const auto material = cell->GetComponent<UiDuanZaoCaiLiaoItem>();
  auto& detail = QLObjXiangQingManager::Instance();
  const struct {
    int id;
    const char* shown;
  } cases[] = {{item::SpiritStone, "灵石;Assets/GameCS/QiluanXianlv/Res/items/item2004.png;"}, {99, ""}};
  for (const auto& [id, shown] : cases) {
    material->Init(id, 600, "", 5, nullptr);
    EXPECT_EQ(material->nuTx->text, "x600");
    // Cleared before each action, so that a detail left by the previous one cannot pass for a new
    // one.
    detail.strMap.clear();
    material->dragMono->OnMyDragStart.Raise();
    EXPECT_THAT(detail.strMap, testing::StartsWith(shown)) << id;
    detail.strMap.clear();
    material->btnSelect->onClick.Raise();
    EXPECT_THAT(detail.strMap, testing::StartsWith(shown)) << id;
    // StartsWith an empty string accepts everything, so this line is what proves that the unknown
    // item shows no detail.
    EXPECT_EQ(detail.strMap.empty(), id == 99) << id;
  }
}

}  // namespace
}  // namespace qiluan
