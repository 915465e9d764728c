#pragma once

#include <string_view>

#include "base/Event.h"
#include "net/BaseHandler.h"

namespace qiluan {

/// Receives the account replies, and passes the result codes on to the script.
class AccountHandler : public BaseHandler {
 public:
  /// The link's own.
  static AccountHandler& Instance();

  void OnReceive(int subCode, const Value& value) override;

  Event<int> LoginCallBack;
  Event<int> LoginTaptapCallBack;
  Event<int> RegisterCallBack;
  Event<int> AutiCallBack;  ///< The real-name check.
  DESCRIBE(AccountHandler, (), LoginCallBack, LoginTaptapCallBack, RegisterCallBack, AutiCallBack)

 private:
  static void R2CQuickRegister(const UserKuaiSuRegisterResDataDto& result);
  static void R2CStoreVerification(std::string_view text);
  static void R2CNoviceFlag(int flag);
};

}  // namespace qiluan
