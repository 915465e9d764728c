#include "services/account/AccountModule.h"

#include "engine/script/ScriptApi.h"
#include "services/account/AccountHandler.h"
#include "services/account/AccountMessages.h"
#include "services/account/AccountPanels.h"
#include "services/account/NameConfigManager.h"
#include "services/account/QLUserSetInYingSiManager.h"
#include "services/account/UserLoginManager.h"

namespace qiluan {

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

}  // namespace qiluan
