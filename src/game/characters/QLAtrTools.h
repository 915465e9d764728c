#pragma once

#include "base/Singleton.h"
#include "game/characters/Attributes.h"

namespace qiluan {

/// How the values of the player, the partners and the enemies grow with realm and sub-level. Results saturate.
class QLAtrTools : public Singleton<QLAtrTools> {
 public:
  /// The rate of the band that a realm lies in.
  float GetBeiLv(int lv) const;
  /// A base value scaled to a realm.
  int GetAtrClip(int lv, int numberA) const;
  /// The bonus of a sub-level.
  int GetDengJiNumber(int lv, int fuLv, float beiLv) const;

  /// Scales the six growing values, which must be a table's base values, and adds the sub-level's bonus.
  void Grow(CombatValues& values, int lv, int fuLv) const;
  void AddSubLevelBonus(CombatValues& values, int lv, int fuLv) const;

  /// The one figure by which the attribute window sums a character up. No fight reads it.
  int GetPower(const CombatValues& values) const;
};

}  // namespace qiluan
