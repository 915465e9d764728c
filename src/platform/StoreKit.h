#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Describe.h"
#include "base/Singleton.h"

// What the game needs of an app store. Callbacks come on the main thread, possibly within the call that asks.

namespace qiluan {

/// The settings section "store": how the store knows this game.
struct StoreSettings {
  static StoreSettings& Current();

  std::string clientId;
  std::string clientToken;
  std::string serverAddress;
  DESCRIBE(StoreSettings, (), clientId, clientToken, serverAddress)
};

/// A store account as the game sees it.
struct StoreProfile {
  std::string name;
  std::string gender;
  std::string avatar;
  std::string openid;
  std::string unionid;
  std::string email;
  bool emailVerified = false;
  DESCRIBE(StoreProfile, (), name, gender, avatar, openid, unionid, email, emailVerified)
};

/// Why a store login failed.
struct StoreError {
  static constexpr int Cancelled = 80002;

  int code = 0;
  std::string message;
};

enum class StoreRegion { MainlandChina, Elsewhere };

/// The store's login.
class StoreLogin {
 public:
  /// Gets the result, or none when there isn't one.
  template <class T>
  using Callback = std::function<void(std::optional<T>)>;

  virtual ~StoreLogin() = default;

  virtual void Configure(const StoreSettings& settings, StoreRegion region) = 0;
  virtual void InitLogin(const std::string& clientId) = 0;
  virtual void Login(Callback<StoreError> done) = 0;
  virtual void FetchProfile(Callback<StoreProfile> done) = 0;
  virtual void GetCachedProfile(Callback<StoreProfile> done) = 0;
  virtual void GetAccessToken(Callback<std::string> done) = 0;
  virtual void Logout() = 0;
};

/// The store's kit that limits the play time and the payments of minors.
class AntiAddictionKit {
 public:
  static constexpr int MayPlay = 500;

  /// How the game wants it to work, and where it reports.
  struct Options {
    std::string gameId;
    bool limitsPlayTime;
    bool limitsPayment;
    bool showsAccountSwitch;
    std::function<void(int code)> onResult;
    std::function<void(const std::string& text)> onException;
  };

  virtual ~AntiAddictionKit() = default;

  virtual void Init(Options options) = 0;
  /// Checks the player; the verdict goes to `onResult`.
  virtual void StartUp(bool useStoreLogin, const std::string& userIdentifier) = 0;
  virtual void EnterGame() = 0;
  virtual void LeaveGame() = 0;
  virtual void Logout() = 0;
};

/// The store in use. Until it is replaced that is a local one, with one adult account for each data folder.
class StoreKit : public Singleton<StoreKit> {
 public:
  StoreKit();

  std::unique_ptr<StoreLogin> login;
  std::unique_ptr<AntiAddictionKit> antiAddiction;
};

}  // namespace qiluan
