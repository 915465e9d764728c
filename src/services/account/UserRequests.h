#pragma once

#include "net/NetMsgCenter.h"
#include "services/account/UserLoginManager.h"

namespace qiluan {

/// Sends a request whose value is the user id as an integer.
inline void SendUserId(int opCode, int subCode) {
  NetMsgCenter::Instance().SendMsg(opCode, subCode, UserLoginManager::Instance().GetUserID());
}

/// Sends a request whose value is a text: the user id and the fields, joined by ";".
template <class... Fields>
void SendUserFields(int opCode, int subCode, const Fields&... fields) {
  NetMsgCenter::Instance().SendMsg(opCode, subCode, JoinFields(UserLoginManager::Instance().GetUserID(), fields...));
}

}  // namespace qiluan
