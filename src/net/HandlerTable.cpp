/*
 * Fills the table of reply handlers with one object for each opcode named here, and the table owns
 * them. The handlers come from the features and services whose headers are included, so this is
 * where the link meets the code that acts on its replies.
 */
#include "game/characters/partners/UserHuoBanHandler.h"
#include "game/characters/player/AttributeHandlers.h"
#include "game/items/equipment/QLZhuangBeiHandler.h"
#include "game/items/props/UserPropHandler.h"
#include "game/modes/battlefield/UserMoLingHandler.h"
#include "game/progression/alchemy/QLLianDanHandler.h"
#include "game/progression/spiritpool/QLLingChiXiuLianHandler.h"
#include "net/DetectHeartbeatManager.h"
#include "net/NetMsgCenter.h"
#include "services/account/AccountHandler.h"
#include "services/announcements/AnnoManager.h"

namespace qiluan {

void NetMsgCenter::InitHandler() {
  // The account entry is filled first and stands for the whole table: once it is set, a further
  // call returns here, and the existing handlers stay with whatever state they hold.
  if (handlers_[op::Account]) return;
  handlers_[op::Account] = std::make_unique<AccountHandler>();
  handlers_[op::Heartbeat] = std::make_unique<DetectHeartbeatHandler>();
  handlers_[op::Announcements] = std::make_unique<AnnouncementHandler>();
  handlers_[op::Cultivation] = std::make_unique<XiuLianAttributeHandler>();
  handlers_[op::Attributes] = std::make_unique<GeRenAttributeHandler>();
  handlers_[op::Partners] = std::make_unique<UserHuoBanHandler>();
  handlers_[op::Items] = std::make_unique<UserPropHandler>();
  handlers_[op::Battlefield] = std::make_unique<UserMoLingHandler>();
  handlers_[op::SpiritPool] = std::make_unique<QLLingChiXiuLianHandler>();
  handlers_[op::Alchemy] = std::make_unique<QLLianDanHandler>();
  handlers_[op::Equipment] = std::make_unique<QLZhuangBeiHandler>();
}

}  // namespace qiluan
