/*
 * Tests the battlefield from both ends: the client's fights, floors and income, then the server's
 * answers about floors and rewards. The client tests feed in server messages with Receive, end
 * fights by setting life to 0 and running one step, and read the fighter lists and what was sent.
 * The server tests send requests as a logged-in user and compare the replies as text. Both sides
 * use the same result codes, so a change to one has to be matched in the other.
 */
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Strings.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/combat/QLUserChanChuManager.h"
#include "game/combat/fighters/Fighter.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/props/QLPropManager.h"
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"
#include "game/modes/battlefield/QLUserPropData1Manager.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"
#include "game/progression/spiritpool/SpiritPoolMessages.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The furnace's slots are empty, so that the stones shown are the battlefield's alone.
class Battlefield : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    EnterGame();
    Receive(op::Alchemy, alchemy::Slots, "6001;2;0,0");
    // Drops what was sent while entering, so that Sent shows only what a test caused.
    session->TakeSent();
  }

  static QLMoLingZhanChangManager& Field() { return QLMoLingZhanChangManager::Instance(); }
  static CombatValues& RecordOf(const MoLingObj& entry) { return *entry.obj->GetComponent<Fighter>()->atr; }
  static int Stones() { return QLPropManager::Instance().GetPropCount(item::SpiritStone)->numberB; }
  static void Kill(std::vector<MoLingObj> fighters) {
    for (const MoLingObj& entry : fighters) RecordOf(entry).ShengMingValue = 0;
    // One step is enough for the dead to leave the field's lists and for the end of a fight to be
    // noticed.
    Engine::Current().Step(Engine::FixedStep);
  }
  static std::vector<int> Ids(const std::vector<MoLingObj>& fighters) {
    std::vector<int> ids;
    std::ranges::transform(fighters, std::back_inserter(ids), &MoLingObj::id);
    return ids;
  }
  static void Reopen() {
    UIManagerTools::Instance().CloseQLMoLingFightPanel();
    UIManagerTools::Instance().OpenQLMoLingFightPanel();
  }

  /// What was sent with that opcode, as "subcode fields" without the user id.
  std::vector<std::string> Sent(int opCode) {
    std::vector<std::string> texts;
    // TakeSent empties the whole queue, so messages with other opcodes are lost to later calls.
    for (const NetMsg& message : session->TakeSent()) {
      if (message.opCode != opCode) continue;
      const std::string text(TextOf(message.value));
      // Without a semicolon, find gives npos, and npos + 1 wraps to 0, which keeps the whole text.
      texts.push_back(fmt::format("{} {}", message.subCode, text.substr(text.find(';') + 1)));
    }
    return texts;
  }
};

// A win moves up only in automatic mode, and a loss moves down and ends that mode. At 8100 and at
// 1 the floor stays but is still reported; only a win without automatic mode sends nothing.
TEST_F(Battlefield, AFightsEndMovesTheFloorWithinItsBounds) {
  const struct {
    int floor;
    bool isAutomatic, isWon;
    int next;
  } cases[] = {
      {7, true, true, 8}, {7, false, true, 7}, {8100, true, true, 8100}, {7, true, false, 6}, {1, false, false, 1}};
  for (const auto [floor, isAutomatic, isWon, next] : cases) {
    Field().currentCengShu = floor;
    Field().IsAutomaticNext = isAutomatic;
    Field().OnHuoBanListChange();
    Kill(isWon ? Field().enemyMap : Field().playerMap);
    EXPECT_EQ(Field().currentCengShu, next);
    EXPECT_EQ(Field().IsAutomaticNext, isAutomatic && isWon);
    EXPECT_THAT(Field().enemyMap, IsEmpty());
    EXPECT_EQ(Join(Sent(op::Battlefield), ""), isWon && !isAutomatic ? "" : fmt::format("2 {}", next));
    Run(0.1);  // For the server's verdict.
  }
}

// Life returns by a quarter of the maximum at a time: 100, 350, 600, 850, then 1000 instead of
// 1100. A quarter of 3 is 0 in whole numbers, so spirit stays at 0 until the recovery ends, about
// 4 seconds in, and is then filled. The next wave is there within about a second more.
TEST_F(Battlefield, AClearedWaveHealsRevivesAndIsFollowedByTheNext) {
  Kill({Field().playerMap.back()});
  CombatValues& player = RecordOf(Field().playerMap.front());
  player.ShengMingMaxValue = 1000;
  player.ShengMingValue = 100;
  player.LingLiMaxValue = 3;
  player.LingLiValue = 0;
  Kill(Field().enemyMap);
  EXPECT_THAT(Ids(Field().playerMap), ElementsAre(PlayerId, 1009));

  for (const int health : {350, 600, 850, 1000}) {
    Run(0.4);
    EXPECT_EQ(player.ShengMingValue, health);
  }
  Run(2.3);
  EXPECT_EQ(player.LingLiValue, 0);
  EXPECT_THAT(Field().enemyMap, IsEmpty());
  Run(0.15);
  EXPECT_EQ(player.LingLiValue, 3) << "quarters of 0 end with the eighth tick";
  Run(1);
  EXPECT_THAT(Ids(Field().enemyMap), ElementsAre(4001, 4001, 4001));
  EXPECT_THAT(Sent(op::Battlefield), IsEmpty());
}

// The restart is due about 3 seconds after the loss, and each interruption comes just before it.
// If one brought a second restart, there would be more than 2 and 3 fighters.
TEST_F(Battlefield, ALostFightRestartsOnceWhateverHappensMeanwhile) {
  const std::function<void()> interruptions[] = {[] {}, Reopen, [] { Receive(op::Partners, 3, "1005"); }};
  for (const auto& interrupt : interruptions) {
    Kill(Field().playerMap);
    EXPECT_THAT(Sent(op::Battlefield), ElementsAre("2 1"));
    Run(2.9);
    EXPECT_THAT(Field().playerMap, IsEmpty());
    interrupt();
    Run(0.2);
    EXPECT_EQ(Field().playerMap.size(), 2);
    EXPECT_EQ(Field().enemyMap.size(), 3);
  }
}

TEST_F(Battlefield, ANewRealmReachesThePlayersFighterWhereverItWas) {
  // Reads the first fighter anew each time, because the message may have led to a new one. A list
  // left empty makes at() throw.
  const auto life = [] { return RecordOf(Field().playerMap.at(0)).ShengMingMaxValue; };
  const int base = QLUserAttributeDataManager::Instance().GetData(1)->ShengMingMaxValue;
  Receive(op::SpiritPool, 9, "1000,2,1");
  EXPECT_EQ(life(), 2 * base + 21) << "fighting";

  Kill({Field().playerMap.front()});
  Receive(op::SpiritPool, 9, "1000,3,1");
  EXPECT_EQ(life(), 3 * base + 31) << "fallen";

  UIManagerTools::Instance().CloseQLMoLingFightPanel();
  Receive(op::SpiritPool, 9, "1000,4,1");
  UIManagerTools::Instance().OpenQLMoLingFightPanel();
  EXPECT_EQ(life(), 4 * base + 41) << "on another tab";

  // With one enemy gone, a restart would be visible as 3 enemies again.
  Kill({Field().enemyMap.front()});
  Receive(op::SpiritPool, 9, "1005,2,1");
  EXPECT_EQ(Field().enemyMap.size(), 2) << "a partner outside the line-up restarts nothing";
}

// The change does not cancel the wave already on its way, so 3 enemies come at once and 3 more
// when the wait is over.
TEST_F(Battlefield, ALineUpChangeWhileAWaveIsAwaitedBringsItAtOnceAndTheAwaitedOneToo) {
  Kill(Field().enemyMap);
  Run(1);
  Field().OnHuoBanListChange();
  EXPECT_EQ(Field().enemyMap.size(), 3);
  // Neither side can hurt the other, so that the count shows only the waves.
  for (const auto* side : {&Field().playerMap, &Field().enemyMap}) {
    for (const MoLingObj& entry : *side)
      RecordOf(entry).JiChuWuLiGongJiValue = RecordOf(entry).JiChuFaShuGongJiValue = 0;
  }
  Run(4.5);
  EXPECT_EQ(Field().enemyMap.size(), 6);
}

TEST_F(Battlefield, SlotsGoRoundWithoutThePlayers) {
  Field().Dispose();
  // Ids past the last slot start again at 1, because slot 0 is kept for id 0: id 6 gets slot 1 and
  // id 7 slot 2.
  for (int id = 0; const int slot : {0, 1, 2, 3, 4, 5, 1, 2}) EXPECT_EQ(Field().GetPosById(id++), Field().posMap[slot]);
  EXPECT_EQ(Field().GetPosById(5), Vector3(0, -2.46f, 0));
}

// Opening the window without the player's skills starts nothing, and nor does having them while
// the partner's seals are missing. Once both are there the fight begins without the window being
// opened again.
TEST_F(Battlefield, TheWindowWaitsUntilEveryFighterHasItsSkills) {
  const auto skills = std::exchange(QLUserPerManager::Instance().skillMap, {});
  Reopen();
  Run(1);
  EXPECT_THAT(Field().playerMap, IsEmpty());

  auto& seals = QLHongYinManager::Instance();
  const auto levels = std::exchange(seals.allHuoBanMap, {});
  seals.hasServerData = false;
  QLHuoBanManager::Instance().UpdateHuoBanList({1017});
  QLUserPerManager::Instance().skillMap = skills;
  Run(1);
  EXPECT_THAT(Field().playerMap, IsEmpty());

  seals.allHuoBanMap = levels;
  Run(1);
  EXPECT_THAT(Ids(Field().playerMap), ElementsAre(PlayerId, 1017));
}

// A unit is worth 25 stones or 10 cores, and each grant drops its fraction: 1.5 units give 37 and
// 57.5 give 1437. With the kill's 25 that makes 1499, one short of the 1500 that sixty units are
// worth. The 0.04 adds the last stone and sets off the report.
TEST_F(Battlefield, IncomeIsGrantedAtOnceAndReportedEverySixtyUnits) {
  auto& income = QLUserPropData1Manager::Instance();
  const int stones = Stones();
  Kill({Field().enemyMap.front()});
  EXPECT_EQ(Stones(), stones + 25);
  EXPECT_EQ(income.LingHePoolCount, 10);
  income.AddLingShi(1.5f);
  income.AddLingShi(57.5f);
  EXPECT_EQ(income.LingShiPoolCount, 25 + 37 + 1437);
  EXPECT_THAT(Sent(op::Items), IsEmpty());
  income.AddLingShi(0.04f);
  income.AddLingHe(59);
  EXPECT_THAT(Sent(op::Items), ElementsAre("6 1500", "2 600"));
  EXPECT_EQ(income.LingShiPoolCount, 0);

  Field().currentCengShu = 0;
  Kill({Field().enemyMap.front()});
  // The floor is put back first, so that the next kill tests the mode alone.
  Field().currentCengShu = 1;
  QLUserChanChuManager::Instance().SetState(QLChanChuState::MiJing);
  Kill({Field().enemyMap.front()});
  EXPECT_EQ(Stones(), stones + 1500) << "no floor or another mode yields nothing";
  Field().enemyMap.clear();
}

// A count that the server pushes between two reports, as the furnace's batches make it do, keeps the loot not yet
// reported in view; once the pool is reported, its reply stands as it is.
TEST_F(Battlefield, AServersCountOfStonesOrCoresShowsTheLootNotYetReported) {
  auto& income = QLUserPropData1Manager::Instance();
  income.LingShiPoolCount = 75;
  income.LingHePoolCount = 30;
  Receive(op::Items, items::StoneCount, "0,400");
  Receive(op::Items, items::CoreCount, "0,200");
  EXPECT_EQ(Stones(), 475);
  EXPECT_EQ(QLPropManager::Instance().GetData(item::SpiritCore), "230");

  // Reporting empties the pool, so the server's 475 is shown as it is. Were the 75 still added, it
  // would read 550.
  income.ReportPending();
  EXPECT_THAT(Sent(op::Items), ElementsAre("6 75", "2 30"));
  Receive(op::Items, items::StoneCount, "0,475");
  EXPECT_EQ(Stones(), 475);
}

// Floors 1 to 100 belong to realm 1, 101 starts realm 2, and 8100 closes realm 81. Floors outside
// that range give 0.
TEST_F(Battlefield, FloorsBelongToRealmsByTheHundred) {
  auto& production = QLMoLingLvDaoJuDataManager::Instance();
  for (const auto [floor, realm] : {std::pair(0, 0), {1, 1}, {100, 1}, {101, 2}, {8100, 81}, {8101, 0}}) {
    EXPECT_EQ(production.GetMainLv(floor), realm) << floor;
  }
}

// Each bad text has one fault, in the number of fields or in one of them. Even a readable floor of
// 5 must not be stored then, so all fields have to be parsed before anything changes. An empty
// middle field is valid and means no partners.
TEST_F(Battlefield, TheStateIsStoredWholeOrNotAtAll) {
  for (const char* text : {"5/1005", "5/1005;x/3", "5/1005/x", "x/1005/3"}) {
    Receive(op::Battlefield, 1, text);
    EXPECT_EQ(errors.Take().size(), 1) << text;
    EXPECT_EQ(Field().currentCengShu, 1) << text;
    EXPECT_THAT(QLHuoBanManager::Instance().huoBanMoLingMap, ElementsAre(1009)) << text;
  }

  int changes = 0;
  Field().OnCengShuChange.Add([&](int) { ++changes; });
  Receive(op::Battlefield, 1, "5//3");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Field().currentCengShu, 5);
  EXPECT_EQ(Field().curMaxCengShuJiangLi, 3);
  EXPECT_THAT(QLHuoBanManager::Instance().huoBanMoLingMap, IsEmpty());

  UIManagerTools::Instance().CloseQLMoLingFightPanel();
  const int stones = Stones();
  Run(18);
  // With the window closed, one income pays 25 stones every 3 seconds, 6 times in 18 seconds. A
  // second one running beside it would double that.
  EXPECT_EQ(Stones(), stones + 6 * 25) << "a state without partners starts no second income";
}

// Each reply is a result code and a floor. Codes 2 and 3 force the server's floor and stop
// automatic mode. A floor of 0 leaves the current one alone, and so do codes 0 and 6, which show
// nothing.
TEST_F(Battlefield, TheServersVerdictOnAFloor) {
  const struct {
    const char* reply;
    int floor;
    bool staysAutomatic;
    const char* marquee;
  } cases[] = {
      {"1;9", 9, true, "更新了秘境层数..."},
      {"1;1", 1, true, ""},
      {"5;1", 1, true, "更新了秘境层数..."},
      {"5;0", 4, true, "更新了秘境层数..."},
      {"2;3", 3, false, "修改层数时间间隔短于6s,修改失败..."},
      {"3;3", 3, false, "增加的层数数据异常..."},
      {"4;0", 4, true, "主角色的境界太低了..."},
      {"0;3", 4, true, ""},
      {"6;3", 4, true, ""},
  };
  auto& messages = *RemindMsgManager::Instance();
  // With this message already on display, the later ones stay in the queue, where the loop can
  // read and empty it.
  messages.DebugLog2("keeps the others waiting");
  for (const auto& c : cases) {
    Field().currentCengShu = 4;
    Field().IsAutomaticNext = true;
    Receive(op::Battlefield, 3, c.reply);
    EXPECT_EQ(Field().currentCengShu, c.floor) << c.reply;
    EXPECT_EQ(Field().IsAutomaticNext, c.staysAutomatic) << c.reply;
    EXPECT_EQ(Join(std::exchange(messages.allGunDongMsg, {}), "|"), c.marquee) << c.reply;
  }
}

TEST_F(Battlefield, ARefusedRewardIsExplained) {
  session->TakeToasts();
  Receive(op::Battlefield, 5, "2;0");
  Receive(op::Battlefield, 5, "3;9");
  EXPECT_THAT(errors.Take(), ElementsAre("9"));
  EXPECT_EQ(Field().curMaxCengShuJiangLi, 1);
  Receive(op::Battlefield, 5, "1;0");
  // A refusal because everything has been collected also sets the collected floor to the highest
  // one.
  EXPECT_EQ(Field().curMaxCengShuJiangLi, 8100);
  EXPECT_THAT(session->TakeToasts(),
              ElementsAre("当前的最高领取层数未超过最大领取过层数...", "当前已是最高领取层数,已经领取过了..."));
}

TEST_F(Battlefield, TheSameSeedFightsTheSameFight) {
  const auto fight = [&] {
    // Both runs drop the old session and set up a new one, so that they start alike. The history
    // holds floor, stones and each enemy's life for every second, so a single different roll is
    // likely to show.
    session.reset();
    SetUp();
    Field().IsAutomaticNext = true;
    std::vector<int> history;
    for (int second = 0; second < 120; ++second) {
      Run(1);
      history.insert(history.end(), {Field().currentCengShu, Stones()});
      for (const MoLingObj& enemy : Field().enemyMap) history.push_back(RecordOf(enemy).ShengMingValue);
    }
    return history;
  };
  EXPECT_EQ(fight(), fight());
}

/// The battlefield's answers to a logged-in user, who can be given what a test needs.
class BattlefieldService : public UserServerTest {
 protected:
  BattlefieldService() : UserServerTest(op::Battlefield) {}

  // One request can bring several replies; joining them checks their number and order as well.
  std::string Answer(int subCode) { return Join(Ask(subCode), " | "); }
  std::string Report(int floor) { return Join(Ask(2, std::to_string(floor)), " | "); }
};

// A report may go up by one floor at most: from 2, floor 4 is refused with code 3 and the floor
// that still counts. The reward covers floors up to 3 and is remembered apart from the current
// floor, so falling to 2 and climbing back earns nothing more. The last reply carries floor,
// partners and rewarded floor.
TEST_F(BattlefieldService, FloorsRiseOneByOneAndEachIsRewardedOnce) {
  EXPECT_EQ(Answer(4), "7/5 2;0");
  EXPECT_EQ(Report(1), "7/3 0;1");
  EXPECT_EQ(Report(2), "7/3 1;2");
  EXPECT_EQ(Report(4), "7/3 3;2");
  EXPECT_EQ(Report(0), "7/3 3;2");
  EXPECT_EQ(Report(3), "7/3 1;3");
  EXPECT_EQ(Answer(4), "6/9 2002;0,4 | 7/5 3;3/4");
  EXPECT_EQ(Report(2), "7/3 0;2");
  EXPECT_EQ(Report(3), "7/3 1;3");
  EXPECT_EQ(Answer(4), "7/5 2;0");
  EXPECT_EQ(Answer(0), "7/1 3/1009/3");
}

TEST_F(BattlefieldService, APlayersRealmOpensTheFloors) {
  // Asserted, because floors rise one at a time and each report depends on the one before.
  for (int floor = 2; floor <= 14; ++floor) ASSERT_EQ(Report(floor), fmt::format("7/3 1;{}", floor));
  EXPECT_EQ(Report(15), "7/3 4;14");
  EXPECT_EQ(Report(13), "7/3 0;13");  // falling back is always allowed, and so is climbing back
  EXPECT_EQ(Report(14), "7/3 1;14");

  // The breakthrough needs the pills and the reported gain first. It raises the highest open floor
  // from 14 to 18, and the climb resumes at 15 because 14 is where the player stands.
  Give(item::FoundationPill, 120);
  ServerTest::Ask(*peer, {op::SpiritPool, spirit_pool::ReportPlayerGain, uid + ";120"});
  ServerTest::Ask(*peer, {op::SpiritPool, spirit_pool::BreakThrough, JoinFields(uid, character::Player)});
  for (int floor = 15; floor <= 18; ++floor) ASSERT_EQ(Report(floor), fmt::format("7/3 1;{}", floor));
  EXPECT_EQ(Report(19), "7/3 4;18");
}

}  // namespace
}  // namespace qiluan
