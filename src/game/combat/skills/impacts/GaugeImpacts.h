#pragma once

#include <string_view>

#include "game/characters/Attributes.h"
#include "game/combat/skills/SkillDeployerPar.h"

namespace qiluan {

/// Spends the spirit that the skill needs. Without this impact a skill is free.
struct ExpendSelfSPImpact : IImpactEffectPar {
  void ExecuteEffect(SkillDeployerPar& deployer, Component& host) override;
};

/// Restores a share of a gauge's maximum to the one of the caster's side who has the least of it, the youngest of
/// several.
class RestoreImpact : public IImpactEffectPar {
 public:
  void ExecuteEffect(SkillDeployerPar& deployer, Component& host) override;

 protected:
  struct Gauge {
    int CombatValues::*value;
    int CombatValues::*maximum;
    SkillImpactType share;
    std::string_view caption;
  };

  explicit RestoreImpact(Gauge gauge) : gauge_(gauge) {}

 private:
  Handle<Node> Neediest(const std::vector<Handle<Node>>& side) const;

  Gauge gauge_;
};

/// Heals.
struct SKImpactAddXueLiangForOtherPlayer : RestoreImpact {
  SKImpactAddXueLiangForOtherPlayer()
      : RestoreImpact({&CombatValues::ShengMingValue, &CombatValues::ShengMingMaxValue,
                       SkillImpactType::SKImpactAddXueLiangForOtherPlayer, "恢复生命值:+"}) {}
};

/// Restores spirit.
struct SkImpactAddLingLi : RestoreImpact {
  SkImpactAddLingLi()
      : RestoreImpact({&CombatValues::LingLiValue, &CombatValues::LingLiMaxValue, SkillImpactType::SkImpactAddLingLi,
                       "恢复灵力:+"}) {}
};

}  // namespace qiluan
