#pragma once

#include "base/Singleton.h"
#include "game/characters/Attributes.h"
#include "game/combat/skills/QLSkillBaseData.h"

namespace qiluan {

/// The rolls of combat.
class QLSkillTool : public Singleton<QLSkillTool> {
 public:
  /// Whether a blow lands (MingZhong). Each point by which dodge exceeds accuracy is one miss in 1000, as long as both
  /// lie in 0 to 1000; otherwise it lands.
  bool IsMingZhongSuccess(int jingZhongValue, int shanBiValue) const;
  /// Whether a blow is critical (BaoJi). Each point by which the rate exceeds its resistance is one in 100, as long as
  /// both lie in 0 to 100; otherwise it is not.
  bool IsBaoJiSucess(int baoJiJiLvValue, int kangBaoJiLvValue) const;
  /// The percentage that a critical blow is divided by, so that 50 doubles it. At least 10.
  int GetBaoJiEndDamageBeiLv(int baoJiShangHaiLv, int kangBaoJiShangHaiLv) const;
  /// 0 for a type that the skill lacks.
  float GetSkillImpactValue(const ImpactValues& values, SkillImpactType typeM) const;
};

/// The share of `whole` that is the skill's value of that type, without the fraction.
int ShareOf(int whole, const QLSkillBaseData& skill, SkillImpactType type);

/// The live record of a fighter of either side; none for anything else, and for a fighter at rest.
Ref<CombatValues> LiveRecordOf(const Handle<Node>& fighter);

}  // namespace qiluan
