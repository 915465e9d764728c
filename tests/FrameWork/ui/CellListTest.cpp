#include "FrameWork/ui/CellList.h"

#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/ui/ColorTools.h"
#include "base/TypeOf.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Screen.h"
#include "pack/art/Art.h"
#include "support/PackageTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;

constexpr auto Picture = "Assets/pill.png";
constexpr auto CellTemplate = "Assets/PillCell.prefab";

struct Pill {
  int id;
  int quality;
  DESCRIBE(Pill, (), id, quality)
};

struct PillList : CellList<PillList, Pill> {
  PillList() : CellList(CellTemplate) {}
  static CellFace FaceOf(const Pill& pill) { return {pill.id, pill.quality, Picture}; }
  using CellList::BestFive, CellList::Fill, CellList::PlacedDifferFrom;
};

struct PillSlot : DropSlot<PillList> {};

/// Builds the parts that a real cell has from its template.
struct PillCell : DragCell<PillList> {
  void Awake() override {
    GetNode().sizeDelta = {100, 100};
    btnSelect = GetNode().AddComponent<Button>();
    dragMono = GetNode().AddComponent<UIDragMono>();
    onSelectObj = Node::Create("mark", &GetNode());
    imgManParentTF = GetNode().Find("child");
    onDragObj = Node::Create("picture", imgManParentTF);
    manImg = onDragObj->AddComponent<Image>();
  }
  Ref<Pill>& Data() override { return pillData; }

  Ref<Pill> pillData;
  DESCRIBE(PillCell, (ItemCell))
};

struct CellListTest : PackageTest {
  void SetUp() override {
    RegisterTypes<PillCell>();
    const std::string png = RenderSvg(R"(<svg width="4" height="4"/>)").png;
    AddAsset("pills", Picture, png);
    for (int lv = 1; lv <= 5; ++lv) AddAsset("pills", ColorTools::GetXiangKuangImgPathForPingZhi(lv), png);
    AddTemplate("pills", CellTemplate, "PillCell");
    Install();

    window->AddComponent<Canvas>();
    row->AddComponent<RowLayout>();
    row->anchoredPosition.y = 300;
    list.recycleTF = Node::Create("overlay", window);
  }

  /// The ids count from 1.
  static PillList::Records Pills(const std::vector<int>& qualities) {
    PillList::Records pills;
    for (const int quality : qualities) pills.push_back(MakeRef<Pill>(Pill{int(pills.size()) + 1, quality}));
    return pills;
  }

  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& cell : row->GetComponentsInChildren<PillCell>()) ids.push_back(cell->pillData->id);
    return ids;
  }

  Handle<PillSlot> AddSlot(float x) {
    const Handle<Node> node = Node::Create("slot", window);
    node->anchoredPosition.x = x;
    node->sizeDelta = {100, 100};
    node->AddComponent<UIPointMono>();
    const auto slot = node->AddComponent<PillSlot>();
    slot->uiBgImg = node->AddComponent<Image>();
    slot->addImgObj = Node::Create("plus", node);
    slot->imgManObj = Node::Create("picture", node);
    slot->imgMan = slot->imgManObj->AddComponent<Image>();
    return slot;
  }

  Vector2 CellPoint(int index) { return ReachablePoint(*list.allLoad.at(index)); }

  void Post(PointerAction action, Vector2 point, int pointer) {
    Input::Instance().Post(PointerInput{action, point, pointer});
    engine.Step();
  }

  Handle<Node> window = Node::Create("window");
  Handle<Node> row = Node::Create("row", window);
  PillList& list = PillList::Instance();
};

TEST_F(CellListTest, AFillingSortsFiltersAndSelectsTheFirst) {
  int selections = 0;
  list.OnSelectClick.Add([&] { ++selections; });
  const auto pills = Pills({3, 5, 1, 5, 3, 2});
  list.Fill(row, pills);
  EXPECT_THAT(ShownIds(), ElementsAre(2, 4, 1, 5, 6, 3));
  EXPECT_EQ(list.OnSelectData, pills[1]);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(list.BestFive(pills).back(), pills[5]);

  list.Fill(row, pills, 3);
  EXPECT_THAT(ShownIds(), ElementsAre(1, 5));
  Tap(CellPoint(1));
  EXPECT_EQ(selections, 3);
  EXPECT_FALSE(list.ShownCells<PillCell>()[0]->onSelectObj->IsActiveSelf());

  list.Fill(row, pills, 4);
  EXPECT_THAT(ShownIds(), ElementsAre());
  EXPECT_EQ(list.OnSelectData, pills[4]);
}

TEST_F(CellListTest, TwentyFiveCellsAndThirtySpritesAreKept) {
  list.Fill(row, Pills(std::vector(30, 1)));
  list.ClearAllCache();
  EXPECT_EQ(ObjectManager::Instance().CloneCount(), 25);
  EXPECT_EQ(References(Picture) + References(ColorTools::GetXiangKuangImgPathForPingZhi(1)), 30);
  list.Fill(row, Pills({1, 2}));
  EXPECT_EQ(ObjectManager::Instance().CloneCount(), 25);

  // Also a window that closes without telling its list leaves nothing behind.
  window->Destroy();
  engine.Step();
  list.Dispose();
  SpriteManager::Instance().Dispose();
  EXPECT_EQ(ObjectManager::Instance().CloneCount(), 0);
  EXPECT_EQ(References(Picture), -1);
}

TEST_F(CellListTest, DropsEditThePlacedIds) {
  const auto left = AddSlot(0), right = AddSlot(110);
  list.Fill(row, Pills({1, 1, 1}));
  Drag(CellPoint(0), {0, 0});
  Drag(CellPoint(0), {110, 0});
  EXPECT_THAT(errors.Take(), ElementsAre("111:包含:1"));
  Drag(CellPoint(1), {110, 0});
  Drag(CellPoint(1), {0, 0});
  Drag(CellPoint(2), {500, 0});
  EXPECT_THAT(list.tempAddSZList, ElementsAre(1, 2));

  Drag(CellPoint(2), {0, 0});
  EXPECT_THAT(list.tempAddSZList, ElementsAre(2, 3));
  EXPECT_TRUE(left->Shows(3) && right->Shows(2) && left->imgMan->sprite);
  EXPECT_FALSE(list.PlacedDifferFrom({3, 2}));
  EXPECT_TRUE(list.PlacedDifferFrom({3, 1}));
  EXPECT_FALSE(list.OnDragHuoBanData);
}

TEST_F(CellListTest, ThePictureFollowsThePointerAndComesHomeWhenTheListIsRefilled) {
  list.Fill(row, Pills({1}));
  const auto cell = list.ShownCells<PillCell>().front();
  Post(PointerAction::Press, CellPoint(0), MousePointer);
  MoveMouse({20, 300});
  MoveMouse({220, 100});
  EXPECT_EQ(cell->onDragObj->Parent(), list.recycleTF);
  EXPECT_EQ(cell->onDragObj->Position(), Vector3(200, 100, 0));

  list.Fill(row, Pills({2}));
  EXPECT_EQ(cell->onDragObj->Position(), cell->GetNode().Position());
  EXPECT_FALSE(cell->dragMono->isDrag);
}

TEST_F(CellListTest, ThePictureDiesWithACellThatIsDestroyedInMidDrag) {
  list.Fill(row, Pills({1}));
  Post(PointerAction::Press, CellPoint(0), MousePointer);
  MoveMouse({20, 300});
  ASSERT_EQ(list.recycleTF->ChildCount(), 1);
  row->Destroy();
  engine.Step();
  EXPECT_EQ(list.recycleTF->ChildCount(), 0);
}

TEST_F(CellListTest, AFingerDropsOnTheSlotBeneathItAndNotOnItsNeighbour) {
  const auto left = AddSlot(0), right = AddSlot(110);
  list.Fill(row, Pills({1}));
  Post(PointerAction::Press, CellPoint(0), 0);
  Post(PointerAction::Move, {40, 0}, 0);
  Post(PointerAction::Press, {-500, 0}, 1);
  Post(PointerAction::Release, {-500, 0}, 1);
  EXPECT_TRUE(list.OnDragHuoBanData) << "the second finger ends nothing";

  Post(PointerAction::Release, {40, 0}, 0);
  EXPECT_TRUE(left->Shows(1));
  EXPECT_FALSE(right->banData);
  engine.Run(0.2);
  EXPECT_FALSE(list.CurrentSelectItem);
}

struct LockedItem : Component, PanelDragLock {
  explicit LockedItem(bool* panelFlag) : flag(panelFlag) {}
  bool GetPanelDrag() const override { return *flag; }
  void SetPanelDrag(bool dragging) override { *flag = dragging; }
  bool* flag;
};

TEST_F(CellListTest, DragsThatAreRefused) {
  const auto unheard = row->AddComponent<UIDragMono>();
  unheard->OnBeginDrag({});
  EXPECT_FALSE(unheard->isDrag);

  bool locked = false;
  std::vector<Handle<UIDragA>> items;
  for (int i = 0; i < 2; ++i) items.push_back(Node::Create("item")->AddComponent<UIDragA>());
  for (const auto& item : items) item->GetNode().AddComponent<LockedItem>(&locked);
  engine.Step();
  for (const auto& item : items) item->OnBeginDrag({});
  EXPECT_TRUE(items[0]->isDraging);
  EXPECT_FALSE(items[1]->isDraging || items[1]->IsRaycastLocationValid({}));

  Tap(Vector2(0, 0));
  EXPECT_FALSE(items[0]->isDraging);
  EXPECT_TRUE(locked) << "that is for the item to clear";
}

}  // namespace
}  // namespace qiluan
