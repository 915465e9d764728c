/*
 * Holds the login state and picks the game server. Init resets the account, reads the server list
 * and lets ChooseServer match it with the saved setting. Later changes to the settings file go
 * through ChangeSetting, which reads the record, alters it and writes it back. Passwords are
 * encrypted and decrypted at that file boundary, so the rest of the code works with clear text.
 */
#include "services/account/UserLoginManager.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "base/EntryList.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "net/LinkSettings.h"
#include "net/NetMsgCenter.h"
#include "platform/Device.h"
#include "platform/KeyStore.h"
#include "services/account/QLUserSetInYingSiManager.h"

namespace qiluan {
namespace {

using SettingFile = ConfigFile<UserSettingData>;

// The key lives in a file of its own in the data folder, and both reading and writing the settings
// need the same one.
KeyStore InstallationKey() { return KeyStore(Device::Instance().DataFolder() / "installation.key"); }

struct ServerEntry {
  std::string ip;
  int port;
};

/// Nothing for a text that is not "address;port".
std::optional<ServerEntry> ParseServer(std::string_view text) {
  const auto fields = TrySplit<2>(text, ';');
  const auto port = fields ? TryParse<int>((*fields)[1]) : std::nullopt;
  if (!port) return std::nullopt;
  return ServerEntry{std::string((*fields)[0]), *port};
}

Routine WarnAndQuit(float seconds) {
  // The message names three seconds in words, which matches ForcedQuitSeconds in
  // AccountHandler.cpp; change the two together.
  Toast("系统提示:客户端将在三秒后退出...");
  co_await Seconds(seconds);
  UserLoginManager::Instance().Quit();
}

}  // namespace

void UserLoginManager::Init(Handle<Component> host) {
  mono = std::move(host);
  isAlreadyLogin = false;
  UserId = NoUser;
  isNovice.reset();
  Account.clear();
  Password.clear();

  const LinkSettings& settings = LinkSettings::Current();
  const std::string strServerMap = settings.ServerList();
  const EntryList list{.entries = '/',
                       .fields = ';',
                       .misshapen = BadEntry::Skip,
                       .unreadable = BadEntry::Skip,
                       .repeated = RepeatedKey::KeepFirst};
  serverMap = *ReadEntryMap(strServerMap, list, [](EntryFields fields) {
    const auto port = TryParse<int>(fields[1]);
    return port ? std::optional(std::pair(std::string(fields[0]), *port)) : std::nullopt;
  });
  // Set before ChooseServer, which replaces it when it finds a server; otherwise this port stays
  // in force.
  curPort = settings.port;
  ChooseServer();

  // The copy starts after the choice, so on a first run there is no saved server yet and the
  // choice is random.
  SettingFile::CopyDefaultIfMissing(mono);
  QLUserSetInYingSiManager::Instance().Init(mono);
}

void UserLoginManager::ChooseServer() {
  const auto setting = ReadUserLoginSetting();
  const std::string saved = setting ? setting->ServerStr : "";
  auto choice = serverMap.end();
  if (saved.empty() || saved == "0" || saved == "0;0") {
    choice = std::next(serverMap.begin(), RandomRange(0, static_cast<int>(serverMap.size())));
  } else if (const auto server = ParseServer(saved)) {
    choice = serverMap.find(server->ip);
  }
  if (choice != serverMap.end()) std::tie(curIp, curPort) = *choice;
}

std::string UserLoginManager::GetUserIDStr(std::string_view msg) const { return JoinFields(UserId, msg); }

void UserLoginManager::SetUserID(int id) {
  if (id < 0) return LogInfo("非法ID");
  UserId = id;
}

void UserLoginManager::Login(const std::string& account, const std::string& password) {
  isAlreadyLogin = true;
  Account = account;
  Password = password;
  WriteUserSetting(account, password);
}

std::string UserLoginManager::perUserSettingPath() { return SettingFile::Path(); }

Ref<UserSettingData> UserLoginManager::ReadUserLoginSetting() const {
  const auto setting = SettingFile::Read();
  // A password without the protection mark is returned as it stands. One that this installation's
  // key can't decrypt becomes empty, so the player has to type it again, but the other settings
  // survive.
  if (setting && KeyStore::IsProtected(setting->Password)) {
    setting->Password = InstallationKey().Unprotect(setting->Password).value_or("");
  }
  return setting;
}

void UserLoginManager::WriteNewUserSetting(const UserSettingData& data) const {
  // Encrypts a copy, so the caller's record keeps its clear password. An empty password is stored
  // as empty.
  UserSettingData stored = data;
  if (!stored.Password.empty()) stored.Password = InstallationKey().Protect(stored.Password);
  SettingFile::Write(stored);
}

void UserLoginManager::WriteUserSetting(const std::string& account, const std::string& password) const {
  ChangeSetting([&](UserSettingData& setting) {
    setting.Account = account;
    setting.Password = password;
  });
}

void UserLoginManager::WriteIpAndPort() const {
  ChangeSetting([this](UserSettingData& setting) { setting.ServerStr = JoinFields(curIp, curPort); });
}

// Starting from the saved record keeps the fields that `change` leaves alone, such as the volumes.
// If the file exists but can't be read, the defaults take their place.
void UserLoginManager::ChangeSetting(const std::function<void(UserSettingData&)>& change) const {
  if (!SettingFile::Exists()) return;
  const auto saved = ReadUserLoginSetting();
  UserSettingData setting = saved ? *saved : UserSettingData();
  change(setting);
  WriteNewUserSetting(setting);
  LogInfo("写入了新的文件:{}", perUserSettingPath());
}

std::string UserLoginManager::GetServerName(int index) const { return index == 0 ? "孤光" : "坠梦"; }

void UserLoginManager::SetServerInit(const std::string& ip, int port) {
  curIp = ip;
  curPort = port;
  // The link needs the new address before it is told to update. Nothing is saved here;
  // WriteIpAndPort does that.
  NetMsgCenter::Instance().SetIPAndPort(ip, port);
  NetMsgCenter::Instance().UpdateConnect();
}

void UserLoginManager::ClientForceQuit(float seconds) {
  if (mono) mono->StartRoutine(WarnAndQuit(seconds));
}

void UserLoginManager::Quit() const { Device::Instance().RequestQuit(); }

}  // namespace qiluan
