#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

struct UserSettingData;

/// The account of the running client, the game servers it can choose from, and the file that remembers both.
class UserLoginManager : public Singleton<UserLoginManager> {
 public:
  static constexpr int NoUser = -1;

  /// Forgets the account, chooses a server, and copies the default settings and consent files if they are missing.
  void Init(Handle<Component> host);

  /// `NoUser` until the server has sent one.
  int GetUserID() const { return UserId; }
  /// The user id, ";" and `msg`.
  std::string GetUserIDStr(std::string_view msg) const;
  /// Refuses a negative id.
  void SetUserID(int id);

  /// Notes that the user is logged in, and saves the credentials.
  void Login(const std::string& account, const std::string& password);
  bool GetLogin() const { return isAlreadyLogin; }
  void SetIsLogin(bool loggedIn) { isAlreadyLogin = loggedIn; }
  void SetAccount(std::string account) { Account = std::move(account); }

  /// The settings file, in the player's config folder.
  static std::string perUserSettingPath();
  /// None when the file is missing or corrupt. The record holds the password in clear, the file never does.
  Ref<UserSettingData> ReadUserLoginSetting() const;
  void WriteNewUserSetting(const UserSettingData& data) const;
  /// Does nothing while there is no settings file.
  void WriteUserSetting(const std::string& account, const std::string& password) const;
  /// Saves the chosen server; does nothing while there is no settings file.
  void WriteIpAndPort() const;

  /// Ports by address.
  const OrderedMap<std::string, int>& GetAllServerMap() const { return serverMap; }
  std::string GetServerName(int index) const;
  /// Chooses that server and moves the link to it.
  void SetServerInit(const std::string& ip, int port);

  void OnRegisterSuccessMsgServer(const std::string& str) const { OnRegisteSuccess.Raise(str); }
  void SetSuccessAuti() const { OnAutiSuccess.Raise(); }

  /// Warns the player, and quits `seconds` later.
  void ClientForceQuit(float seconds);
  void Quit() const;

  std::string Account;
  std::string Password;
  std::string curIp = "127.0.0.1";
  int curPort = 8686;
  /// Whether the server has called the player a newcomer, in its answer to the entry into the game; none until then.
  std::optional<bool> isNovice;
  Event<std::string> OnRegisteSuccess;  ///< The account, ";" and the password of a quick registration.
  Event<> OnAutiSuccess;                ///< The real-name check has passed.
  DESCRIBE(UserLoginManager, (), Account, curIp, curPort, OnRegisteSuccess, OnAutiSuccess)

 private:
  void ChooseServer();
  /// Writes the settings file back with `change` applied, if there is such a file.
  void ChangeSetting(const std::function<void(UserSettingData&)>& change) const;

  Handle<Component> mono;
  bool isAlreadyLogin = false;
  int UserId = NoUser;
  OrderedMap<std::string, int> serverMap;
};

}  // namespace qiluan
