/*
 * Checks the backpack from the counts held by several managers to the window that displays them.
 * One manager gathers entries for each tab, the other sorts them into pooled cells, selects one
 * and raises an event, and the panel answers with a plain or a chest detail. The client is
 * offline, so HoldALittle writes the counts straight into the singletons. Changing those maps
 * alone shows nothing: a tab has to be loaded, or SetNeedUpPanelList called, before the cells
 * follow.
 */
#include "FrameWork/ui/UIManagerTools.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/characters/spirits/QLYuanShengManager.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "game/items/inventory/QLBeiBaoManager.h"
#include "game/items/inventory/QLBeiBaoUIManager.h"
#include "game/items/inventory/UIQLBeiBaoPanel.h"
#include "game/items/props/QLPropManager.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Pair;

/// A client that has no link, with counts that the test sets.
class Backpack : public OfflineClientTest {
 protected:
  static QLBeiBaoManager& Lists() { return QLBeiBaoManager::Instance(); }
  static QLBeiBaoUIManager& Cells() { return QLBeiBaoUIManager::Instance(); }

  /// Each entry's id and count.
  static std::vector<std::pair<int, std::string>> Listed(const QLBeiBaoManager::Entries& entries) {
    // Keeps the order of the entries as gathered, whereas Shown gives the order on the screen
    // after sorting.
    std::vector<std::pair<int, std::string>> listed;
    for (const auto& entry : entries) listed.emplace_back(entry->id, entry->count);
    return listed;
  }
  static std::vector<int> Shown() {
    std::vector<int> ids;
    for (const auto& cell : Cells().ShownCells<QLBeiBaoItem>()) ids.push_back(cell->baoData->id);
    return ids;
  }

  /// The counts of a player with a little of everything.
  static void HoldALittle() {
    auto& items = QLPropManager::Instance();
    // SetDicPropMap sets one item at a time, so counts from before would otherwise stay in the
    // map.
    items.allPropMap.clear();
    // A count comes in two parts: "0,5" is listed as 5, and "1,20000" as 1亿, one hundred million,
    // with the small rest left off. "0,0" keeps an item out of the lists, while the unreadable "x"
    // gives an entry with an empty count.
    for (const auto& [id, count] : std::initializer_list<std::pair<int, const char*>>{{2001, "0,0"},
                                                                                      {2002, "0,5"},
                                                                                      {2012, "1,20000"},
                                                                                      {2013, "x"},
                                                                                      {2005, "0,0"},
                                                                                      {2003, "0,70"},
                                                                                      {2039, "0,1"}}) {
      items.SetDicPropMap(id, count);
    }
    QLZhuangBeiManager::Instance().allYongYouMap = {{13007, 2}, {13025, 1}, {13001, 0}};
    // The position decides the item: the first is listed as 2016 and the third as 2018. Zeros are
    // left out, and the 9 at the end appears in none of the tabs.
    QLHongYinManager::Instance().allCount = {2, 0, 1, 0, 9};
    QLPropTwoManager::Instance().ServerSetMap({{2023, 3}, {2024, 0}, {2037, 12}});
    QLShangChengManager::Instance().allShangChengMap = {{2021, 3}, {2022, 0}};
    // 50001 has an owner in GuiShuId, so it is not listed, although its PingZhiLv is the highest
    // of the three.
    QLYuanShengManager::Instance().allYongYouStr = {
        {.YuanShengId = 50002, .GuiShuId = 0, .PingZhiLv = 3},
        {.YuanShengId = 50001, .GuiShuId = 1017, .PingZhiLv = 5},
        {.YuanShengId = 50003, .GuiShuId = 0, .PingZhiLv = 4},
    };
  }

  /// The window, open on the chosen-partner chest, whose partner picks come to its detail.
  Handle<UIQLBeiBaoPanel> OpenOnTheChosenChest() {
    HoldALittle();
    // One of each chest is enough: 2022 has the partner pick, and 2021 stays at hand for the
    // random one.
    QLShangChengManager::Instance().allShangChengMap = {{2021, 1}, {2022, 1}};
    UIManagerTools::Instance().OpenUIQLBeiBaoPanel();
    Step();
    const auto panel = Root().uiWindRoot->GetComponentInChildren<UIQLBeiBaoPanel>();
    Cells().SetActiveSelect(Lists().GetDataByProp(2022, QLBeiBaoManager::Thing, QLBeiBaoManager::Chest));
    // Drops what opening the window asked for, so that a test's first TakeRequests holds its own
    // requests.
    TakeRequests();
    return panel;
  }
};

// An item that the server named no count of is listed with an empty one; the others of no count are left out.
TEST_F(Backpack, EachTabListsWhatIsHeldInItsOrder) {
  HoldALittle();
  using Listing = std::vector<std::pair<int, std::string>>;
  const Listing items = {{2002, "5"}, {2011, ""}, {2012, "1亿"}, {2013, ""}, {2014, ""}, {2021, "3"}};
  const Listing treasures = {{2006, ""}, {13007, "2"}, {13025, "1"}};
  const Listing materials = {{2004, ""}, {2016, "2"}, {2018, "1"}, {2023, "3"}, {2037, "12"}};
  const Listing pills = {{2003, "70"}, {2038, ""}, {2039, "1"}};
  EXPECT_THAT(Listed(Lists().GetDaoJuMap()), ElementsAreArray(items));
  // Chests are gathered after the ordinary items, and their showType is what later picks the chest
  // detail over the plain one.
  EXPECT_EQ(Lists().GetDaoJuMap().back()->showType, QLBeiBaoManager::Chest);
  EXPECT_THAT(Listed(Lists().GetFaBaoMap()), ElementsAreArray(treasures));
  EXPECT_THAT(Listed(Lists().GetCaiLiaoMap()), ElementsAreArray(materials));
  EXPECT_THAT(Listed(Lists().GetXiaoHaoPingMap()), ElementsAreArray(pills));

  // Only the free spirits, in the order held.
  const auto spirits = Lists().GetQiTaMap();
  // Spirits get one entry apiece with a count of 1 instead of being added up by id.
  EXPECT_THAT(Listed(spirits), ElementsAre(Pair(50002, "1"), Pair(50003, "1")));
  EXPECT_EQ(spirits[1]->name, "元神");
  EXPECT_EQ(spirits[1]->pingZhiLv, 4);
  EXPECT_EQ(spirits[1]->typeC, QLBeiBaoManager::Spirit);

  // The tab of everything is the five others laid end to end: items, treasures, materials, pills,
  // spirits.
  Listing all = items;
  for (const auto& tab : {treasures, materials, pills, Listed(spirits)}) all.insert(all.end(), tab.begin(), tab.end());
  EXPECT_THAT(Listed(Lists().GetAllBeiBaoMap()), ElementsAreArray(all));
  // A tab number out of range gives an empty list, not a failure.
  for (const int tab : {-1, 6}) EXPECT_THAT(Lists().GetTab(tab), IsEmpty()) << tab;

  const auto pill = Lists().GetDataByProp(2003, QLBeiBaoManager::Thing, QLBeiBaoManager::Plain);
  EXPECT_EQ(pill->name, "筑基丹");
  EXPECT_EQ(pill->pingZhiLv, 2);
  // An unknown id yields null from both lookups, so callers have to check before using the entry.
  EXPECT_EQ(Lists().GetDataByProp(2099, 0, 0), nullptr);
  EXPECT_EQ(Lists().GetZhuangBeiByProp(13099, 0, 0), nullptr);
}

TEST_F(Backpack, ATabShowsTheBestFirstAndSelectsItWithItsDetail) {
  HoldALittle();
  UIManagerTools::Instance().OpenUIQLBeiBaoPanel();
  Step();
  const auto panel = Root().uiWindRoot->GetComponentInChildren<UIQLBeiBaoPanel>();
  ASSERT_TRUE(panel);
  int selections = 0;
  Cells().OnObjSelect.Add(&Root(), [&] { ++selections; });

  Cells().LoadMap(QLBeiBaoManager::TreasuresTab);
  // The manager gathers these as 2006, 13007, 13025; the cells show them by falling quality. The
  // first is selected on loading, which raises the event exactly once.
  EXPECT_THAT(Shown(), ElementsAre(13025, 2006, 13007));
  EXPECT_EQ(Cells().nowSelectData->id, 13025);
  EXPECT_EQ(selections, 1);
  const auto cells = Cells().ShownCells<QLBeiBaoItem>();
  EXPECT_TRUE(cells[0]->objSelect->IsActiveSelf());
  EXPECT_FALSE(cells[1]->objSelect->IsActiveSelf());
  // A click on the third cell must also take the mark off the first, as one cell at a time is
  // marked.
  cells[2]->OnSelectClick();
  EXPECT_FALSE(cells[0]->objSelect->IsActiveSelf());
  EXPECT_TRUE(cells[2]->objSelect->IsActiveSelf());

  // The window shows the plain detail, with the description's tags restored.
  auto jade = Lists().GetDataByProp(2012, QLBeiBaoManager::Thing, QLBeiBaoManager::Plain);
  // The description carries @ in place of the opening angle bracket, so "@/color>" has to come out
  // as "</color>" in the label.
  jade->dis = "@color=#ff0000>温养@/color>魂魄";
  Cells().SetActiveSelect(jade);
  EXPECT_TRUE(panel->itemA->GetNode().IsActiveSelf());
  EXPECT_FALSE(panel->itemB->GetNode().IsActiveSelf());
  EXPECT_EQ(panel->itemA->txName->text, "魂玉");
  EXPECT_EQ(panel->itemA->txCount->text, "拥有数量: <color=#E29810>1亿</color>");
  EXPECT_EQ(panel->itemA->txDis->text, "<color=#ff0000>温养</color>魂魄");

  // Of everything, the immortal pieces come first.
  Cells().LoadMap(QLBeiBaoManager::AllTab);
  EXPECT_EQ(Cells().ShownCells<QLBeiBaoItem>().front()->baoData->pingZhiLv, 5);
  // An empty tab keeps no cell; the idle ones stay parked, up to twenty.
  for (int piece = 13002; piece <= 13006; ++piece) QLZhuangBeiManager::Instance().allYongYouMap[piece] = 1;
  Cells().LoadMap(QLBeiBaoManager::AllTab);
  // The 19 entries held before and the five new pieces make 24 cells. More than maxItem must be in
  // use here, or emptying the tab would not show that the surplus is destroyed.
  ASSERT_GT(Cells().allItemLoad().size(), QLBeiBaoUIManager::maxItem);
  Cells().LoadMap(7);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(Cells().objItemPool().size(), QLBeiBaoUIManager::maxItem);
  UIManagerTools::Instance().CloseUIQLBeiBaoPanel();
  Step();
  // Closing the window empties the pool and forgets the selection, so neither cells nor an entry
  // carry over to the next opening.
  EXPECT_THAT(Cells().objItemPool(), IsEmpty());
  EXPECT_EQ(Cells().nowSelectData, nullptr);
}

// A hidden chest detail hears no pick; a shown one checks each, and an owned partner needs a second pick.
TEST_F(Backpack, AChosenChestTakesOnlyAnImmortalAndWarnsOnceOfAnOwnedOne) {
  const auto panel = OpenOnTheChosenChest();
  ASSERT_TRUE(panel->itemB->GetNode().IsActiveSelf());
  // Makes 1017 the one owned partner; 1012 and 1018 are not owned.
  QLHuoBanManager::Instance().allHuoBanMap = {{1017, MakeRef<QLHuoBanData>()}};
  const struct {
    int picked;
    const char* toast;
    const char* sent;
  } cases[] = {
      {1000, "无法选择我们拥有的伙伴......", nullptr},
      {1099, "选择数据异常,请重新选择......", nullptr},
      {1012, "只能选择仙品的伙伴......", nullptr},
      {1017, "当前伙伴已经拥有,如果再次选择将会兑换成别的道具......", nullptr},
      {1017, nullptr, "16/8 -1;1017"},
      {1017, "当前伙伴已经拥有,如果再次选择将会兑换成别的道具......", nullptr},
      {1018, nullptr, "16/8 -1;1018"},
      {1017, "当前伙伴已经拥有,如果再次选择将会兑换成别的道具......", nullptr},
  };
  // The first three picks are refused outright. 1017 is owned: the first pick warns, the second
  // sends, and the third warns again because sending used up the warning. 1018 is not owned and
  // goes out at once, which also clears the pending warning, so the last 1017 is warned about
  // afresh.
  for (const auto& [picked, toast, sent] : cases) {
    // Sets the partner first, because OnEndIdSelect is what confirms the id chosen by then.
    QLHuoBanSelectManager::Instance().SetMainId(picked);
    QLHuoBanSelectManager::Instance().OnEndIdSelect();
    EXPECT_EQ(session->TakeToasts(), toast ? std::vector<std::string>{toast} : std::vector<std::string>{}) << picked;
    EXPECT_EQ(TakeRequests(), sent ? std::vector<std::string>{sent} : std::vector<std::string>{}) << picked;
  }

  // The random chest asks the server at once.
  Cells().SetActiveSelect(Lists().GetDataByProp(2021, QLBeiBaoManager::Thing, QLBeiBaoManager::Chest));
  panel->itemB->OnOpenClick();
  // No partner is named, so the request holds nothing but the user id, which is -1 without a
  // login.
  EXPECT_THAT(TakeRequests(), ElementsAre("16/6 -1"));

  // A plain entry hides the chest detail. 1018 was accepted at once a moment ago, so the silence
  // now shows that the hidden detail ignores picks.
  Cells().SetActiveSelect(Lists().GetDataByProp(2003, QLBeiBaoManager::Thing, QLBeiBaoManager::Plain));
  EXPECT_FALSE(panel->itemB->GetNode().IsActiveSelf());
  QLHuoBanSelectManager::Instance().SetMainId(1018);
  QLHuoBanSelectManager::Instance().OnEndIdSelect();
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_THAT(session->TakeToasts(), IsEmpty());
}

TEST_F(Backpack, AChangeOfCountsRebuildsTheTabOnTheSameEntry) {
  const auto panel = OpenOnTheChosenChest();
  QLShangChengManager::Instance().allShangChengMap = {{2021, 1}, {2022, 4}};
  // Gathers the entries anew and finds the selected one again by what it is, so the detail shows
  // the new count of 4 and not that of the old entry.
  Lists().SetNeedUpPanelList();
  EXPECT_EQ(Cells().nowSelectData->id, 2022);
  EXPECT_EQ(panel->itemB->txCount->text, "拥有数量: <color=#E29810>4</color>");
  // With 2022 gone the selection cannot be kept. It moves to another entry, and the plain detail
  // takes the place of the chest's.
  QLShangChengManager::Instance().allShangChengMap = {{2021, 1}};
  Lists().SetNeedUpPanelList();
  EXPECT_NE(Cells().nowSelectData->id, 2022);
  EXPECT_TRUE(panel->itemA->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace qiluan
