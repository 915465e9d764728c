#include "net/DetectHeartbeatManager.h"
#include "net/NetMsgCenter.h"
#include "services/account/AccountHandler.h"
#include "services/announcements/AnnoManager.h"

namespace qiluan {

void NetMsgCenter::InitHandler() {
  if (handlers_[op::Account]) return;
  handlers_[op::Account] = std::make_unique<AccountHandler>();
  handlers_[op::Heartbeat] = std::make_unique<DetectHeartbeatHandler>();
  handlers_[op::Announcements] = std::make_unique<AnnouncementHandler>();
}

}  // namespace qiluan
