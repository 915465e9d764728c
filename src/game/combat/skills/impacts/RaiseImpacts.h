#pragma once

#include <string_view>

#include "game/characters/Attributes.h"
#include "game/combat/skills/SkillDeployerPar.h"

namespace qiluan {

/// A value of the caster that a skill can raise by a share of itself.
struct Raisable {
  int CombatValues::*value;
  SkillImpactType share;
  std::string_view caption;  ///< Floats over a character, before the amount.
};

namespace raisable {

inline constexpr Raisable MaximumLife{&CombatValues::ShengMingMaxValue, SkillImpactType::SKImpactAddShengMingShangXian,
                                      "增加生命上限:+"};
inline constexpr Raisable PhysicalAttack{&CombatValues::JiChuWuLiGongJiValue, SkillImpactType::SKImpactAddWuLiValue,
                                         "增加物理攻击力:+"};
inline constexpr Raisable SpellAttack{&CombatValues::JiChuFaShuGongJiValue, SkillImpactType::SKImpactAddFaShuValue,
                                      "增加法术攻击力:+"};
inline constexpr Raisable PhysicalDefence{&CombatValues::JiChuWuLiFangYuValue, SkillImpactType::SKImpactAddWuLiFangYu,
                                          "增加物理防御值:+"};
inline constexpr Raisable SpellDefence{&CombatValues::JiChuFaShuFangYuValue, SkillImpactType::SKImpactAddFaShuFangYu,
                                       "增加法术防御:+"};

}  // namespace raisable

/// Raises a value for the rest of the caster's life. Casts compound, and saturate.
class RaiseImpact : public IImpactEffectPar {
 public:
  void ExecuteEffect(SkillDeployerPar& deployer, Component& host) override;

 protected:
  explicit RaiseImpact(Raisable raised) : raised_(raised) {}

 private:
  Raisable raised_;
};

/// Raises the maximum life, and fills it.
struct SKImpactAddShengMingShangXian : RaiseImpact {
  SKImpactAddShengMingShangXian() : RaiseImpact(raisable::MaximumLife) {}
  void ExecuteEffect(SkillDeployerPar& deployer, Component& host) override;
};

struct SKImpactAddWuLiValue : RaiseImpact {
  SKImpactAddWuLiValue() : RaiseImpact(raisable::PhysicalAttack) {}
};

struct SKImpactAddFaShuValue : RaiseImpact {
  SKImpactAddFaShuValue() : RaiseImpact(raisable::SpellAttack) {}
};

struct SKImpactAddWuLiFangYu : RaiseImpact {
  SKImpactAddWuLiFangYu() : RaiseImpact(raisable::PhysicalDefence) {}
};

struct SKImpactAddFaShuFangYu : RaiseImpact {
  SKImpactAddFaShuFangYu() : RaiseImpact(raisable::SpellDefence) {}
};

/// Raises a value for some seconds. A cast while it is raised only makes it last longer.
class TimedRaiseImpact : public IImpactEffectPar {
 public:
  void ExecuteEffect(SkillDeployerPar& deployer, Component& host) override {
    host.StartRoutine(StartImpact(&deployer));
  }

 protected:
  TimedRaiseImpact(Raisable raised, SkillImpactType duration) : raised_(raised), duration_(duration) {}

 private:
  Routine StartImpact(Handle<SkillDeployerPar> deployer);

  int oldValue = 0;   ///< From before the first of the casts that are waiting.
  float vatIime = 0;  ///< The seconds of the latest cast.
  Raisable raised_;
  SkillImpactType duration_;
  int waitingCasts_ = 0;
};

struct SKImpactAddWuLiFangYuForTime : TimedRaiseImpact {
  SKImpactAddWuLiFangYuForTime()
      : TimedRaiseImpact(raisable::PhysicalDefence, SkillImpactType::SKImpactAddWuLiFangYuForTime) {}
};

struct SKImpactAddFaShuFangYuForTime : TimedRaiseImpact {
  SKImpactAddFaShuFangYuForTime()
      : TimedRaiseImpact(raisable::SpellDefence, SkillImpactType::SKImpactAddFaShuFangYuForTime) {}
};

}  // namespace qiluan
