/*
 * Plays expedition and search requests against a test server and checks the answers as text: op,
 * slash, subcode, then the fields. Send and Depart keep the op::Forging answers alone, while tests
 * that need the pushed item messages call ServerTest::Ask and pass the uid themselves. Time moves
 * by engine.Leap rather than by waiting. Steps within a test build on each other, since a
 * departure is refused while a party is away and a claim pays only after the day.
 */
#include <set>

#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/forging/ForgingMessages.h"
#include "game/progression/powers/PowerMessages.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExpeditionServer : public UserServerTest {
 protected:
  ExpeditionServer() : UserServerTest(op::Forging) {}

  /// The answers of `op::Forging` alone, without the pushed counts.
  std::vector<std::string> Send(int subCode, const std::string& fields = "") {
    auto answers = Ask(subCode, fields);
    const std::string prefix = fmt::format("{}/", op::Forging);
    // The slash belongs to the prefix: with op 14, "14/" does not match an answer of op 140.
    std::erase_if(answers, [&](const std::string& answer) { return !answer.starts_with(prefix); });
    return answers;
  }
  std::vector<std::string> Depart(const std::string& fields) { return Send(forging::Depart, fields); }
};

TEST_F(ExpeditionServer, RefusesAPartyThatCannotGo) {
  const struct {
    const char* fields;
    const char* answer;
  } cases[] = {
      {"0", "14/5 1;0"},                    // no party
      {"x;1009,0,0,0,0", "14/5 1;0"},       // no region
      {"2;1009,0,0,0,0", "14/5 3;0"},       // no such region
      {"-1;1009,0,0,0,0", "14/5 3;0"},      //
      {"0;1000,0,0,0,0", "14/5 4;0"},       // the player's own character
      {"0;1009,0,1009,0,0", "14/5 4;0"},    // a partner twice
      {"0;1018,0,0,0,0", "14/5 4;0"},       // a stranger
      {"0;0,0,0,0,0", "14/5 4;0"},          // nobody
      {"0;1009,1005,0,0", "14/5 4;0"},      // four slots
      {"0;1009,1005,0,0,0,0", "14/5 4;0"},  // six
      {"0;1009,x,0,0,0", "14/5 4;0"},       //
      {"1;0,1009,0,0,1005", "14/5 5;1"},    // goes
      {"0;1006,0,0,0,0", "14/5 2;1"},       // while one runs
  };
  // The order matters: all cases share one server, and the last is refused only because the one
  // before it departs. That one can depart only if no earlier refusal left an expedition running.
  for (const auto& [fields, answer] : cases) EXPECT_THAT(Depart(fields), ElementsAre(answer)) << fields;
  // The fields are: running, region, seconds left, party. Empty slots keep their places as 0.
  EXPECT_THAT(Send(forging::AskExpedition), ElementsAre("14/3 1;1;86400;0,1009,0,0,1005"));
}

TEST_F(ExpeditionServer, TheGoodsComeOnceTheDayIsOver) {
  EXPECT_THAT(Send(forging::Claim), ElementsAre("14/7 1;0"));
  EXPECT_THAT(Send(forging::AskExpedition), ElementsAre("14/3 0;0;0;0,0,0,0,0"));
  Depart("0;1009,1005,0,0,0");

  // One second short of the day: the third field is 1 and the claim is refused. One more second is
  // enough, so the end of the day itself counts as over.
  engine.Leap(24 * 3600 - 1);
  EXPECT_THAT(Send(forging::AskExpedition), ElementsAre("14/3 1;0;1;1009,1005,0,0,0"));
  EXPECT_THAT(Send(forging::Claim), ElementsAre("14/7 3;1"));
  engine.Leap(1);
  // Send would drop the item messages, which have another op, so this claim is asked directly.
  const auto answers = ServerTest::Ask(*peer, {op::Forging, forging::Claim, std::stoi(uid)});
  EXPECT_THAT(Summaries(answers), testing::Contains("14/7 4;2039,1/2023,8/2024,36/2028,4/2026,2/2029,36"));
  // Each good is granted, and its count pushed, as it comes.
  EXPECT_THAT(Summaries(answers), testing::Contains(testing::StartsWith("6/9 2039;")));
  EXPECT_EQ(std::ranges::count(answers, items::Materials, &NetMsg::subCode), 5);

  EXPECT_THAT(Send(forging::Claim), ElementsAre("14/7 1;0"));
  // The last party stays in the answer after the claim, where a player who never departed gets
  // zeros.
  EXPECT_THAT(Send(forging::AskExpedition), ElementsAre("14/3 0;0;0;1009,1005,0,0,0"));
}

TEST_F(ExpeditionServer, AWeekOfFullPartiesPaysAQualityTwoReplication) {
  // Copying a skill of quality 2 costs 600 of each.
  constexpr int Gold = 2029;
  constexpr int Silk = 2024;
  int days = 0;
  // Both goods must reach 600, so the slower one decides the number of days. If either is still
  // short after seven claims, the assertion stops the loop.
  while (Held(Gold) < 600 || Held(Silk) < 600) {
    ASSERT_LT(days, 7) << "a week is enough";
    Depart("0;1009,1005,1006,1001,1002");
    engine.Leap(24 * 3600);
    ASSERT_THAT(Send(forging::Claim), ElementsAre(testing::StartsWith("14/7 4;")));
    ++days;
  }
  EXPECT_EQ(days, 7) << "and no fewer days";

  // 青禾's 回春散 is of quality 2.
  const auto answers = Summaries(ServerTest::Ask(*peer, {op::DivinePowers, powers::Replicate, uid + ";1006;3062"}));
  // Either outcome is accepted; the checks below hold for both, so the goods are spent in each
  // case.
  EXPECT_THAT(answers, testing::Contains(testing::AnyOf("11/6 6;12008", "11/6 5;0")));
  EXPECT_LT(Held(Gold), 600);
  EXPECT_LT(Held(Silk), 600);
}

TEST_F(ExpeditionServer, ASearchCostsAScrollAndFindsTheRegionsGoods) {
  const auto search = [&](int region) {
    return Summaries(ServerTest::Ask(*peer, {op::Items, items::Search, fmt::format("{};{}", uid, region)}));
  };
  EXPECT_THAT(search(0), ElementsAre("6/13 1;0"));
  EXPECT_THAT(search(2), IsEmpty());
  EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("there is no region 2")));

  Give(item::AncientScroll, 40);
  std::set<std::string> finds;
  int found = 0;
  for (int scroll = 0; scroll < 40; ++scroll) {
    for (const std::string& answer : search(1)) {
      if (answer.starts_with("6/13 3;")) {
        ++found;
        // "6/13 3;" is seven characters long, so the four-digit id of the find starts at index 7.
        finds.insert(answer.substr(7, 4));
      }
      if (answer.starts_with("6/13")) EXPECT_TRUE(answer.starts_with("6/13 3;") || answer == "6/13 2;0") << answer;
    }
  }
  EXPECT_GT(found, 20);
  for (const std::string& id : finds)
    EXPECT_TRUE(std::set<std::string>({"2023", "2024", "2025", "2030", "2033"}).contains(id)) << id;
  // Forty searches used up forty scrolls, so those that found nothing cost one too.
  EXPECT_THAT(search(1), ElementsAre("6/13 1;0")) << "the last scroll is gone";
}

}  // namespace
}  // namespace qiluan
