#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Singleton.h"
#include "platform/StoreKit.h"

namespace qiluan {

/// Logs the player in with the app store's account, and keeps who that is.
class TaptapLoginManager : public Singleton<TaptapLoginManager> {
 public:
  void Init();
  /// Ends in `OnLoginSuccess`, in `OnLoginFailure`, or without a word when no profile can be had.
  void OnStartLogin();
  void ServerOnLoginSuc(const std::string& str) const { OnTapTapServerLoginSuc.Raise(str); }
  /// Logs whether the store still has the player logged in.
  void CheckState() const;
  void Quit();

  /// The game's id at the store, from the settings.
  static const std::string& clientID() { return StoreSettings::Current().clientId; }

  bool isLogin = false;
  std::optional<StoreProfile> myProfile;
  std::string userTaptapIdStr;  ///< The account's union id.
  std::string accessToken;      ///< Proves that id to the game server. Never log it.

  Event<std::string> OnLoginSuccess;          ///< With the union id.
  Event<> OnLoginFailure;                     ///< The player has cancelled.
  Event<std::string> OnTapTapServerLoginSuc;  ///< The game server has confirmed the login.
  DESCRIBE(TaptapLoginManager, (), isLogin, userTaptapIdStr, accessToken, OnLoginSuccess, OnLoginFailure,
           OnTapTapServerLoginSuc)

 private:
  void OnLoginEnded(const std::optional<StoreError>& error);
  void OnProfile(const std::optional<StoreProfile>& profile);
};

}  // namespace qiluan
