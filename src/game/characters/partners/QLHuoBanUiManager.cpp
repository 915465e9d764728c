/*
 * Compares the edited line-up with the one in QLHuoBanManager and sends it to the server, leaving
 * the manager's own list as it is.
 */
#include "game/characters/partners/QLHuoBanUiManager.h"

#include <fmt/ranges.h>

#include "game/characters/CharacterMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {

QLHuoBanUiManager::QLHuoBanUiManager() : PartnerList("Assets/GameCS/QiluanXianlv/Res/qlfight/UiLingShouItem.prefab") {}

PartnerMap QLHuoBanUiManager::Owned() {
  // A copy, so that erasing the player leaves the manager's map whole.
  PartnerMap owned = QLHuoBanManager::Instance().allHuoBanMap;
  owned.erase(PlayerId);
  return owned;
}

bool QLHuoBanUiManager::IsChangeHBList() const { return PlacedDifferFrom(QLHuoBanManager::Instance().huoBanMoLingMap); }

void QLHuoBanUiManager::SendChange(bool isChange) {
  // Emptied even when nothing is sent, so the next editing starts afresh.
  const std::vector<int> lineUp = std::exchange(tempAddSZList, {});
  if (!isChange) return;
  std::string request = std::to_string(UserLoginManager::Instance().GetUserID());
  // User 12 with partners 3 and 7 sends "12/3;7"; an empty line-up sends just "12".
  if (!lineUp.empty()) request += fmt::format("/{}", fmt::join(lineUp, ";"));
  NetMsgCenter::Instance().SendMsg(op::Partners, partners::ChangeLineUp, request);
}

}  // namespace qiluan
