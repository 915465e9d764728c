/*
 * Checks how item counts are added, reduced and shown, then how the item, equipment and save
 * managers take server replies. A test plays the server by calling Receive with an opcode, a
 * sub-code and a text. It then reads the manager's state, the events raised, the errors logged and
 * the requests sent, which are compared as text with opcode and sub-code first.
 */
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "game/items/equipment/QLZhuangBeiShuXingManager.h"
#include "game/items/props/QLPropData.h"
#include "game/items/props/QLPropManager.h"
#include "platform/Files.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int Max = 2'147'483'647;

QLPropManager& Props() { return QLPropManager::Instance(); }

using ItemCount = EngineTest;

// A count is a pair: hundred-millions, then the rest. 60,000,000 plus 250,000,000 is 310,000,000,
// or {3, 10'000'000}. Taking more than is held stops at zero, and adding past the largest pair
// leaves that pair.
TEST_F(ItemCount, AddingCarriesAndReducingBorrowsWithinTheRange) {
  const struct {
    NumberData held;
    int amount;
    NumberData more, less;
  } cases[] = {
      {{0, 99'999'999}, 1, {1, 0}, {0, 99'999'998}},
      {{0, 60'000'000}, 250'000'000, {3, 10'000'000}, {0, 0}},
      {{1, 0}, 1, {1, 1}, {0, 99'999'999}},
      {{0, 5}, 10, {0, 15}, {0, 0}},
      {{Max, 99'999'999}, 1, {Max, 99'999'999}, {Max, 99'999'998}},
  };
  for (auto [held, amount, more, less] : cases) {
    EXPECT_EQ(Props().ToolsAddData(held, amount), more) << amount;
    EXPECT_EQ(Props().ToolsReduceData(held, amount), less) << amount;
    EXPECT_EQ(Props().ToolsReduceData(held, -amount), less) << amount;
  }
}

TEST_F(ItemCount, IsShownInUnitsAndReadsAsAbsentWhenMalformed) {
  const struct {
    const char* stored;
    const char* shown;
    bool coversHalfABillion;
  } cases[] = {{"0,999999", "999999", false},
               {"0,1000000", "100万", false},
               {"0,10009999", "1000万", false},
               {"0,150000000", "15000万", false},
               {"1,0", "1亿", true},
               {"5", "", false},
               {"1,x", "", false}};
  for (auto [stored, shown, coversHalfABillion] : cases) {
    // Each case overwrites item 7. 万 is 10,000 and the remainder is cut off, so 10,009,999 shows
    // as 1000万.
    Props().SetDicPropMap(7, stored);
    EXPECT_EQ(Props().GetData(7), shown);
    EXPECT_EQ(Props().IsHaveEnoughPropCount(7, 500'000'000), coversHalfABillion) << stored;
  }
  EXPECT_EQ(Props().ToolsGetNumberDataToStr(250'000'000), "9999万");
}

using Items = ClientTest;

TEST_F(Items, TheIdListAsksForCountsWhichLocalGainsThenRaise) {
  NetMsgCenter::Instance().Dispose();
  session->TakeSent();
  Receive(op::Items, 1, MakeRef<QLUserAllPropIDListDto>(QLUserAllPropIDListDto{{}, "0", "0", "0", "0", "0"}));
  // Lists that read 0 are left out of the request; the reply before, with zeros alone, sends none.
  Receive(op::Items, 1, MakeRef<QLUserAllPropIDListDto>(QLUserAllPropIDListDto{{}, "4;3", "0", "3;9", "0", "0"}));
  EXPECT_THAT(Summaries(session->TakeSent()), ElementsAre("6/4 -1,4;3;9"));

  std::vector<int> changed;
  const ListenerId listener = Props().OnPropChange.Add([&](int id) { changed.push_back(id); });
  // Item 3 has an empty count, which is logged. Item 9 stands after it, and no change is raised
  // for 9, not even by AddData below.
  Receive(op::Items, 5, "4;0,7/3/9;0,1");
  Props().AddData(4, 3);
  Props().AddData(9, 3);
  // Sub-codes 3, 7 and 8 carry a bare count and are reported as items 2005, 2004 and 2003;
  // sub-code 9 names its item.
  Receive(op::Items, 3, "0,5");
  Receive(op::Items, 7, "0,4");
  Receive(op::Items, 8, "0,3");
  Receive(op::Items, 9, "2001;0,1");
  Receive(op::Items, 9, "2001;2");
  Receive(op::Items, 3);
  // The listener writes to a local vector, so it must be gone before the test returns.
  Props().OnPropChange.Remove(listener);

  EXPECT_THAT(changed, ElementsAre(4, 4, 2005, 2004, 2003, 2001));
  EXPECT_EQ(Props().GetCountStr(4), "0,10");
  EXPECT_THAT(errors.Take(), ElementsAre("空的灵核数"));
}

TEST_F(Items, MaterialsComeFifteenAtATime) {
  const std::string fourteen = "1,5;2,0;3,0;4,0;5,0;6,0;7,0;8,0;9,0;10,0;11,0;12,0;13,0;14,0";
  Receive(op::Items, 11, fourteen + ";1,9");
  // This has fourteen entries, so the reply is dropped whole and item 1 keeps 5. The reply before
  // reached fifteen by repeating item 1, whose first count won.
  Receive(op::Items, 11, "1,7" + fourteen.substr(3));
  EXPECT_THAT(errors.Take(), ElementsAre("数据不是15个"));
  EXPECT_EQ(QLPropTwoManager::Instance().GetPropTwoData(1), 5);
  EXPECT_TRUE(QLPropTwoManager::Instance().IsHaveEnProp(2, 0));
  // An item never received fails even a need of zero, which item 2 meets with its count of zero.
  EXPECT_FALSE(QLPropTwoManager::Instance().IsHaveEnProp(15, 0));
}

TEST_F(Items, TheLocalSaveReplacesRowsAndAddsNeitherARowNorAFile) {
  const auto& saves = QLPropDataManager::Instance();
  saves.SaveProp({.ID = 2004, .CountStr = "1,2"});
  saves.SaveProp({.ID = 9});
  EXPECT_EQ(saves.GetSavePropByID(2004)->CountStr, "1,2");
  EXPECT_FALSE(saves.GetSavePropByID(9));
  EXPECT_THAT(ReadFile(saves.perSavePath), testing::HasSubstr("<DataMap Id=\"2004\""));

  std::filesystem::remove(saves.perSavePath);
  saves.SaveProp({.ID = 2004});
  saves.SaveData(MakeRef<QLPropSaveData>());
  EXPECT_FALSE(saves.GetSaveData());
}

TEST_F(Items, EquipmentBonusesCompoundInFloats) {
  const auto& bonuses = QLZhuangBeiShuXingManager::Instance();
  const struct {
    int value, percent, raised;
  } cases[] = {{333, 15, 382}, {5000, -20, 4000}, {16'777'217, 100, 33'554'433}, {2'000'000'000, 500, Max}};
  const auto record = MakeRef<QLUserSelfAtr>();
  for (auto [value, percent, raised] : cases) {
    record->ShengMingValue = record->ShengMingMaxValue = value;
    // 333 at 15 % gains 49.95, cut to 49. A float cannot hold 16,777,217, so its bonus is
    // 16,777,216, added to the exact value.
    bonuses.SetAtr(record, 15000, percent);
    EXPECT_EQ(std::pair(record->ShengMingValue, record->ShengMingMaxValue), std::pair(raised, raised));
  }

  // Weapons of 10 % and 20 %, the first worn twice, and a piece that the table lacks.
  Receive(op::Equipment, 3, "1001,13001/13001/0/13007/99/0");
  record->JiChuWuLiGongJiValue = 1000;
  EXPECT_EQ(bonuses.AddPlayerAtrForZB(record, 1001)->JiChuWuLiGongJiValue, 1320);
  // The weapon worn twice counted once: 1000 × 1.1 × 1.2 = 1320. The bonuses were written into the
  // record itself, hence 1320 again for 1002, who wears nothing here.
  EXPECT_EQ(bonuses.AddPlayerAtrForZB(record, 1002)->JiChuWuLiGongJiValue, 1320);
}

TEST_F(Items, EquipmentChangesAreFollowedByARefresh) {
  auto& equipment = QLZhuangBeiManager::Instance();
  NetMsgCenter::Instance().Dispose();
  session->TakeSent();
  // The first count of a repeated piece wins, and a later count of 0 removes the piece.
  Receive(op::Equipment, 1, "13005,1;13006,4;13006,9");
  Receive(op::Equipment, 8, "13005,0");
  EXPECT_THAT(equipment.allYongYouMap, ElementsAre(Pair(13006, 4)));
  Receive(op::Equipment, 5, "1000,1/2/3/4/5");
  EXPECT_THAT(equipment.curMainIdZBMap, IsEmpty());

  Receive(op::Equipment, 9, "1000,0/0/13003/0/0/0");
  equipment.OnYiJianQingChuMainId();
  Receive(op::Equipment, 11);
  equipment.OnYiJianQingChuMainId();
  EXPECT_THAT(Summaries(session->TakeSent()), ElementsAre("12/0 -1", "12/0 -1", "12/10 -1;0", "12/2 -1", "12/0 -1"));
}

}  // namespace
}  // namespace qiluan
