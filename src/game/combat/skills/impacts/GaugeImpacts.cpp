/*
 * Spends the caster's spirit and refills a gauge for one fighter on the caster's side. Both
 * effects change nothing when the caster has no live record. A restore picks its target, takes a
 * share of that target's maximum, caps the new value and then shows the result.
 */
#include "game/combat/skills/impacts/GaugeImpacts.h"

#include "base/Numbers.h"
#include "game/combat/skills/QLSkillTool.h"
#include "game/combat/skills/SkillFeedback.h"

namespace qiluan {

void ExpendSelfSPImpact::ExecuteEffect(SkillDeployerPar& deployer, Component& /*host*/) {
  if (const auto caster = LiveRecordOf(deployer.skillData->owner)) {
    caster->LingLiValue = std::max(0, SaturatingSubtract(caster->LingLiValue, deployer.skillData->data->LingLiSPValue));
  }
}

void RestoreImpact::ExecuteEffect(SkillDeployerPar& deployer, Component& /*host*/) {
  const QLSkillBaseData& skill = *deployer.skillData;
  if (!LiveRecordOf(skill.owner)) return;
  const Handle<Node> target = Neediest(deployer.isPlayer ? deployer.GetAllPlayer() : deployer.GetAllEnemey());
  if (!target) return;
  // `Neediest` returns only a fighter whose live record it has just read, so this one is there to
  // dereference.
  CombatValues& record = *LiveRecordOf(target);
  const int maximum = record.*gauge_.maximum;
  const int amount = ShareOf(maximum, skill, gauge_.share);
  record.*gauge_.value = std::min(SaturatingAdd(record.*gauge_.value, amount), maximum);
  ShowHitEffect(skill, *skill.owner);
  FloatNumber(gauge_.caption, amount, ColorType::LvSe, *target);
}

Handle<Node> RestoreImpact::Neediest(const std::vector<Handle<Node>>& side) const {
  Handle<Node> neediest;
  int least = std::numeric_limits<int>::max();
  for (const Handle<Node>& fighter : side) {
    const auto record = LiveRecordOf(fighter);
    // An equal value is not skipped, so the later fighter wins: of 40, 25 and 25 the third is
    // taken.
    if (!record || *record.*gauge_.value > least) continue;
    least = *record.*gauge_.value;
    neediest = fighter;
  }
  return neediest;
}

}  // namespace qiluan
