/*
 * Checks the spirit pool from both ends. The client tests feed server replies in through Reply,
 * let time pass with RunPeriods, and compare the requests, toasts and logged errors that result;
 * the server tests ask through a connected peer and compare the summaries of its answers. The
 * client state sits in singletons, so the order of calls matters: a roster has to arrive before
 * partners can gain, and the tests of the player's own gain call Player().Init first. TakeRequests
 * hands over what was sent since it was last called, so an expectation covers just the steps since
 * the one before.
 */
#include "game/characters/player/QLUserPerManager.h"
#include "game/combat/overlay/QLFightUiTxManager.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/props/QLPropManager.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "game/progression/spiritpool/QLLingChiManager.h"
#include "game/progression/spiritpool/QLLingChiPlayerXLManager.h"
#include "game/progression/spiritpool/QLLingTiDataManager.h"
#include "game/progression/spiritpool/SpiritPoolCells.h"
#include "net/DetectHeartbeatManager.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// The pool of a client that has no link, so that only the test answers it. A period gives 10 points at realm 1.
class SpiritPool : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    DetectHeartbeatManager::Instance().SetIsCanDetectHeartbeat(false);
    NetMsgCenter::Instance().Dispose();
    QLUserPerManager::Instance().Init(&Root());
    // These three partners are owned, so a test that needs one who is not uses 1020.
    QLHuoBanManager::Instance().AddData("1001,1,1,0;1009,1,1,0;1013,1,1,0", 1);
    SetPills(1000);
    Pool().Init(&Root());
    // What Init itself sent or toasted is dropped here, so that the tests meet only their own
    // traffic.
    TakeRequests();
    session->TakeToasts();
  }

  static QLLingChiManager& Pool() { return QLLingChiManager::Instance(); }
  static QLLingChiPlayerXLManager& Player() { return QLLingChiPlayerXLManager::Instance(); }
  static QLLingChiUiManager& View() { return QLLingChiUiManager::Instance(); }
  static void Reply(int subCode, Value value = {}) { Receive(op::SpiritPool, subCode, std::move(value)); }
  static void SetPills(int count) {
    QLPropManager::Instance().StoreIfCount(item::FoundationPill, fmt::format("0,{}", count));
  }
  // A period gets slightly more than ten seconds, so that rounding cannot leave the last one
  // unfinished. Over ten periods the surplus is 0.2 seconds, far too little to start an eleventh
  // gain.
  static void RunPeriods(int count) { Run(count * 10.02); }
};

// In a period the partner gains first, then the player; each gain must be paid for beside the other's unreported one,
// and when the pills fall short, what they paid for so far goes to the server.
TEST_F(SpiritPool, GainsAreReportedEveryTenthPeriodThatThePillsCover) {
  // One counter serves both events, so the totals below add the partner's shortages to the
  // player's.
  int shortages = 0;
  Pool().OnZhuJiDanBuZuForHuoBan.Add([&] { ++shortages; });
  Player().OnZhuJiDanBuZuForPlayer.Add([&] { ++shortages; });
  Player().Init(&Root());
  Reply(1, "1020,0;1009,0");  // The first is not owned.
  SetPills(1000);
  RunPeriods(10);
  EXPECT_THAT(TakeRequests(), ElementsAre("8/2 -1;1009;100", "8/6 -1;100"));
  EXPECT_EQ(Pool().GetXiuWeiById(1009), 0) << "nobody is watching";
  EXPECT_EQ(Pool().GetXiuWeiById(PlayerId), 0);
  EXPECT_EQ(shortages, 0);

  // Both pending gains are 0 after the reports. The partner's 10 fit into 15 pills, but the
  // player's 10 beside them would need 20. The player has nothing pending yet, so the shortage
  // sends no request.
  SetPills(15);
  RunPeriods(1);
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_EQ(shortages, 1) << "the partner's 10 leave 5 for the player";
  // Now the partner would need 10 + 10 = 20 of the 15 pills, so his pending 10 are reported and
  // his pending gain returns to 0. That leaves room for the player's 10, which is why only one
  // shortage is added.
  RunPeriods(1);
  EXPECT_THAT(TakeRequests(), ElementsAre("8/2 -1;1009;10"));
  EXPECT_EQ(shortages, 2);
  EXPECT_EQ(Player().myCatche, 10);
  SetPills(5);  // the server took the partner's 10
  // Neither gain fits into 5 pills, so both events fire. The partner has nothing pending and sends
  // nothing; the player reports the 10 from the period before.
  RunPeriods(1);
  EXPECT_THAT(TakeRequests(), ElementsAre("8/6 -1;10"));
  EXPECT_EQ(shortages, 4);

  SetPills(1000);
  RunPeriods(2);
  // A report clears what it sends, so the second call for an id finds nothing. 1001 has no seat
  // and no pending gain, and sends nothing either.
  for (const int id : {1009, 1009, PlayerId, PlayerId, 1001}) Pool().ReportPendingGain(id);
  EXPECT_THAT(TakeRequests(), ElementsAre("8/2 -1;1009;20", "8/6 -1;20"));
}

TEST_F(SpiritPool, AWatchedValueAdvancesAndSpentCultivationStaysSpent) {
  // The value starts 17 below the largest int, so two gains of 10 would overflow it. The first
  // brings 2147483640 and the second has to stop at 2147483647.
  Reply(1, "1009,2147483630");
  int changes = 0;
  const ListenerId watcher = Pool().OnHuoBanXiuWeiChange.Add([&](int) { ++changes; });
  RunPeriods(2);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(Pool().GetXiuWeiById(1009), 2'147'483'647);

  Pool().OnHuoBanXiuWeiChange.Remove(watcher);
  // With the watcher gone, the period must not advance the value shown. If it did, 119 would
  // become 129 and pass the 120 that a breakthrough needs.
  Reply(3, "1009;119");
  RunPeriods(1);
  EXPECT_FALSE(Pool().IsXiuWeiUp(1009));
  Reply(3, "1009;120");
  EXPECT_TRUE(Pool().IsXiuWeiUp(1009));
}

TEST_F(SpiritPool, ARosterKeepsThePendingGainsOfThoseWhoStay) {
  Reply(1, "1001,0;1009,0");
  RunPeriods(1);
  // 1001 leaves, 1009 stays with its pending 10, and 1013 joins with none. Of the two entries for
  // 1009 the later one counts, hence 350.
  Reply(1, "1009,300;1013,0;1009,350");
  // Neither value reply may change the pool: the first names a partner who has just left, the
  // second has a field too many.
  Reply(3, "1001;5");
  Reply(3, "1009;5;5");
  // A roster that cannot be read is refused whole. Even the sound 1001,5 at the start of the first
  // one must not enter the map, and the earlier roster stays.
  for (const char* malformed : {"1001,5;1009", "1001,x", ""}) Reply(1, malformed);
  EXPECT_EQ(errors.Take().size(), 3);

  EXPECT_THAT(Pool().allMap, ElementsAre(Pair(1009, 350), Pair(1013, 0)));
  EXPECT_THAT(Pool().allAddCathe, ElementsAre(Pair(1009, 10), Pair(1013, 0)));
  // The repeated 1009 has also given up its first place, so 1013 leads the seats.
  EXPECT_EQ(Pool().GetAllSZHuoBanData().front()->Id, 1013);
  // A lone 0 is the readable form of an empty roster, unlike the empty text above, and clears the
  // pending gains too.
  Reply(1, "0");
  EXPECT_THAT(Pool().allAddCathe, IsEmpty());
}

TEST_F(SpiritPool, ThePlayersNewRealmRaisesTheGain) {
  Player().Init(&Root());
  // The fields are the id, Lv and MinLv; id 1000 stands for the player.
  Reply(9, "1000,12,3");
  EXPECT_THAT(session->TakeToasts(), ElementsAre(HasSubstr("恭喜您,默认角色的境界提升了\n\n当前境界:")));
  EXPECT_THAT(TakeRequests(), ElementsAre("9/12 -1"));
  EXPECT_EQ(QLUserPerManager::Instance().userSaveAtr->MinLv, 3);
  RunPeriods(1);
  EXPECT_EQ(Player().myCatche, 32);

  // This reply raises the gain of the same realm from 32 to 48, and the new gain is added to the
  // 32 still pending.
  Reply(17, "20;1");
  RunPeriods(1);
  EXPECT_EQ(Player().myCatche, 32 + 48);
}

TEST_F(SpiritPool, APeriodWithoutThePlayersRecordIsSkippedAndTheNextOneCounts) {
  Player().Init(&Root());
  auto& cultivation = QLUserPerManager::Instance().xiuLianAttribute;
  // The record is moved out and put back, so the period between finds none. It has to pass without
  // a gain and without stopping the timer, so two periods give 10, not 20.
  const auto record = std::exchange(cultivation, nullptr);
  RunPeriods(1);
  cultivation = record;
  RunPeriods(1);
  EXPECT_EQ(Player().myCatche, 10);
}

TEST_F(SpiritPool, APartnersBreakthroughLeavesThePlayerAlone) {
  const int lifeBefore = QLHuoBanManager::Instance().GetHuoBanData(1009)->ShengMingMaxValue;
  Reply(9, "1009,2,1");
  EXPECT_GT(QLHuoBanManager::Instance().GetHuoBanData(1009)->ShengMingMaxValue, lifeBefore);
  EXPECT_EQ(QLUserPerManager::Instance().userSaveAtr->Lv, 1);
  EXPECT_THAT(session->TakeToasts(), ElementsAre(HasSubstr("凌霜")));
  EXPECT_THAT(TakeRequests(), ElementsAre("8/16 -1", "9/12 -1"));

  // A partner who is not owned and a reply that lacks its third field are both logged, and neither
  // may trigger the two requests that follow a real breakthrough.
  Reply(9, "1020,2,1");
  Reply(9, "1009,3");
  EXPECT_THAT(errors.Take(), ElementsAre("1020", HasSubstr("1009,3")));
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(SpiritPool, RefusedPillsAreToasted) {
  Reply(11, "3;0");
  Reply(11, "2");
  Reply(11, "1;0");
  Reply(13, "2;0");
  // Four replies leave two toasts and one logged error, so at least one of them passes without a
  // trace.
  EXPECT_THAT(session->TakeToasts(), ElementsAre("伙伴数据错误...", "缺少元婴丹,无法突破..."));
  EXPECT_EQ(errors.Take().size(), 1);
}

TEST_F(SpiritPool, FiguresFollowTheRosterOnlyWhileTheWindowIsOpen) {
  const Handle<Node> parent = Node::Create("pool");
  const std::vector<Vector3> positions{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
  // The second Init must not double the figures or the listeners behind them.
  View().Init(parent, positions);
  View().Init(parent, positions);
  Reply(1, "1009,0;1001,0;1013,0");
  const auto figures = View().figures.ShownCells<QLLCXiuLianItem>();
  ASSERT_EQ(figures.size(), 2) << "the third has no position";
  // Partners are placed from the second position on, so the second figure stands at the third
  // position.
  EXPECT_EQ(figures[1]->nameTx->text, "石敢");
  EXPECT_EQ(figures[1]->GetNode().LocalPosition(), positions[2]);

  View().Dispose();
  // A roster that arrives after Dispose must not build figures again under the old parent.
  Reply(1, "1009,0");
  Step();
  EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(SpiritPool, AGainFloatsOnlyOverTheFigureOfAPartnerWhoIsNotReady) {
  const Handle<Node> texts = Node::Create("texts");
  QLFightUiTxManager::Instance().uiPosTf = texts;
  View().Init(Node::Create("pool"), {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  Reply(1, "1009,0;1001,120;1013,0");  // 1001 is ready, and 1013 has no position.
  for (const char* gain : {"1009;10", "1001;10", "1013;10"}) View().ShowAddXiuWeiTx(gain);
  ASSERT_EQ(texts->ChildCount(), 1);
  // The text belongs to 1009 at the second position, (10, 0, 0), and floats 80 above it.
  EXPECT_EQ(texts->Child(0)->LocalPosition(), Vector3(10, 80, 0));
  View().Dispose();
  // The manager outlives this test, so it must not keep the handle to the local node.
  QLFightUiTxManager::Instance().uiPosTf = nullptr;
}

TEST_F(SpiritPool, SeatsAreSentOnlyWhenOthersAreChosen) {
  Reply(1, "1009,0;1001,0");
  // No reply comes back, so the seats stay 1009 and 1001 and each case is compared with the same
  // pair. The order of the choice does not count, and an empty choice is sent as 0.
  const struct {
    std::vector<int> chosen;
    bool isChange;
    std::vector<std::string> sent;
  } cases[] = {{{1001, 1009}, false, {}},
               {{1009}, true, {"8/4 -1/1009"}},
               {{1009, 1013}, true, {"8/4 -1/1009;1013"}},
               {{}, true, {"8/4 -1/0"}}};
  for (const auto& [chosen, isChange, sent] : cases) {
    View().tempAddSZList = chosen;
    EXPECT_EQ(View().IsChangeHBList(), isChange) << testing::PrintToString(chosen);
    // SendChange empties the chosen list even when nothing has changed and nothing is sent.
    View().SendChange(View().IsChangeHBList());
    EXPECT_THAT(View().tempAddSZList, IsEmpty());
    EXPECT_EQ(TakeRequests(), sent);
  }
}

TEST_F(SpiritPool, APortraitIsMarkedUntilItsOwnBreakthrough) {
  Reply(1, "1009,120;1001,120;1013,119");
  View().LoadAllTouXiangItem(Node::Create("portraits"));
  // 1001 and 1009 both start ready at 120, and 1013 is one point short. The breakthrough of 1001
  // takes away its own mark and has to leave that of 1009.
  Reply(9, "1001,1,2");
  std::vector<bool> marks;
  for (const auto& portrait : View().portraits.ShownCells<UILingChiTouXiangItem>()) {
    marks.push_back(portrait->objManJiUp->IsActiveSelf());
  }
  EXPECT_THAT(marks, ElementsAre(true, false, false, false));
}

TEST_F(SpiritPool, APortraitWithoutAPictureHoldsNobody) {
  Reply(1, "1009,120");
  const auto portrait = View().portraits.AddCell<UILingChiTouXiangItem>(Node::Create("portraits"));
  ASSERT_TRUE(portrait);
  portrait->Init("characters/nobody", 3, nullptr, QLHuoBanDataManager::Instance().GetData(1009));
  EXPECT_FALSE(portrait->huoBanData);
  EXPECT_FALSE(portrait->objManJiUp->IsActiveSelf()) << "1009 is ready, but the portrait shows nobody";
  View().DisposeTouXiang();
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("加载ResourcesItem失败")));
}

TEST_F(SpiritPool, ThePlayerHasASpiritBody) {
  EXPECT_TRUE(QLLingTiDataManager::Instance().GetData(QLUserPerManager::Instance().userSaveAtr->LingTiId));
}

class SpiritPoolService : public ServerTest {
 protected:
  /// The value is the user id and then `rest`.
  std::vector<std::string> Say(int subCode, std::string_view rest) {
    return Summaries(Ask(*peer, {op::SpiritPool, subCode, fmt::format("{}{}", user, rest)}));
  }

  // Members are initialized in the order of their declaration, so peer must stay above user, whose
  // login needs the connection.
  std::unique_ptr<ClientPeer> peer = Connect();
  int user = LogIn(*peer);
};

TEST_F(SpiritPoolService, APointTakesAPillAndTenBreakthroughsMakeARealm) {
  EXPECT_THAT(Say(8, ";1000"), ElementsAre("8/7 0"));
  // A negative gain counts as nothing: the points stay at 0 and the 90 pills are untouched.
  EXPECT_THAT(Say(6, ";-5"), ElementsAre("8/7 0", "6/8 0,90"));
  EXPECT_THAT(Say(6, ";50"), ElementsAre("8/7 50", "6/8 0,40"));
  EXPECT_THAT(Say(8, ";1000"), ElementsAre("8/7 50"));

  // The kills' stones and cores pay the furnace for the pills of the rest of the realm's ten breakthroughs of 120.
  Ask(*peer, {op::Items, items::ReportStones, JoinFields(user, 20000)});
  Ask(*peer, {op::Items, items::ReportCores, JoinFields(user, 10000)});
  Ask(*peer, {op::Alchemy, alchemy::ReportFoundationPills, fmt::format("{};0,1150", user)});
  // The gain is capped by the pills: 40 left and 1150 made are 1190, which with the 50 points give
  // 1240. Ten breakthroughs take 1200 of them and leave the 40 seen below.
  EXPECT_THAT(Say(6, ";5000"), ElementsAre("8/7 1240", "6/8 0,0"));
  for (int i = 0; i < 9; ++i) Say(8, ";1000");
  EXPECT_THAT(Say(8, ";1000"), ElementsAre("8/9 1000,2,1", "8/7 40"));
  EXPECT_THAT(Say(14, ";1000"), ElementsAre("8/15 1000;480"));
  // A new account has one clear pill.
  EXPECT_THAT(Say(12, ";1000"), ElementsAre("8/9 1000,2,2", "6/9 2039;0,0"));
  EXPECT_THAT(Say(12, ";1000"), ElementsAre("8/13 2;1000"));

  // The partner has to sit before he can gain. With no pills left, his report of 5000 is still
  // answered, but with 0.
  Say(4, "/1009");
  EXPECT_THAT(Say(2, ";1009;5000"), ElementsAre("8/3 1009;0", "6/8 0,0"));
}

TEST_F(SpiritPoolService, OnlyOwnedPartnersSitAndOnlySeatedOnesGain) {
  EXPECT_THAT(Say(4, "/1009;1001"), ElementsAre("8/5"));
  for (const char* seats : {"/1020", "/1000", "/1009;1005;1006;1001;1002;1013;1017"}) {
    EXPECT_THAT(Say(4, seats), IsEmpty()) << seats;
  }
  EXPECT_THAT(Say(2, ";1005;10"), IsEmpty());
  // The roster still shows the two seats of the first request, so the refused lists changed
  // nothing, and 1005, who has no seat, gained nothing.
  EXPECT_THAT(Summaries(Ask(*peer, {op::SpiritPool, 0, user})), ElementsAre("8/1 1009,0;1001,0"));
  errors.Take();
}

}  // namespace
}  // namespace qiluan
