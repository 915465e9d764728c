/*
 * Keeps the client's copy of owned and worn equipment. The Set and Init methods mostly send
 * requests; the answers come back later through QLZhuangBeiHandler, which calls the Server
 * methods, and these store the data and in most cases raise an event for the windows.
 */
#include "game/items/equipment/QLZhuangBeiManager.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/items/ItemMessages.h"
#include "game/items/equipment/QLZhuangBeiData.h"
#include "services/account/UserRequests.h"

namespace qiluan {

std::vector<int> ParseSlots(std::string_view slotText) {
  // "13001/0/0" has three fields instead of six and gives an empty list, which differs from six
  // zeros, a character who wears nothing.
  return TrySplit<EquipmentSlotCount>(slotText, '/') ? ParseIntList(slotText, '/') : std::vector<int>();
}

void QLZhuangBeiManager::Init() const {
  SetGetAllYongYouZBMap();
  SetAllUserForZBMap();
}

void QLZhuangBeiManager::SetGetAllYongYouZBMap() const { SendUserId(op::Equipment, equipment::AskOwned); }

void QLZhuangBeiManager::SetAllUserForZBMap() const { SendUserId(op::Equipment, equipment::AskAllWorn); }

void QLZhuangBeiManager::SetMainId(int id) {
  // The slots follow later: curMainIdZBMap keeps its former content until ServerSetOneZBMap
  // replaces it.
  mainId = id;
  SendUserFields(op::Equipment, equipment::AskWorn, id);
}

void QLZhuangBeiManager::OnYiJianQingChuMainId() const {
  if (std::ranges::any_of(curMainIdZBMap, [](int piece) { return piece != 0; })) {
    SendUserFields(op::Equipment, equipment::TakeOffAll, mainId);
  }
}

void QLZhuangBeiManager::ServerSetYongYouMap(OrderedMap<int, int> temp) {
  allYongYouMap = std::move(temp);
  OnUpdateZBStr.Raise();
}

void QLZhuangBeiManager::ServerSetOneZBMap(std::vector<int> temp) {
  curMainIdZBMap = std::move(temp);
  OnOenZBChange.Raise();
}

void QLZhuangBeiManager::ServerUpdateZBCount(int idZB, int count) {
  if (count <= 0 && allYongYouMap.contains(idZB)) {
    // The card list walks this map, so a piece whose count fell to 0 has to leave it.
    allYongYouMap.erase(idZB);
  } else {
    allYongYouMap[idZB] = count;
  }
  OnUpdateZBStr.Raise();
}

void QLZhuangBeiManager::ServerUpdateWanJiaZB(int huoBanId, std::string_view str) {
  if (auto slots = ParseSlots(str); !slots.empty()) curMainIdZBMap = std::move(slots);
  allHuoBanZBMap[huoBanId] = str;
  OnUpdateHuoBanStr.Raise();
}

void QLZhuangBeiManager::OnClearAllZBReturn() {
  SetAllUserForZBMap();
  SetGetAllYongYouZBMap();
  // Empties the slots at once, without waiting for the two answers, so listeners already find six
  // zeros.
  curMainIdZBMap.assign(EquipmentSlotCount, 0);
  OnUpdateHuoBanStr.Raise();
}

}  // namespace qiluan
