/*
 * Finds a skill's targets in three steps: collect the nodes that carry the opposing tags, scan
 * them for reach, direction and life, and reduce a single-target choice to the nearest. The lists
 * are members that each selection clears and fills anew, so the returned reference shows the
 * latest result only. The sector differs from the circle just in its test of direction.
 */
#include "game/combat/skills/Selectors.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "game/combat/skills/QLSkillTool.h"

namespace qiluan {
namespace {

/// From 0 to 180; 0 when either has no length.
float DegreesBetween(Vector3 a, Vector3 b) {
  // Needs no unit vectors, as both arguments of `atan2` grow with the same lengths. The cap
  // removes rounding above 180.
  return std::min(glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))), 180.0f);
}

}  // namespace

const std::vector<Handle<Node>>& CircleAttackSelector::SelectTarget(const SkillDeployerPar& deployer,
                                                                    const Node& skillTF) {
  enemyTFs.clear();
  enemyTFCanUsed.clear();
  selectOneDic.clear();
  for (const std::string& tag : deployer.skillData->attackTagStrList) {
    std::ranges::move(Engine::Current().GetScene().FindWithTag(tag), std::back_inserter(enemyTFs));
  }
  Scan(*deployer.skillData->data, skillTF);
  KeepNearest();
  return enemyTFCanUsed;
}

void CircleAttackSelector::Scan(const QLSkillData& row, const Node& skillTF) {
  const Vector3 origin = skillTF.Position();
  for (const Handle<Node>& candidate : enemyTFs) {
    const Vector3 position = candidate->Position();
    const float distance = glm::distance(origin, position);
    // Distance and direction come before the record, so a fighter out of reach has no influence on
    // the scan, alive or dead.
    if (distance > row.AttackDistance || !Faces(row, skillTF, position - origin)) continue;
    const Ref<CombatValues> record = LiveRecordOf(candidate);
    if (!record) continue;
    if (record->ShengMingValue <= 0) return;
    if (row.AttackIsQunGong) {
      enemyTFCanUsed.push_back(candidate);
    } else {
      // The map keeps one entry for a candidate that turns up under two tags.
      selectOneDic.try_emplace(candidate, distance);
    }
  }
}

void CircleAttackSelector::KeepNearest() {
  float nearest = std::numeric_limits<float>::infinity();
  for (const auto& [candidate, distance] : selectOneDic) nearest = std::min(nearest, distance);
  for (const auto& [candidate, distance] : selectOneDic) {
    // Exact comparison is right here, since `nearest` is a copy of one of these distances. A group
    // skill leaves the map empty, and nothing is added.
    if (distance == nearest) enemyTFCanUsed.push_back(candidate);
  }
}

bool SectorAttackSelector::Faces(const QLSkillData& row, const Node& skillTF, Vector3 offset) const {
  // With an `AttackAngle` of 90, an opponent 40 degrees off the axis is in and one at 50 is out.
  // One at the caster's own position counts as 0 degrees off.
  return DegreesBetween(skillTF.Forward(), offset) <= row.AttackAngle * 0.5f;
}

}  // namespace qiluan
