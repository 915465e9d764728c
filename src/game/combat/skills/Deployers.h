#pragma once

#include "game/combat/skills/SkillDeployerPar.h"

namespace qiluan {

/// Casts whenever the cooldown is over and an opponent is in reach.
class JuLingZhangSkillDeployer : public SkillDeployerPar {
 public:
  void DeployerSkill() override;
  DESCRIBE(JuLingZhangSkillDeployer, (SkillDeployerPar))
};

/// The same rule under a second name.
class QiluanZhangSkillDeployer : public JuLingZhangSkillDeployer {
 public:
  DESCRIBE(QiluanZhangSkillDeployer, (JuLingZhangSkillDeployer))
};

/// Casts once in a fighter's life. It selects no targets, so its impacts are those that help the caster's side.
class ShengMingShuSkillDeployer : public SkillDeployerPar {
 public:
  void DeployerSkill() override;
  DESCRIBE(ShengMingShuSkillDeployer, (SkillDeployerPar))
};

}  // namespace qiluan
