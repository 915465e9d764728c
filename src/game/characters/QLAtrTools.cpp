/*
 * Scales combat values by realm, adds a sub-level bonus and weighs some of them into one power
 * figure. Grow works in place, so a second call on the same values would compound the first.
 */
#include "game/characters/QLAtrTools.h"

#include "base/Numbers.h"

namespace qiluan {

// Realm 10 already has the second band's rate, while 20, 40 and 60 are the last of theirs.
float QLAtrTools::GetBeiLv(int lv) const {
  if (lv < 10) return 0.2f;
  if (lv <= 20) return 0.15f;
  if (lv <= 40) return 0.14f;
  if (lv <= 60) return 0.13f;
  return 0.12f;
}

int QLAtrTools::GetAtrClip(int lv, int numberA) const {
  // The rate must stay a float: its rounding is what makes level 41 give 3812, not 3813.
  return TruncateToInt((GetBeiLv(lv) + 0.8) * static_cast<float>(numberA) * lv);
}

int QLAtrTools::GetDengJiNumber(int lv, int fuLv, float beiLv) const {
  return TruncateToInt((static_cast<float>(lv) * 10 + static_cast<float>(fuLv)) * beiLv);
}

void QLAtrTools::Grow(CombatValues& values, int lv, int fuLv) const {
  for (const auto value : GrowingValues) values.*value = GetAtrClip(lv, values.*value);
  AddSubLevelBonus(values, lv, fuLv);
}

void QLAtrTools::AddSubLevelBonus(CombatValues& values, int lv, int fuLv) const {
  const int bonus = GetDengJiNumber(lv, fuLv, 1);
  for (const auto value : GrowingValues) values.*value = SaturatingAdd(values.*value, bonus);
}

int QLAtrTools::GetPower(const CombatValues& values) const {
  constexpr double LifeWeight = 0.5, AttackWeight = 3, DefenceWeight = 4;
  return TruncateToInt(LifeWeight * values.ShengMingMaxValue + AttackWeight * values.JiChuWuLiGongJiValue +
                       AttackWeight * values.JiChuFaShuGongJiValue + DefenceWeight * values.JiChuWuLiFangYuValue +
                       DefenceWeight * values.JiChuFaShuFangYuValue);
}

}  // namespace qiluan
