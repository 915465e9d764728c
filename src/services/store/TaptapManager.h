#pragma once

#include <string>

#include "base/Describe.h"
#include "base/Event.h"
#include "base/Singleton.h"
#include "platform/StoreKit.h"

namespace qiluan {

/// Starts and stops the app store's login and its anti-addiction kit.
class TaptapManager : public Singleton<TaptapManager> {
 public:
  void Init();
  void Quit();
};

/// Drives the store's anti-addiction kit (Auit), which decides whether and how long a player may play.
class TaptapAuitManager : public Singleton<TaptapAuitManager> {
 public:
  void Init();
  /// Has the kit check the player; its verdict raises `OnAntiCallBack`.
  void StartAuthentication(const std::string& userIdentifier) const;
  void EnterGameTime() const;
  void QuitGameTime() const;
  void Quit() const;

  static constexpr int MayPlay = AntiAddictionKit::MayPlay;  ///< The verdict that lets the player in.

  bool useTapLogin = true;  ///< The kit knows the player from the store login.
  Event<int> OnAntiCallBack;
  DESCRIBE(TaptapAuitManager, (), useTapLogin, OnAntiCallBack)

 private:
  void OnResult(int code) const;
};

}  // namespace qiluan
