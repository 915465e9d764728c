/*
 * Raises one of the caster's values by a share of a base, either for good or for some seconds.
 * Both ways go through `RaiseFrom` and differ in the base: a lasting raise starts from the current
 * value, a timed one from the value before the first waiting cast.
 */
#include "game/combat/skills/impacts/RaiseImpacts.h"

#include "base/Numbers.h"
#include "game/combat/skills/QLSkillTool.h"
#include "game/combat/skills/SkillFeedback.h"

namespace qiluan {
namespace {

/// Sets the caster's value to `base` and the skill's share of it.
void RaiseFrom(int base, const Raisable& raised, CombatValues& caster, const SkillDeployerPar& deployer) {
  // The owner is dereferenced below, so callers look up its live record first.
  const QLSkillBaseData& skill = *deployer.skillData;
  const int amount = ShareOf(base, skill, raised.share);
  caster.*raised.value = SaturatingAdd(base, amount);
  ShowHitEffect(skill, *skill.owner);
  if (deployer.isPlayer) FloatNumber(raised.caption, amount, ColorType::LvSe, *skill.owner);
}

}  // namespace

void RaiseImpact::ExecuteEffect(SkillDeployerPar& deployer, Component& /*host*/) {
  if (const auto caster = LiveRecordOf(deployer.skillData->owner)) {
    RaiseFrom(*caster.*raised_.value, raised_, *caster, deployer);
  }
}

void SKImpactAddShengMingShangXian::ExecuteEffect(SkillDeployerPar& deployer, Component& host) {
  RaiseImpact::ExecuteEffect(deployer, host);
  if (const auto caster = LiveRecordOf(deployer.skillData->owner)) caster->ShengMingValue = caster->ShengMingMaxValue;
}

Routine TimedRaiseImpact::StartImpact(Handle<SkillDeployerPar> deployer) {
  const Ref<QLSkillBaseData> skill = deployer->skillData;
  const Ref<CombatValues> caster = LiveRecordOf(skill->owner);
  if (!caster) co_return;
  int& value = *caster.*raised_.value;
  // Only the first waiting cast stores the base. If 100 is raised by 20, a second cast starts from
  // 100 again and gives 120, not 140 or more.
  if (waitingCasts_++ == 0) oldValue = value;
  RaiseFrom(oldValue, raised_, *caster, *deployer);
  vatIime = QLSkillTool::Instance().GetSkillImpactValue(skill->allImpactValueMap, duration_);
  co_await Seconds(vatIime);
  // Each cast waits out its own time, and only the last to finish puts the value back.
  if (--waitingCasts_ == 0) value = oldValue;
}

}  // namespace qiluan
