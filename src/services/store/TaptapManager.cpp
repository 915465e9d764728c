/*
 * Brings up the store login and then the anti-addiction kit, and shuts them down in the same
 * order. StartAuthentication hands the player to the kit, whose verdict comes back through
 * OnResult to the listeners of OnAntiCallBack.
 */
#include "services/store/TaptapManager.h"

#include "base/Log.h"
#include "platform/StoreKit.h"
#include "services/store/TaptapLoginManager.h"

namespace qiluan {
namespace {

AntiAddictionKit& Kit() { return *StoreKit::Instance().antiAddiction; }

}  // namespace

void TaptapManager::Init() {
  TaptapLoginManager::Instance().Init();
  LogInfo("Taptap初始化了自身");
  StoreKit::Instance().login->Configure(StoreSettings::Current(), StoreRegion::MainlandChina);
  TaptapAuitManager::Instance().Init();
}

void TaptapManager::Quit() {
  TaptapLoginManager::Instance().Quit();
  TaptapAuitManager::Instance().Quit();
}

void TaptapAuitManager::Init() {
  Kit().Init({.gameId = TaptapLoginManager::clientID(),
              .limitsPlayTime = true,
              .limitsPayment = true,
              .showsAccountSwitch = true,
              .onResult = [this](int code) { OnResult(code); },
              .onException = [](const std::string&) {}});
}

void TaptapAuitManager::OnResult(int code) const {
  LogInfo("Code:{}", code);
  // Play time starts before the listeners hear of the verdict, so they need not call EnterGameTime
  // themselves. Other codes start nothing but are passed on too.
  if (code == AntiAddictionKit::MayPlay) EnterGameTime();
  OnAntiCallBack.Raise(code);
}

void TaptapAuitManager::StartAuthentication(const std::string& userIdentifier) const {
  Kit().StartUp(useTapLogin, userIdentifier);
}

void TaptapAuitManager::EnterGameTime() const { Kit().EnterGame(); }

void TaptapAuitManager::QuitGameTime() const { Kit().LeaveGame(); }

void TaptapAuitManager::Quit() const {
  // Leaves the game while the kit still has its player logged in; the logout comes after.
  QuitGameTime();
  Kit().Logout();
}

}  // namespace qiluan
