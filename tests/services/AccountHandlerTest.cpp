/*
 * Feeds server messages to the client through Receive and observes the effects: toasts, events, a
 * delayed quit. Time passes only as Run advances it. The last test replaces the list of nicknames
 * and draws from it.
 */
#include "services/account/AccountHandler.h"

#include "FrameWork/data/TxconfigManager.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "engine/assets/TextAsset.h"
#include "platform/Device.h"
#include "services/account/NameConfigManager.h"
#include "services/store/TaptapLoginManager.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;

using AccountTest = ClientTest;

TEST_F(AccountTest, AStoreVerificationToastsAndPassesOnlySuccessOn) {
  // Toasts and login events go into one list, so their relative order is checked too.
  std::vector<std::string> seen;
  const Object listening;
  RemindMsgManager::Instance()->toastQueued.Add(&listening, [&](const std::string& text) { seen.push_back(text); });
  TaptapLoginManager::Instance().OnTapTapServerLoginSuc.Add(&listening, [&](const auto& id) { seen.push_back(id); });
  // The number before the semicolon selects the outcome. Only 2 and 4 pass their text on, after
  // the toast, and 5 has no effect at all.
  for (const char* text : {"1;a", "2;b", "3;c", "4;d", "5;e"}) Receive(0, 21, text);
  EXPECT_THAT(seen, ElementsAre("taptap登录错误,错误码1001...", "taptap验证成功...", "b",
                                "taptap登录错误,错误码1002...", "taptap登录成功...", "d"));
}

TEST_F(AccountTest, AForcedQuitTakesThreeSeconds) {
  Receive(0, 2);
  Run(2.9);
  EXPECT_FALSE(Device::Instance().IsQuitRequested());
  // Brings the total to 3.1 seconds, just past the limit.
  Run(0.2);
  EXPECT_TRUE(Device::Instance().IsQuitRequested());
}

TEST_F(AccountTest, EveryNicknameCanBeDrawnButNeverAnEmptyOne) {
  const NameConfigManager& names = NameConfigManager::Instance();
  const auto drawnFrom = [&](const char* list) {
    TxconfigManager::Instance().FindAsset(names.path)->bytes = list;
    std::set<std::string> drawn;
    // If the draws are even, 40 of them miss one of three names about 3 times in 10 million.
    for (int draw = 0; draw < 40; ++draw) drawn.insert(names.GetRandowName());
    return drawn;
  };
  EXPECT_THAT(drawnFrom("a;b;c"), ElementsAre("a", "b", "c"));
  // Empty parts between or after separators aren't names; if nothing else is left, a fixed text is
  // returned.
  EXPECT_THAT(drawnFrom("a;;c;"), ElementsAre("a", "c"));
  EXPECT_THAT(drawnFrom(";"), ElementsAre("错误的昵称"));
}

}  // namespace
}  // namespace qiluan
