#include "FrameWork/core/DeveloperKeys.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "net/NetMsgCenter.h"
#include "services/account/AccountMessages.h"
#include "services/account/UserLoginManager.h"

namespace qiluan {
namespace {

void SendTestRequest() {
  LogInfo("按下了G");
  NetMsgCenter::Instance().SendMsg(op::Account, account::DeveloperKey,
                                   fmt::format("1{}", UserLoginManager::Instance().GetUserID()));
}

}  // namespace

void CheckDeveloperKeys() {
  const Input& input = Input::Instance();
  if (input.WasKeyPressed(Key::G)) SendTestRequest();
}

}  // namespace qiluan
