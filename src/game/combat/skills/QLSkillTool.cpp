/*
 * Holds the arithmetic that impacts and selectors share: rolls for dodging and for critical blows,
 * lookups of impact values and access to a fighter's live record. Both rolls go through one helper
 * and differ in scale and in which side's value comes first.
 */
#include "game/combat/skills/QLSkillTool.h"

#include "base/Numbers.h"
#include "engine/Engine.h"
#include "game/combat/fighters/Fighter.h"

namespace qiluan {
namespace {

constexpr int DodgeScale = 1000;
constexpr int CriticalScale = 100;
constexpr int LeastCriticalDivisor = 10;

/// True with a chance of `value` less `counter` in `scale`. Values off the scale give false, without a draw.
bool Prevails(int value, int counter, int scale) {
  // A dodge of 300 against an accuracy of 100 leaves 200, so 200 of the 1000 equally likely draws
  // succeed. Equal values fail at `counter < value`.
  return 0 <= counter && counter < value && value <= scale && RandomRange(1, scale + 1) <= value - counter;
}

}  // namespace

bool QLSkillTool::IsMingZhongSuccess(int jingZhongValue, int shanBiValue) const {
  return !Prevails(shanBiValue, jingZhongValue, DodgeScale);
}

bool QLSkillTool::IsBaoJiSucess(int baoJiJiLvValue, int kangBaoJiLvValue) const {
  return Prevails(baoJiJiLvValue, kangBaoJiLvValue, CriticalScale);
}

int QLSkillTool::GetBaoJiEndDamageBeiLv(int baoJiShangHaiLv, int kangBaoJiShangHaiLv) const {
  // 150 against 100 gives 50, while 20 against 30 gives 10 and not -10. Damage is divided by the
  // result, so it has to stay above 0.
  return std::max(SaturatingSubtract(baoJiShangHaiLv, kangBaoJiShangHaiLv), LeastCriticalDivisor);
}

float QLSkillTool::GetSkillImpactValue(const ImpactValues& values, SkillImpactType typeM) const {
  return ValueOr(values, static_cast<int>(typeM));
}

int ShareOf(int whole, const QLSkillBaseData& skill, SkillImpactType type) {
  const float share = QLSkillTool::Instance().GetSkillImpactValue(skill.allImpactValueMap, type);
  // A share of 0.15 of 333 is 49.95 and gives 49.
  return TruncateToInt(share * static_cast<float>(whole));
}

Ref<CombatValues> LiveRecordOf(const Handle<Node>& fighter) {
  const Fighter* behaviour = fighter ? fighter->FindComponent<Fighter>() : nullptr;
  return behaviour ? behaviour->atr : nullptr;
}

}  // namespace qiluan
