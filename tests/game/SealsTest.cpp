/*
 * Tests both ends of the seal messages. The client half hands texts to the manager as replies and
 * checks its fields, the toasts, the rewards queued and the requests sent back. The server half
 * sends requests and compares the answers, written as operation, slash, subcode and text. Both
 * halves share one format, with semicolons between fields, commas between numbers and slashes
 * between records, so a change to it has to be made on both sides.
 */
#include "FrameWork/ui/RemindMsgManager.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/seals/SealMessages.h"
#include "game/items/ItemIds.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// The seal replies of a client that has no link, so that only the test answers it.
class SealReplies : public OfflineClientTest {
 protected:
  static QLHongYinManager& Seals() { return QLHongYinManager::Instance(); }
  static void Reply(int subCode, std::string text) { Receive(op::Partners, subCode, std::move(text)); }

  /// The counts of the rewards queued for the popup, by item.
  static std::vector<std::pair<int, int>> Rewards() {
    std::vector<std::pair<int, int>> shown;
    for (const auto& reward : QLJiangLiManager::Instance().GetAllMap()) shown.emplace_back(reward.Id, reward.Count);
    return shown;
  }
};

TEST_F(SealReplies, TheStateReplacesWhatWasHeldAndAMisshapenOneChangesNothing) {
  // The fields are the partner, the state, the seal counts of the five levels, the partners' seal
  // levels, and the mode, shortenings and seconds left. In the fourth, the second entry for 1017
  // doesn't replace level 2, and the lone 7 is skipped without an error.
  Reply(partners::Seals, "1017;1;3,0,1,0,0;1017,2/1019,4/1017,5/7;2,1,40");
  EXPECT_EQ(Seals().mainHuoBanId, 1017);
  EXPECT_EQ(Seals().nowState, QLHongYinManager::Cultivating);
  EXPECT_THAT(Seals().allCount, ElementsAre(3, 0, 1, 0, 0));
  EXPECT_THAT(Seals().allHuoBanMap, ElementsAre(Pair(1017, 2), Pair(1019, 4)));
  EXPECT_EQ(Seals().moshiC, 2);
  EXPECT_EQ(Seals().moveCount, 1);
  EXPECT_EQ(Seals().moveTime, 40);

  // The first two have four and six fields instead of five. The others have five, but the last one
  // holds two or four numbers instead of three, or a text stands where a number belongs. As the
  // final case breaks only at its very last number, the whole text must be parsed before a field
  // is stored, or mainHuoBanId would already be 0.
  const struct {
    const char* text;
    const char* error;
  } misshapen[] = {
      {"1017;1;3;0", "R2CGetAllHongYinData数据异常"},
      {"1017;1;3;0;0;0", "R2CGetAllHongYinData数据异常"},
      {"0;0;0,0;0;0,0", "数据异常"},
      {"0;0;0,0;0;0,0,0,0", "数据异常"},
      {"0;0;0,x;0;0,0,0", "x"},
      {"0;0;0;0;0,0,y", "y"},
  };
  for (const auto& [text, error] : misshapen) {
    Reply(partners::Seals, text);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(error))) << text;
  }
  EXPECT_EQ(Seals().mainHuoBanId, 1017);
  EXPECT_THAT(Seals().allCount, ElementsAre(3, 0, 1, 0, 0));
  EXPECT_EQ(Seals().moveTime, 40);
}

TEST_F(SealReplies, TheAnswersToACultivationToastRefreshOrAskForAnAdvert) {
  // The request 5/9 asks for the state again, and 15/6 asks for an advert, here 1002. "4;1017"
  // lacks the mode after the comma and is dropped silently, as is the unknown code 7, so the state
  // is still idle after the loop.
  const struct {
    const char* text;
    std::vector<std::string> toasts;
    std::vector<std::string> requests;
  } cases[] = {
      {"1;0", {"当前状态不是添加状态..."}, {"5/9 -1"}},
      {"2;0", {"当前伙伴的品级不是仙品,无法修炼..."}, {}},
      {"3;0", {"还未拥有此角色..."}, {}},
      {"4;1017", {}, {}},
      {"5;0", {"缺少道具..."}, {}},
      {"6;0", {}, {"15/6 -1;1002", "5/9 -1"}},
      {"7;0", {}, {}},
  };
  for (const auto& [text, toasts, requests] : cases) {
    Reply(seals::CultivateAnswer, text);
    EXPECT_THAT(session->TakeToasts(), ElementsAreArray(toasts)) << text;
    EXPECT_THAT(TakeRequests(), ElementsAreArray(requests)) << text;
  }
  EXPECT_EQ(Seals().nowState, QLHongYinManager::Idle);

  // A success sets the partner, the mode and a full day of 86,400 seconds at once, without waiting
  // for the refresh it also asks for.
  Reply(seals::CultivateAnswer, "4;2001,2");
  EXPECT_THAT(TakeRequests(), ElementsAre("5/9 -1"));
  EXPECT_EQ(Seals().mainHuoBanId, 2001);
  EXPECT_EQ(Seals().nowState, QLHongYinManager::Cultivating);
  EXPECT_EQ(Seals().moshiC, 2);
  EXPECT_EQ(Seals().moveTime, 86'400);

  // Without a second field the same code logs an error.
  Reply(seals::CultivateAnswer, "4");
  EXPECT_THAT(errors.Take(), ElementsAre("数据错误..."));
}

TEST_F(SealReplies, AShorteningSetsTheTimeLeftOnce) {
  int changes = 0;
  Seals().OnMoveTimeChange.Add([&] { ++changes; });
  // Code 3 asks for advert 1003 but, unlike the cultivation's advert answer, for no refresh. Code
  // 5 is unknown and does nothing.
  const struct {
    const char* text;
    std::vector<std::string> toasts;
    std::vector<std::string> requests;
  } refusals[] = {
      {"1;0", {"状态不对..."}, {}},
      {"2;0", {"不再修炼中..."}, {}},
      {"3;0", {}, {"15/6 -1;1003"}},
      {"5;0", {}, {}},
  };
  for (const auto& [text, toasts, requests] : refusals) {
    Reply(seals::ShortenAnswer, text);
    EXPECT_THAT(session->TakeToasts(), ElementsAreArray(toasts)) << text;
    EXPECT_THAT(TakeRequests(), ElementsAreArray(requests)) << text;
  }
  EXPECT_EQ(changes, 0);
  // The number is the time left, not the time taken off, and it replaces moveTime. The event fires
  // on this answer only, not on the refusals.
  Reply(seals::ShortenAnswer, "4;120");
  EXPECT_EQ(Seals().moveCount, 1);
  EXPECT_EQ(Seals().moveTime, 120);
  EXPECT_EQ(changes, 1);
  Reply(seals::ShortenAnswer, "4");
  EXPECT_THAT(errors.Take(), ElementsAre("数据错误"));
}

TEST_F(SealReplies, AClaimShowsTheSealsOfTheModeHeldWhateverThePayload) {
  // The payload 99 plays no part. Mode 2 shows four seals, mode 1 two, and other values, such as 0
  // and 7, one. The mode therefore has to be set before the claim arrives.
  for (const auto& [mode, count] : {std::pair{2, 4}, {1, 2}, {0, 1}, {7, 1}}) {
    Seals().moshiC = mode;
    Receive(op::Partners, seals::Claimed, 99);
    // Contains is enough here, since rewards of earlier passes may still be queued.
    EXPECT_THAT(Rewards(), testing::Contains(Pair(seals::FirstSeal, count))) << mode;
    EXPECT_THAT(TakeRequests(), ElementsAre("5/9 -1"));
  }
}

TEST_F(SealReplies, ACombiningStoresTheNewCountsAndRefreshesUnlessScrollsAreShort) {
  Seals().allCount = {4, 0, 0, 0, 0};
  // "3;2" has no counts after a slash, so it changes nothing and asks for nothing. Code 4 speaks
  // through the reminder text checked below instead of a toast.
  const struct {
    const char* text;
    std::vector<std::string> toasts;
    bool refreshes;
  } cases[] = {
      {"1;0", {"缺少太古卷轴..."}, false},
      {"2;0", {"缺少魂印..."}, true},
      {"3;2", {}, false},
      {"4;0", {}, true},
      {"9;0", {}, false},
  };
  for (const auto& [text, toasts, refreshes] : cases) {
    Reply(seals::CombineAnswer, text);
    EXPECT_THAT(session->TakeToasts(), ElementsAreArray(toasts)) << text;
    EXPECT_EQ(TakeRequests().size(), refreshes ? 1 : 0) << text;
  }
  EXPECT_EQ(RemindMsgManager::Instance()->txGD->text, "合成魂印失败...");
  EXPECT_THAT(Seals().allCount, ElementsAre(4, 0, 0, 0, 0));
  EXPECT_THAT(Rewards(), IsEmpty());

  // The five numbers after the slash replace allCount as a whole: two seals of level 1 became one
  // of level 2, so 4,0 turns into 2,1.
  Reply(seals::CombineAnswer, "3;2/2,1,0,0,0");
  EXPECT_THAT(Seals().allCount, ElementsAre(2, 1, 0, 0, 0));
  EXPECT_THAT(Rewards(), ElementsAre(Pair(seals::FirstSeal, 1)));
  EXPECT_THAT(TakeRequests(), ElementsAre("5/9 -1"));

  // The same code with a second field toasts and refreshes. Cut short, it only logs.
  Reply(seals::CombineAnswer, "2");
  EXPECT_THAT(errors.Take(), ElementsAre("数据错误..."));
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(SealReplies, ARaiseNamesTheOldAndTheNewLevel) {
  // The reply carries only the new level 3, but the toast also has to show 2, the level before it.
  Reply(seals::RaiseAnswer, "5;1017,3");
  EXPECT_THAT(session->TakeToasts(), ElementsAre(AllOf(HasSubstr("恭喜您,角色:"), HasSubstr("青鸾"), HasSubstr("2"),
                                                       HasSubstr(" => "), HasSubstr("3"))));
  EXPECT_THAT(TakeRequests(), ElementsAre("5/9 -1"));

  // The refusals don't need their second field: it may be absent or, as in "4;x", no number.
  for (const char* text : {"1", "2;0", "3", "4;x"}) Reply(seals::RaiseAnswer, text);
  EXPECT_THAT(session->TakeToasts(),
              ElementsAre("当前伙伴不是仙品,无法升级...", "尚未拥有此伙伴...",
                          "当前伙伴不是仙品的魂印等级是5,无法升级...", "缺少足够星级的魂印,无法升级..."));
  Reply(seals::RaiseAnswer, "5;99999,3");
  Reply(seals::RaiseAnswer, "5");
  Reply(seals::RaiseAnswer, "5;1017");
  // Three replies but two errors, so one of them is dropped without a log entry. None of them
  // toasts or refreshes.
  EXPECT_THAT(errors.Take(), ElementsAre("数据错误", "数据错误"));
  EXPECT_THAT(session->TakeToasts(), IsEmpty());
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(SealReplies, CountsAreReadByLevelAndTheCountdownRunsOnlyWhileCultivating) {
  Seals().allCount = {3, 0, 0, 0, 0};
  // GetHongYinLvCount takes an index from 0, while IsHaveEnoughHongYin takes a level from 1, so
  // both calls with 0 and with 1 read the first count. Outside the range the count is 0 and the
  // answer is false, even when level 0 is asked for zero seals.
  EXPECT_EQ(Seals().GetHongYinLvCount(0), 3);
  EXPECT_EQ(Seals().GetHongYinLvCount(5), 0);
  EXPECT_EQ(Seals().GetHongYinLvCount(-1), 0);
  EXPECT_TRUE(Seals().IsHaveEnoughHongYin(1, 2));
  EXPECT_FALSE(Seals().IsHaveEnoughHongYin(1, 4));
  EXPECT_FALSE(Seals().IsHaveEnoughHongYin(6, 1));
  EXPECT_FALSE(Seals().IsHaveEnoughHongYin(0, 0));

  Seals().Init(&Root());
  // Three idle seconds leave the 5 alone. Eight seconds of cultivating then stop at 0 instead of
  // running on to -3.
  Seals().moveTime = 5;
  Run(3);
  EXPECT_EQ(Seals().moveTime, 5);
  Seals().nowState = QLHongYinManager::Cultivating;
  Run(8);
  EXPECT_EQ(Seals().moveTime, 0);
}

/// The server's answers, by request, with the user's own id in front.
class SealServer : public UserServerTest {
 protected:
  SealServer() : UserServerTest(op::Partners) {}

  void GiveScrolls(int count) { Give(item::AncientScroll, count); }
};

TEST_F(SealServer, ACultivationIsRefusedUnlessAnOwnedImmortalPartnerIsIdle) {
  // A new user has nothing under way and owns 1017 with seal level 1, in the same layout the
  // client parses.
  EXPECT_THAT(Ask(partners::AskSeals), ElementsAre("5/10 0;0;0,0,0,0,0;1017,1;0,0,0"));
  const struct {
    const char* fields;
    const char* answer;
  } refusals[] = {
      {"1018;0", "5/12 3;0"},  // not owned
      {"1013;0", "5/12 2;0"},  // of quality 4
      {"1017;1", "5/12 5;0"},  // without the scrolls of the purgatory
  };
  for (const auto& [fields, answer] : refusals) EXPECT_THAT(Ask(seals::Cultivate, fields), ElementsAre(answer));
  // A mode of 3, a missing mode and one that is no number get no answer at all, unlike the
  // refusals, which carry a code.
  for (const char* malformed : {"1017;3", "1017", "1017;x"}) EXPECT_THAT(Ask(seals::Cultivate, malformed), IsEmpty());
  errors.Take();

  GiveScrolls(25);
  // Mode 1 costs 20 scrolls, so 5 of the 25 remain. The item update goes out before the answer.
  EXPECT_THAT(Ask(seals::Cultivate, "1017;1"), ElementsAre("6/9 2002;0,5", "5/12 4;1017,1"));
  EXPECT_THAT(Ask(seals::Cultivate, "1017;0"), ElementsAre("5/12 1;0"));
  EXPECT_THAT(Ask(partners::AskSeals), ElementsAre("5/10 1017;1;0,0,0,0,0;1017,1;1,0,86400"));
}

TEST_F(SealServer, AShorteningHalvesOnceAndTheClaimWaitsForTheEnd) {
  EXPECT_THAT(Ask(seals::Shorten), ElementsAre("5/14 2;0"));
  EXPECT_THAT(Ask(seals::Claim), IsEmpty());
  errors.Take();
  Ask(seals::Cultivate, "1017;2");
  engine.Step(400);
  // 400 of the 86,400 seconds have passed, and half of the remaining 86,000 is 43,000. A second
  // try gets code 1, as one cultivation can be shortened once.
  EXPECT_THAT(Ask(seals::Shorten), ElementsAre("5/14 4;43000"));
  EXPECT_THAT(Ask(seals::Shorten), ElementsAre("5/14 1;0"));
  engine.Step(42'999);
  // One second is still missing here, so the claim goes unanswered.
  EXPECT_THAT(Ask(seals::Claim), IsEmpty());
  errors.Take();
  engine.Step(1);
  // Mode 2 yields four seals, the number the client shows for that mode. The claim also clears the
  // mode and the timer but keeps 1017 as the partner, so claiming again finds nothing.
  EXPECT_THAT(Ask(seals::Claim), ElementsAre("5/16 4", "6/9 2016;0,4"));
  EXPECT_THAT(Ask(partners::AskSeals), ElementsAre("5/10 1017;0;4,0,0,0,0;1017,1;0,0,0"));
  EXPECT_THAT(Ask(seals::Claim), IsEmpty());
  errors.Take();
}

TEST_F(SealServer, CombiningAndRaisingSpendWhatTheyNeed) {
  // Mode 2 needs no scrolls. It leaves the user with four seals of level 1 and still no scrolls.
  Ask(seals::Cultivate, "1017;2");
  engine.Step(86'400);
  Ask(seals::Claim);
  EXPECT_THAT(Ask(seals::Combine, "1"), ElementsAre("5/17 1;0"));  // no scrolls
  // Levels 4 and 0 are refused with code 4 even without scrolls, so the level is checked before
  // the scrolls.
  EXPECT_THAT(Ask(seals::Combine, "4"), ElementsAre("5/17 4;0"));
  EXPECT_THAT(Ask(seals::Combine, "0"), ElementsAre("5/17 4;0"));
  // The codes differ from those of a cultivation: a partner not owned is 2 here but 3 there, and
  // one of too low a quality is 1 here but 2 there.
  EXPECT_THAT(Ask(seals::Raise, "1018"), ElementsAre("5/20 2;0"));
  EXPECT_THAT(Ask(seals::Raise, "1013"), ElementsAre("5/20 1;0"));

  GiveScrolls(19);
  EXPECT_THAT(Ask(seals::Combine, "2"), ElementsAre("5/17 2;0"));  // no seals of level 2
  // A combining takes ten scrolls and two seals for one of the next level: 19 scrolls become 9 and
  // four seals become two. The next try fails on the scrolls, though two seals are left.
  EXPECT_THAT(Ask(seals::Combine, "1"),
              ElementsAre("6/9 2002;0,9", "6/9 2016;0,2", "6/9 2017;0,1", "5/17 3;2/2,1,0,0,0"));
  EXPECT_THAT(Ask(seals::Combine, "1"), ElementsAre("5/17 1;0"));

  // Each raise spends one seal of the partner's current level: a 2016 from level 1 to 2, then the
  // only 2017 from 2 to 3.
  EXPECT_THAT(Ask(seals::Raise, "1017"), ElementsAre("6/9 2016;0,1", "5/20 5;1017,2"));
  EXPECT_THAT(Ask(seals::Raise, "1017"), ElementsAre("6/9 2017;0,0", "5/20 5;1017,3"));
  EXPECT_THAT(Ask(seals::Raise, "1017"), ElementsAre("5/20 4;0"));  // no seal of level 3
  EXPECT_THAT(Ask(partners::AskSeals), ElementsAre("5/10 1017;0;1,0,0,0,0;1017,3;0,0,0"));
}

}  // namespace
}  // namespace qiluan
