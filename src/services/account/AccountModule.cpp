/*
 * Plugs the account into the game: component types, the settings buttons, the reply handler, and
 * the callbacks that the feature registry holds. The names in BindAccount are the script's view of
 * the login managers, so renaming one of those methods also affects scripts.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "net/NetMsgCenter.h"
#include "net/ReplyHandlers.h"
#include "services/account/AccountHandler.h"
#include "services/account/AccountMessages.h"
#include "services/account/AccountPanels.h"
#include "services/account/NameConfigManager.h"
#include "services/account/QLUserSetInYingSiManager.h"
#include "services/account/UserLoginManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

// The value is the digit 1 directly followed by the user id, with no separator: id 42 is sent as
// "142".
void SendTestRequest() {
  LogInfo("按下了G");
  NetMsgCenter::Instance().SendMsg(op::Account, account::DeveloperKey,
                                   fmt::format("1{}", UserLoginManager::Instance().GetUserID()));
}

void RegisterAccountTypes() {
  RegisterTypes<UILoginPanel, UIRegisterPanel, UIQLWaitPanel, UIQLXinShouPanel, UIQLSetPanel>();
}

void BindAccount(ScriptApi& api) {
  api.Names(account::Names);
  SCRIPT_CLASS(api, UserLoginManager, GetUserID, GetUserIDStr, Login, GetLogin, SetIsLogin, SetAccount,
               ReadUserLoginSetting, WriteNewUserSetting, WriteUserSetting, WriteIpAndPort, GetAllServerMap,
               GetServerName, SetServerInit, SetSuccessAuti, OnRegisterSuccessMsgServer, Quit);
  SCRIPT_CLASS(api, QLUserSetInYingSiManager, Read, Write);
  SCRIPT_CLASS(api, NameConfigManager, GetRandowName);
  SCRIPT_CLASS(api, UILoginPanel, SetFied, OpenUi);
  api.Class<AccountHandler>();
  api.Types<UserSettingData, UserSetInYingSiData>();
}

}  // namespace

void RegisterAccount() {
  RegisterAccountTypes();
  // Both host windows call their button "btnSet", so one declaration serves them both.
  for (const char* host : {"UIQLMLFightPanel", "UIQLHomePanel"}) DeclareEntry(host, "btnSet", "UIQLSetPanel");
  // The opcode has to be the one that AccountHandler::Instance uses for its lookup.
  ReplyHandlers::Instance().Add<AccountHandler>(op::Account);
  // The step at game entry sends the user id with EnteredGame; the server's answer to it is what
  // fills UserLoginManager::isNovice.
  FeatureRegistry::Instance()
      .Add("account")
      .Bind(BindAccount)
      .Settings([] { PrivacySettings::Current(); })
      .DeveloperKey(3, Key::G, SendTestRequest)
      .AtGameEntry(10, [] { SendUserId(op::Account, account::EnteredGame); });
}

}  // namespace qiluan
