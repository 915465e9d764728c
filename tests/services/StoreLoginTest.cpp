/*
 * Puts doubles for the store's login and its anti-addiction kit into StoreKit and checks how the
 * managers react. ScriptedStore calls back within the call itself, so a login has run to its end
 * when OnStartLogin returns. RecordingKit notes calls in one string, to which the test adds the
 * codes that the listener hears, so that the string shows their common order.
 */
#include "platform/Device.h"
#include "platform/Files.h"
#include "services/store/TaptapLoginManager.h"
#include "services/store/TaptapManager.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using namespace testing;

/// A store whose login ends as it is told to.
struct ScriptedStore : StoreLogin {
  void Configure(const StoreSettings&, StoreRegion) override {}
  void InitLogin(const std::string&) override {}
  void Login(Callback<StoreError> done) override { done(error); }
  void FetchProfile(Callback<StoreProfile> done) override { done(profile); }
  void GetCachedProfile(Callback<StoreProfile> done) override { done(profile); }
  void GetAccessToken(Callback<std::string> done) override { done("token"); }
  void Logout() override {}

  std::optional<StoreError> error;
  std::optional<StoreProfile> profile;
};

/// A kit that notes what it is told.
struct RecordingKit : AntiAddictionKit {
  void Init(Options given) override { options = std::move(given); }
  void StartUp(bool, const std::string&) override {}
  void EnterGame() override { calls += "enter "; }
  void LeaveGame() override { calls += "leave "; }
  void Logout() override { calls += "logout "; }

  Options options{};
  std::string calls;
};

using StoreLoginTest = EngineTest;

TEST_F(StoreLoginTest, OnlyACancellationStopsBeforeTheProfile) {
  auto& login = TaptapLoginManager::Instance();
  std::string heard;
  login.OnLoginSuccess.Add([&](const std::string& id) { heard += id; });
  login.OnLoginFailure.Add([&] { heard += "cancelled"; });
  const StoreProfile profile{.unionid = "u1"};
  // 80002 ends the login as cancelled even with a profile at hand. Code 7 doesn't stop it: the
  // profile is still fetched, and u1 is logged in. With code 7 and no profile neither listener is
  // called.
  const struct {
    std::optional<StoreError> error;
    std::optional<StoreProfile> profile;
    std::string heard;
  } cases[] = {{{}, profile, "u1"}, {{{80002}}, profile, "cancelled"}, {{{7}}, profile, "u1"}, {{{7}}, {}, ""}};

  for (const auto& expected : cases) {
    auto store = std::make_unique<ScriptedStore>();
    store->error = expected.error;
    store->profile = expected.profile;
    StoreKit::Instance().login = std::move(store);
    // The listeners are added once and serve all the cases, so the text has to start afresh.
    heard.clear();
    login.Init();
    login.OnStartLogin();
    EXPECT_EQ(heard, expected.heard);
    // The manager is shared too: after the success of the first case, the cancelled one must bring
    // isLogin back to false.
    EXPECT_EQ(login.isLogin, expected.heard == "u1");
  }
}

TEST_F(StoreLoginTest, TheLocalAccountLastsAndItsTokenStaysOutOfTheLog) {
  const TemporaryFolder data;
  Device::Instance().SetDataFolder(data.Path());
  auto& login = TaptapLoginManager::Instance();
  login.OnStartLogin();
  const std::string id = login.userTaptapIdStr;
  EXPECT_THAT(infos.Take(), ElementsAre(AllOf(HasSubstr(id), Not(HasSubstr(login.accessToken))), "111111111"));

  login.CheckState();
  login.Quit();
  login.CheckState();
  EXPECT_THAT(infos.Take(), ElementsAre("已登录", "当前未登录"));
  login.Init();
  login.OnStartLogin();
  EXPECT_EQ(login.userTaptapIdStr, id);
}

TEST_F(StoreLoginTest, PlayTimeStartsBeforeTheScriptHearsOfCode500) {
  auto owned = std::make_unique<RecordingKit>();
  // The object stays in place when its owner moves into StoreKit, so the reference can still read
  // the record.
  RecordingKit& kit = *owned;
  StoreKit::Instance().antiAddiction = std::move(owned);
  TaptapManager::Instance().Init();
  TaptapAuitManager::Instance().OnAntiCallBack.Add([&](int code) { kit.calls += fmt::format("{} ", code); });
  // The callback comes from the options that Init handed to the kit, so Init has to run first.
  kit.options.onResult(1030);
  kit.options.onResult(500);
  TaptapManager::Instance().Quit();
  // 1030 is merely passed on, while 500 calls EnterGame before the listener. Quit then leaves the
  // game before it logs out.
  EXPECT_EQ(kit.calls, "1030 enter 500 leave logout ");
}

}  // namespace
}  // namespace qiluan
