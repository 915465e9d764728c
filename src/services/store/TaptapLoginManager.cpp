/*
 * Runs the store login as a chain of callbacks: Login, then the access token, then the profile,
 * whose arrival fills the fields and raises OnLoginSuccess. Init clears what an earlier login
 * left.
 */
#include "services/store/TaptapLoginManager.h"

#include "base/Log.h"
#include "platform/Json.h"

namespace qiluan {
namespace {

StoreLogin& Store() { return *StoreKit::Instance().login; }

}  // namespace

void TaptapLoginManager::Init() {
  Store().InitLogin(clientID());
  isLogin = false;
  myProfile.reset();
  userTaptapIdStr.clear();
  accessToken.clear();
}

void TaptapLoginManager::OnStartLogin() { Store().Login(std::bind_front(&TaptapLoginManager::OnLoginEnded, this)); }

void TaptapLoginManager::OnLoginEnded(const std::optional<StoreError>& error) {
  if (error) LogInfo("encounter exception:{0} message:{1}", error->code, error->message);
  // Only a cancelled login ends the chain. After another error it goes on, and the profile request
  // decides whether the player counts as logged in.
  if (error && error->code == StoreError::Cancelled) {
    LogInfo("登录取消");
    return OnLoginFailure.Raise();
  }
  Store().GetAccessToken([this](const std::optional<std::string>& token) {
    // A missing token is kept as an empty string, and the profile is still fetched.
    accessToken = token.value_or("");
    Store().FetchProfile(std::bind_front(&TaptapLoginManager::OnProfile, this));
  });
}

void TaptapLoginManager::OnProfile(const std::optional<StoreProfile>& profile) {
  if (!profile) return;
  myProfile = profile;
  LogInfo("TapTap 登录成功 profile: {}", WriteJson(View::Of(*profile)));
  userTaptapIdStr = profile->unionid;
  if (!OnLoginSuccess.HasListeners()) LogInfo("111111111");
  OnLoginSuccess.Raise(profile->unionid);
  // Set after the event, so listeners of OnLoginSuccess still read the earlier value.
  isLogin = true;
}

void TaptapLoginManager::CheckState() const {
  // Having a token is what counts as being logged in here.
  Store().GetAccessToken([](const std::optional<std::string>& token) {
    if (!token) return LogInfo("当前未登录");
    LogInfo("已登录");
    Store().GetCachedProfile([](const auto&) { Store().FetchProfile([](const auto&) {}); });
  });
}

void TaptapLoginManager::Quit() {
  Store().Logout();
  accessToken.clear();
}

}  // namespace qiluan
