/*
 * Tests alchemy from both ends: the client, which makes pills period by period and reports them in
 * batches, and the server, which checks and pays for them. Client tests feed replies in with
 * `Receive`, drive periods with `Run` or directly with `LianDan`, and read the requests back
 * through `Sent`. Server tests send a request with `Ask` and compare the replies. Amounts travel
 * in two parts, the ordinary count being the second: "0,250" is 250.
 */
#include "base/Strings.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/props/QLPropManager.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "game/progression/alchemy/LianDanUiItem.h"
#include "game/progression/alchemy/QLLianDanLuManager.h"
#include "game/progression/alchemy/QLLianDanManager.h"
#include "game/progression/alchemy/QLLianDanUIManager.h"
#include "services/account/UserLoginManager.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player at realm 1, where a slot makes 10 pills a period, with stones and cores enough for any batch.
class Alchemy : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    EnterGame();
    HoldMaterials("1,0", "1,0");
    // Drops what entering the game has sent, so that a test sees only its own requests.
    session->TakeSent();
  }

  void HoldMaterials(const char* stones, const char* cores) {
    Receive(op::Items, items::StoneCount, stones);
    Receive(op::Items, items::CoreCount, cores);
  }

  /// The alchemy requests since the last call, with "uid" for the user id.
  std::vector<std::string> Sent() {
    // Takes everything that was sent, so requests with other codes are dropped by this call too.
    auto messages = session->TakeSent();
    std::erase_if(messages, [](const NetMsg& message) { return message.opCode != op::Alchemy; });
    auto texts = Summaries(messages);
    for (auto& text : texts) text = ReplaceAll(text, std::to_string(UserLoginManager::Instance().GetUserID()), "uid");
    return texts;
  }

  static QLLianDanManager& Slots() { return QLLianDanManager::Instance(); }
  static QLLianDanLuManager& Furnaces() { return QLLianDanLuManager::Instance(); }
  static QLLianDanUIManager& Pills() { return QLLianDanUIManager::Instance(); }
  static QLPropManager& Props() { return QLPropManager::Instance(); }
};

TEST_F(Alchemy, EachSlotReportsEveryTenthPeriod) {
  // Furnace 6002 has four slots, of which the second is empty.
  Receive(op::Alchemy, 1, "6002;4;2003.1,0,2038.4,2039");
  std::vector<std::string> steps;
  Slots().OnDanYaoAddStrClick.Add(&Root(), [&](std::string step) { steps.push_back(step); });

  Run(9);
  // A step reads pill, slot, amount. One period takes 9 seconds, and neither the empty slot nor
  // 2039 in the last one makes anything.
  EXPECT_THAT(steps, ElementsAre("2003;0;10", "2038;2;10"));
  EXPECT_EQ(Props().GetData(2038), "130");  // a new account holds 120
  Run(72);
  // Nine periods have passed, and 90 pills a slot are not yet a batch.
  EXPECT_THAT(Sent(), IsEmpty());
  Run(9);
  EXPECT_THAT(Sent(), ElementsAre("9/2 uid;0,100", "9/10 uid;2,100"));
  EXPECT_THAT(Slots().danLuCatchMap, ElementsAre(0, 0, 0, 0));
}

TEST_F(Alchemy, ABatchFollowsTheRealmAndIsDroppedByAReload) {
  // A reference to the manager's own pointer, so that the new realm reaches the slots.
  auto& player = QLUserPerManager::Instance().xiuLianAttribute;
  for (int period = 0; period < 9; ++period) Slots().LianDan();
  player->Lv = 2;
  Slots().LianDan();
  Slots().LianDan();
  EXPECT_THAT(Sent(), IsEmpty());
  Slots().LianDan();
  // Nine periods of 10 and three of 12 make 126. At realm 2 a batch is ten periods of 12, so
  // neither 102 nor 114 was enough.
  EXPECT_THAT(Sent(), ElementsAre("9/2 uid;0,126"));

  Slots().LianDan();
  Receive(op::Alchemy, 1, "6001;2;2003,0");
  // The 12 pills made since the report are gone, and the list has shrunk to the two slots of
  // furnace 6001.
  EXPECT_THAT(Slots().danLuCatchMap, ElementsAre(0, 0));

  // Another 12 would overflow an int, so the sum must stop at 2147483647.
  Slots().danLuCatchMap[0] = 2'147'483'640;
  Slots().LianDan();
  EXPECT_THAT(Sent(), ElementsAre("9/2 uid;0,2147483647"));
}

// 筑基丹 costs 10 stones and 5 cores. The server holds 250 stones: 25 pills, of which the third period makes 5 and
// so reports the batch early. The stones of kills not yet reported do not count; the counts shown take the pills and
// their cost at once, and what a batch cost is free again once the server has counted it.
TEST_F(Alchemy, ASlotMakesOnlyWhatTheServersMaterialsPayFor) {
  Props().unreportedBy.emplace_back([](int id) { return id == item::SpiritStone ? 1000 : 0; });
  // The stones set the limit: 250 / 10 = 25 pills, while 1000 cores would pay for 200.
  HoldMaterials("0,250", "0,1000");
  Receive(op::Alchemy, alchemy::FoundationPillCount, "0,0");
  std::vector<std::string> steps;
  Slots().OnDanYaoAddStrClick.Add(&Root(), [&](std::string step) { steps.push_back(step); });
  for (int period = 0; period < 4; ++period) Slots().LianDan();
  EXPECT_THAT(steps, ElementsAre("2003;0;10", "2003;0;10", "2003;0;5", "2003;0;0"));
  EXPECT_THAT(Sent(), ElementsAre("9/2 uid;0,25"));
  EXPECT_EQ(Props().GetData(item::FoundationPill), "25");
  // 250 from the server and 1000 unreported, less 25 * 10 for the pills.
  EXPECT_EQ(Props().GetData(item::SpiritStone), "1000");
  EXPECT_EQ(Props().GetData(item::SpiritCore), "875");

  HoldMaterials("0,100", "0,875");  // the batch is spent there, and the kills since have brought 100 stones
  EXPECT_EQ(Props().GetData(item::SpiritStone), "850") << "until the batch is counted, its cost counts twice";
  Slots().LianDan();
  // The 100 new stones are less than the 250 still set aside for the batch, so nothing can be
  // made.
  EXPECT_EQ(steps.back(), "2003;0;0");
  Receive(op::Alchemy, alchemy::FoundationPillCount, "0,25");
  // The server's count has arrived, so the 250 are no longer set aside: 100 + 1000.
  EXPECT_EQ(Props().GetData(item::SpiritStone), "1100");
  // The batch has moved from the client's share to the server's, and must not show as 50.
  EXPECT_EQ(Props().GetData(item::FoundationPill), "25");
  Slots().LianDan();
  // Now the server's 100 stones pay for exactly one period.
  EXPECT_EQ(steps.back(), "2003;0;10");
  EXPECT_EQ(Props().GetData(item::FoundationPill), "35");
  EXPECT_EQ(Props().GetData(item::SpiritStone), "1000");

  Receive(op::Alchemy, alchemy::Slots, "6001;2;2003,0");
  EXPECT_EQ(Props().GetData(item::FoundationPill), "25") << "a reload drops what was not reported";
  EXPECT_EQ(Props().GetData(item::SpiritStone), "1100");
  // Takes the added source out again, so that it does not stay behind in the manager.
  Props().unreportedBy.pop_back();
}

TEST_F(Alchemy, AStepWithoutASlotARowOrAPlayerMakesNothing) {
  const std::string before = Props().GetCountStr(2003);
  Slots().CreateDanYao(2003, -1);
  // The furnace has slots 0 and 1, so 2 is the first index past the end.
  Slots().CreateDanYao(2003, 2);
  auto& player = QLUserPerManager::Instance().xiuLianAttribute;
  // A realm without a row in the table, so there is no amount to make.
  player->Lv = 82;
  Slots().LianDan();
  // Clears the manager's own pointer, since `player` refers to it.
  player = nullptr;
  Slots().LianDan();
  EXPECT_EQ(Props().GetCountStr(2003), before);
  EXPECT_THAT(Slots().danLuCatchMap, ElementsAre(0, 0));
}

TEST_F(Alchemy, MalformedRepliesChangeNothing) {
  // In turn: a missing field, two pills for three slots, a pill and an empty value where numbers
  // belong, and a bad furnace id.
  const struct {
    int subCode;
    Value value;
    const char* error;
  } cases[] = {{1, "5;3", "数据解析失败"},
               {1, "5;3;2003.1,0", "数据长度解析失败"},
               {1, "5;2;2038,pill", "pill"},
               {3, {}, "空的筑基丹数"},
               {7, "6003;furnace", "furnace"}};
  for (const auto& [subCode, value, error] : cases) {
    Receive(op::Alchemy, subCode, value);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(error)));
  }
  EXPECT_EQ(Furnaces().mainDLId, 6001);
  // 6003 was readable and came before the bad id, yet it was not added: a reply is read whole
  // before it is applied.
  EXPECT_THAT(Furnaces().danLuYongYouMap, ElementsAre(6001, 6002));
  EXPECT_THAT(Slots().danLuPropMap, ElementsAre(2003, 0));

  int arrivals = 0;
  Slots().OnFindYuanYingDan.Add(&Root(), [&] { ++arrivals; });
  Receive(op::Alchemy, 13, "0,7");
  Receive(op::Alchemy, 13, "8");
  // The second count has only one part, so it neither raises the event nor replaces the 7.
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(Props().GetData(2038), "7");
}

TEST_F(Alchemy, OnlyAnotherFurnaceIsAskedForAndTheSlotsWaitForTheirOwnReply) {
  // No choice, the furnace in use and another one: only the last is worth a request.
  for (const int id : {0, 6001, 6002}) {
    Furnaces().SetSelectId(id);
    Furnaces().SendDanLuChange();
  }
  EXPECT_THAT(Sent(), ElementsAre("9/8 uid;6002"));
  Receive(op::Alchemy, 9, 6002);
  EXPECT_EQ(Furnaces().mainDLId, 6002);
  // Furnace 6002 has four slots, but the reply to the switch names only the furnace. The slots
  // change when their own reply comes.
  EXPECT_THAT(Slots().danLuPropMap, ElementsAre(2003, 0));
}

TEST_F(Alchemy, AnAssignmentNeedsASlotAndAChoice) {
  const struct {
    int slot;
    std::vector<int> choice;
    bool isChange;
  } cases[] = {{-1, {2038}, false}, {1, {}, false}, {1, {2038}, true}};
  for (const auto& [slot, choice, isChange] : cases) {
    Pills().currentSelectIndex = slot;
    Pills().tempAddSZList = choice;
    EXPECT_EQ(Pills().IsChangeHBList(), isChange);
    Pills().SendChange(true);
    // The choice is cleared whether or not it was sent, so it cannot leak into the next slot's.
    EXPECT_THAT(Pills().tempAddSZList, IsEmpty());
  }
  Pills().tempAddSZList = {2003};
  // With false nothing is sent, although a slot and a new pill are chosen.
  Pills().SendChange(false);
  EXPECT_THAT(Sent(), ElementsAre("9/4 uid;1;2038"));
}

TEST_F(Alchemy, TheFoundationPillIsListedOnlyUnderItsQuality) {
  const Handle<Node> parent = Root().uiWindRoot;
  // Reads the ids of the cells shown at the moment of the call, so it can be used again after each
  // load.
  const auto listed = [] {
    std::vector<int> ids;
    for (const auto& cell : Pills().ShownCells<UiDanYaoItem>()) ids.push_back(cell->danYaoData->DanYaoId);
    return ids;
  };
  Pills().InitCaiLaoIten(parent);
  Pills().LoadAllMap(parent);
  EXPECT_THAT(listed(), ElementsAre(2038));
  Pills().LoadOneType(parent, 2);
  EXPECT_THAT(listed(), ElementsAre(2003));
  EXPECT_EQ(Pills().allLoadCaiLiaoItem().size(), 2);

  Pills().currentSelectIndex = 1;
  Pills().Dispose();
  EXPECT_EQ(Pills().currentSelectIndex, -1);
  EXPECT_THAT(Pills().poolMap, IsEmpty());
  EXPECT_THAT(Pills().caiLiaoPool(), IsEmpty());
}

TEST_F(Alchemy, OnlyASlotThatTheFurnaceHasOpensThePillSelection) {
  Furnaces().UpdateMainPanel();
  Step();
  const auto slots = Root().uiWindRoot->GetComponentsInChildren<LianDanUiItem>();
  // The panel also shows slots that the furnace lacks, and the third of them must not react.
  slots.at(2)->btnClick->onClick.Raise();
  EXPECT_FALSE(IsShown("UIQLDanYaoSelectPanel"));
  slots.at(0)->btnClick->onClick.Raise();
  EXPECT_TRUE(IsShown("UIQLDanYaoSelectPanel"));
  // The selection opens with the slot's present pill already chosen.
  EXPECT_THAT(Pills().tempAddSZList, ElementsAre(2003));
}

class AlchemyServer : public UserServerTest {
 protected:
  AlchemyServer() : UserServerTest(op::Alchemy) {}
};

TEST_F(AlchemyServer, KeepsAssignmentsAcrossSwitchesAndRefusesWhatThePlayerLacks) {
  // A slot beyond the two, a negative one, a pill and a furnace the player cannot use, and a count
  // with one part. Each must log one error and get no reply.
  const std::pair<int, const char*> refused[] = {{4, "2;2003"}, {4, "-1;2003"}, {4, "0;2004"}, {8, "6003"}, {2, "50"}};
  for (const auto& [subCode, fields] : refused) {
    EXPECT_THAT(Ask(subCode, fields), IsEmpty()) << fields;
    EXPECT_EQ(errors.Take().size(), 1) << fields;
  }

  // A switch is answered twice, first with the furnace and then with its slots, which is what the
  // client waits for.
  EXPECT_THAT(Ask(8, "6002"), ElementsAre("9/9 6002", "9/1 6002;4;2003,0,0,0"));
  EXPECT_THAT(Ask(4, "3;2038"), ElementsAre("9/5"));
  EXPECT_THAT(Ask(8, "6001"), ElementsAre("9/9 6001", "9/1 6001;2;2003,0"));
  // The pill put into the last slot is still there after the visit to 6001, so assignments are
  // kept for each furnace.
  EXPECT_THAT(Ask(8, "6002"), ElementsAre("9/9 6002", "9/1 6002;4;2003,0,0,2038"));

  // A new account's 500 stones and 500 cores pay for 20 nascent pills at 12 and 6, then for 26 foundation pills of
  // the many reported at 10 and 5, and for nothing more.
  EXPECT_THAT(Ask(10, "3,20"), ElementsAre("6/7 0,260", "6/3 0,380", "9/13 0,140"));
  // The 260 stones left pay for 26 pills at 10 each and the 380 cores for 76, so the stones
  // decide: 26 * 5 = 130 cores go too.
  EXPECT_THAT(Ask(2, "0,100000000"), ElementsAre("6/7 0,0", "6/3 0,250", "9/3 0,116"));
  // A negative count must not refund anything: the replies repeat the present amounts.
  EXPECT_THAT(Ask(10, "3,-50"), ElementsAre("6/7 0,0", "6/3 0,250", "9/13 0,140"));
  EXPECT_THAT(Ask(12), ElementsAre("9/13 0,140"));
}

}  // namespace
}  // namespace qiluan
