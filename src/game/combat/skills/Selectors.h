#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "base/Singleton.h"
#include "game/combat/skills/SkillDeployerPar.h"

namespace qiluan {

/// Selects among the opponents in reach: all of them for a group skill, else those that tie for the nearest place.
/// They are scanned in the order of their creation, and a dead one in reach ends the scan.
class CircleAttackSelector : public IAttackSelectPar {
 public:
  const std::vector<Handle<Node>>& SelectTarget(const SkillDeployerPar& deployer, const Node& skillTF) override;
  DESCRIBE(CircleAttackSelector, ())

 private:
  virtual bool Faces(const QLSkillData& /*row*/, const Node& /*skillTF*/, Vector3 /*offset*/) const { return true; }

  void Scan(const QLSkillData& row, const Node& skillTF);
  void KeepNearest();

  std::vector<Handle<Node>> enemyTFs;            ///< The candidates.
  std::vector<Handle<Node>> enemyTFCanUsed;      ///< The result.
  OrderedMap<Handle<Node>, float> selectOneDic;  ///< A single-target skill's choice, with the distances.
};

/// Narrows the circle to the skill's angle around its forward axis.
class SectorAttackSelector : public CircleAttackSelector {
 public:
  DESCRIBE(SectorAttackSelector, (CircleAttackSelector))

 private:
  bool Faces(const QLSkillData& row, const Node& skillTF, Vector3 offset) const override;
};

/// Selector names for code that has no row to take them from.
struct AttackSelectConfig {
  static constexpr std::string_view sectorAtkSelectorName = "SectorAttackSelector";
};

/// Selectors by number, of which there are none: rows name theirs.
class AttactSelectTypeManager : public Singleton<AttactSelectTypeManager> {
 public:
  std::string GetClassSelectNameById(int /*id*/) const { return {}; }
};

}  // namespace qiluan
