#pragma once

#include <string>

#include "game/characters/Attributes.h"
#include "game/combat/skills/SkillDeployerPar.h"

// In `GetDamage` the enemy strikes when `isDamagePlayer` holds, and else the character. Results saturate.

namespace qiluan {

/// A blow at every target, which may miss or be critical. The row says whether it is physical or a spell.
class SKImpactAddWuLiGongJiFanBei : public IImpactEffectPar {
 public:
  void ExecuteEffect(SkillDeployerPar& deployer, Component& host) override;
  /// Rolls one blow: "outcome;damage", where the outcome is -1 for a miss, 0 for a hit and 1 for a critical one. The
  /// attack is divided by the skill's impact value, and a skill without one does no damage.
  static std::string GetDamage(bool isDamagePlayer, bool isWuLi, const CombatValues& playAtr,
                               const CombatValues& enemyAtr, const QLSkillBaseData& skillData);
  DESCRIBE(SKImpactAddWuLiGongJiFanBei, ())
};

/// The same blow, under the name that spells use.
class SKImpactAddFaShuGongJiFanBei : public SKImpactAddWuLiGongJiFanBei {
 public:
  DESCRIBE(SKImpactAddFaShuGongJiFanBei, (SKImpactAddWuLiGongJiFanBei))
};

/// A blow at every target that always deals the attack less the defence.
class DamageHpOneImpact : public IImpactEffectPar {
 public:
  void ExecuteEffect(SkillDeployerPar& deployer, Component& host) override;
  static int GetDamage(bool isDamagePlayer, bool isWuLi, const CombatValues& playAtr, const CombatValues& enemyAtr);
  DESCRIBE(DamageHpOneImpact, ())
};

}  // namespace qiluan
