/*
 * Decides when a skill fires: one rule waits for the cooldown and for a target in reach, the other
 * fires a single time; both leave the effects to `ImpactTargets`.
 */
#include "game/combat/skills/Deployers.h"

#include "game/combat/skills/SkillFeedback.h"

namespace qiluan {

void JuLingZhangSkillDeployer::DeployerSkill() {
  if (skillData->data->LengQueShengYuTime > 0) return;
  CalculateTargets();
  if (skillData->attackTargetTFList.empty()) return;
  ImpactTargets();
  if (isPlayer) ShowSkillName(*skillData);
}

void ShengMingShuSkillDeployer::DeployerSkill() {
  QLSkillData& row = *skillData->data;
  if (!row.IsPlayOne || row.PlayAllCount > 0) return;
  ++row.PlayAllCount;
  ImpactTargets();
  if (isPlayer) ShowSkillName(*skillData);
}

}  // namespace qiluan
