#pragma once

#include <memory>
#include <vector>

#include "game/combat/skills/QLSkillBaseData.h"

namespace qiluan {

class SkillDeployerPar;

/// Picks the opponents that a cast hits. A skill's row names its class.
class IAttackSelectPar : public Object {
 public:
  /// The result is valid until the next selection.
  virtual const std::vector<Handle<Node>>& SelectTarget(const SkillDeployerPar& deployer, const Node& skillTF) = 0;
};

/// One thing that a cast does. A skill's row names the classes.
class IImpactEffectPar : public Object {
 public:
  /// `host` runs whatever outlasts the cast.
  virtual void ExecuteEffect(SkillDeployerPar& deployer, Component& host) = 0;
};

/// The behaviour of a skill object, a child of its fighter: it selects targets, runs the impacts and counts the
/// cooldown down. A derived class decides when the skill may fire.
class SkillDeployerPar : public Component {
 public:
  /// Starts over for a new owner. A bad class name is logged, and leaves the skill without a selector, or without the
  /// impacts from that name on.
  void Init(Ref<QLSkillBaseData> data, bool isCharacter);
  /// Casts, if the skill is ready. The fighter has checked its spirit.
  virtual void DeployerSkill() = 0;

  void CreateSelect();
  void CreateImpact();
  void CreateSkill();

  void CalculateTargets();
  /// Starts the cooldown and runs the impacts.
  void ImpactTargets();
  /// Forgets the targets, and which side they are of.
  void ReSetData();

  std::vector<Handle<Node>> GetAllPlayer() const;
  std::vector<Handle<Node>> GetAllEnemey() const;

  Ref<QLSkillBaseData> skillData;
  std::unique_ptr<IAttackSelectPar> attackSelect;
  std::vector<std::unique_ptr<IImpactEffectPar>> impactList;
  bool isPlayer = false;  ///< Whether the owner is a character.

  DESCRIBE(SkillDeployerPar, (Component), isPlayer)

 private:
  Routine RunCountDown();
};

}  // namespace qiluan
