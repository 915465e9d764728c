/*
 * Works out what worn equipment adds to a character's attributes. AddPlayerAtrForZB takes the worn
 * pieces from the slot text in QLZhuangBeiManager, reads the bonuses of each from the equipment
 * table and applies them one by one through SetAtr, changing the given object in place.
 */
#include "game/items/equipment/QLZhuangBeiShuXingManager.h"

#include "base/Numbers.h"
#include "game/items/equipment/QLZhuangBeiData.h"
#include "game/items/equipment/QLZhuangBeiManager.h"

namespace qiluan {
namespace {

// Attribute 15000 is listed twice so that one bonus raises both the current value and its maximum.
// SetAtr therefore must not stop at the first match.
constexpr std::pair<int, int CombatValues::*> ValuesByAttribute[] = {
    {15000, &CombatValues::ShengMingValue},       {15000, &CombatValues::ShengMingMaxValue},
    {15001, &CombatValues::JiChuWuLiGongJiValue}, {15002, &CombatValues::JiChuFaShuGongJiValue},
    {15003, &CombatValues::JiChuWuLiFangYuValue}, {15004, &CombatValues::JiChuFaShuFangYuValue},
};

}  // namespace

Ref<QLUserSelfAtr> QLZhuangBeiShuXingManager::AddPlayerAtrForZB(Ref<QLUserSelfAtr> atr, int idHB) const {
  for (const int piece : GetHuoBanYongYouZBList(idHB)) {
    for (const auto [attribute, percent] : GetZBShuXinDic(piece)) SetAtr(atr, attribute, percent);
  }
  return atr;
}

std::vector<int> QLZhuangBeiShuXingManager::GetHuoBanYongYouZBList(int hbId) const {
  auto pieces = Distinct(ParseIntList(ValueOr(QLZhuangBeiManager::Instance().allHuoBanZBMap, hbId), '/'));
  std::erase(pieces, 0);
  return pieces;
}

OrderedMap<int, int> QLZhuangBeiShuXingManager::GetZBShuXinDic(int idZB) const {
  const QLZhuangBeiData* piece = QLZhuangBeiDataManager::Instance().FindRow(idZB);
  return piece ? ParseIntPairs(piece->AddStr, '/') : OrderedMap<int, int>();
}

Ref<QLUserSelfAtr> QLZhuangBeiShuXingManager::SetAtr(Ref<QLUserSelfAtr> atr, int idSX, int count) const {
  const float share = static_cast<float>(count) / 100;
  for (const auto& [attribute, member] : ValuesByAttribute) {
    if (attribute != idSX) continue;
    int& value = *atr.*member;
    // The percentage is taken of the value as it is now, and the fraction is cut off: 10 raised by
    // 25 percent becomes 12. Two bonuses of 50 percent turn 200 into 300, then 450.
    value = SaturatingAdd(value, TruncateToInt(static_cast<float>(value) * share));
  }
  return atr;
}

}  // namespace qiluan
