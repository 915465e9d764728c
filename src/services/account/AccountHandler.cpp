/*
 * Sorts the server's account replies by subcode. Most result codes go out unchanged as events, so
 * their listeners decide what they mean. The user id, the forced quit, the quick registration, the
 * store verification and the novice flag are handled in C++ and act on the login managers and the
 * windows.
 */
#include "services/account/AccountHandler.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "net/NetMsgCenter.h"
#include "services/account/AccountMessages.h"
#include "services/account/UserLoginManager.h"
#include "services/store/TaptapLoginManager.h"

namespace qiluan {
namespace {

constexpr float ForcedQuitSeconds = 3;

}  // namespace

AccountHandler& AccountHandler::Instance() { return NetMsgCenter::Instance().GetHandler<AccountHandler>(op::Account); }

// A subcode without a case is ignored; that includes the request codes, such as Login, which share
// the same set of constants.
void AccountHandler::OnReceive(int subCode, const Value& value) {
  switch (subCode) {
    case account::LoginResult:
      return LoginCallBack.Raise(IntOf(value));
    case account::ForcedQuit:
      return UserLoginManager::Instance().ClientForceQuit(ForcedQuitSeconds);
    case account::StoreLoginResult:
      return LoginTaptapCallBack.Raise(IntOf(value));
    case account::RegisterResult:
      return RegisterCallBack.Raise(IntOf(value));
    case account::RealNameResult:
      return AutiCallBack.Raise(IntOf(value));
    case account::UserId:
      return UserLoginManager::Instance().SetUserID(IntOf(value));
    case account::QuickRegisterResult:
      return R2CQuickRegister(RecordOf<UserKuaiSuRegisterResDataDto>(value));
    case account::StoreVerification:
      return R2CStoreVerification(TextOf(value));
    case account::NoviceFlag:
      return R2CNoviceFlag(IntOf(value));
  }
}

// Failed closes just the wait window, so the registration window stays open for another try.
// Success closes both, after the listeners have received the credentials as one text: account
// "ann" and password "pw1" arrive as "ann;pw1".
void AccountHandler::R2CQuickRegister(const UserKuaiSuRegisterResDataDto& result) {
  UIManagerTools& windows = UIManagerTools::Instance();
  if (result.reCode == account::Failed) windows.CloseQLWaitPanel();
  if (result.reCode != account::Succeeded) return;
  UserLoginManager::Instance().OnRegisterSuccessMsgServer(JoinFields(TextOf(result.account), TextOf(result.password)));
  Toast("系统消息:恭喜您注册成功,请按下登录按钮直接登录");
  windows.CloseQLWaitPanel();
  windows.CloseRegisterPanel();
}

// The text has to be a code and a payload. "2;abc" shows the verified message and passes "abc" on
// to TaptapLoginManager, while "1;abc" shows an error and ends there.
void AccountHandler::R2CStoreVerification(std::string_view text) {
  const auto fields = SplitExactly<2>(text, ';', "");
  if (!fields) return;
  const auto [code, payload] = *fields;
  switch (ParseInt(code)) {
    case account::StoreError1001:
      return Toast("taptap登录错误,错误码1001...");
    case account::StoreError1002:
      return Toast("taptap登录错误,错误码1002...");
    case account::StoreVerified:
      Toast("taptap验证成功...");
      // The two good codes break instead of returning, because the hand-over to TaptapLoginManager
      // stands after the switch.
      break;
    case account::StoreLoggedIn:
      Toast("taptap登录成功...");
      break;
    default:
      return;
  }
  TaptapLoginManager::Instance().ServerOnLoginSuc(std::string(payload));
}

void AccountHandler::R2CNoviceFlag(int flag) {
  // Assigned for either answer, so that false (not a newcomer) stays distinct from an empty value
  // (no answer yet).
  UserLoginManager::Instance().isNovice = flag == account::Novice;
  if (flag == account::Novice) UIManagerTools::Instance().OpenUIQLXinShouPanel();
}

}  // namespace qiluan
