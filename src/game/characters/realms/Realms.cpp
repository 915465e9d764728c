/*
 * Turns realm and sub-level numbers into the text that the player reads. Bare names come from a
 * fixed array indexed by level minus one; the display name adds a suffix or a fallback, and titles
 * and the coloured list build on it. The array must keep the order of the realm enum, since the
 * level is their only link.
 */
#include "game/characters/realms/Realms.h"

#include <array>
#include <vector>

#include "FrameWork/ui/ColorTools.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

constexpr int LastMortalRealm = static_cast<int>(QLXiuLianType::feiSheng);

// clang-format off
constexpr std::array<const char*, RealmCount> RealmNames{
    "炼气", "炼身", "炼骨", "炼脉", "炼心", "辟谷", "引气", "聚气", "凝气", "化气", "筑气", "真气",
    "聚元", "凝元", "筑元", "筑基", "先天", "后天", "炼灵", "灵动", "灵虚", "筑灵", "聚丹", "凝丹",
    "筑丹", "结丹", "金丹", "聚婴", "凝婴", "筑婴", "结婴", "元婴", "婴变", "聚神", "化神", "凝神",
    "元神", "神变", "炼虚", "洞虚", "化虚", "神通", "冥神", "思灵", "神祭", "寂灭", "归虚", "飞升",
    "人仙", "地仙", "天仙", "真仙", "玄仙", "太乙人仙", "太乙天仙", "太乙玄仙",
    "太乙金仙", "大罗人仙", "大罗天仙", "大罗玄仙", "大罗金仙", "九天仙君", "九天仙王", "九天仙尊",
    "九天人皇", "九天仙皇", "九天仙帝", "混沌仙君", "混沌仙王", "混沌仙尊", "混沌人皇", "混沌仙皇",
    "混沌仙帝", "道域仙君", "道域仙王", "道域仙尊", "道域人皇", "道域仙皇", "道域仙帝", "大道归墟",
    "永生仙域",
};
// clang-format on

ColorType BandColor(int lv) {
  // feiSheng is 48, so the bands are 1 to 12, 13 to 33, 34 to 48, and 49 upward.
  if (lv <= 12) return ColorType::LvSe;
  if (lv <= 33) return ColorType::LanSe;
  return lv <= LastMortalRealm ? ColorType::ZiSe : ColorType::HuangSe;
}

}  // namespace

std::string QLXiuLianConfigManager::GetJingJieStr(int lv) const {
  return lv >= 1 && lv <= RealmCount ? RealmNames[lv - 1] : "";
}

std::string QLJingJieManager::GetJingJieName(int lv) const {
  if (lv == RealmCount) return "永生仙帝";
  const std::string name = QLXiuLianConfigManager::Instance().GetJingJieStr(lv);
  // Level 16 gives 筑基境, while level 49 lies past the mortal realms and stays plain 人仙.
  return (name.empty() ? "练气" : name) + (lv <= LastMortalRealm ? "境" : "");
}

std::string QLJingJieManager::GetJieCengName(int minLv) const {
  constexpr std::array Numerals{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  // A sub-level out of range reads as the first: 0 and 11 both give 一.
  return Numerals[minLv >= 1 && minLv <= SubLevelCount ? minLv - 1 : 0];
}

std::string QLJingJieManager::GetTitle(int lv, int minLv) const {
  return fmt::format("{}.{}阶", GetJingJieName(lv), GetJieCengName(minLv));
}

std::string QLJingJieManager::GetAllJingJingName() const {
  std::vector<std::string> names;
  for (int lv = 1; lv <= RealmCount; ++lv) names.push_back(ColorTools::GetColorMsg(GetJingJieName(lv), BandColor(lv)));
  return Join(names, ",");
}

}  // namespace qiluan
