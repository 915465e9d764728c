/*
 * Works out what a blow costs each selected target and applies it. The live records of both sides
 * are paired, their values sorted into attacker's and defender's, and the damage derived from them
 * is taken from the target's life and shown. One impact rolls for a miss and a critical blow and
 * scales the attack by the skill's value; the other just subtracts defence from attack.
 */
#include "game/combat/skills/impacts/DamageImpacts.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/combat/skills/QLSkillTool.h"
#include "game/combat/skills/SkillFeedback.h"

namespace qiluan {
namespace {

// The outcome is the first number in the text that `GetDamage` returns, and `FloatOutcome` picks
// the wording by it.
constexpr int Miss = -1;
constexpr int Hit = 0;
constexpr int Critical = 1;

/// The values of attacker and defender that meet in a blow.
struct Clash {
  int accuracy, dodge;
  int attack, defence;
  int criticalRate, rateResistance;
  int criticalDamage, damageResistance;
};

// `isDamagePlayer` means that the character is the one struck, so the enemy attacks. `isWuLi`
// picks the physical values on both sides, so a physical attack meets physical defence and
// resistances.
Clash ClashOf(bool isDamagePlayer, bool isWuLi, const CombatValues& character, const CombatValues& enemy) {
  const CombatValues& attacker = isDamagePlayer ? enemy : character;
  const CombatValues& defender = isDamagePlayer ? character : enemy;
  return {
      .accuracy = attacker.JingZongValue,
      .dodge = defender.ShanBiValue,
      .attack = isWuLi ? attacker.JiChuWuLiGongJiValue : attacker.JiChuFaShuGongJiValue,
      .defence = isWuLi ? defender.JiChuWuLiFangYuValue : defender.JiChuFaShuFangYuValue,
      .criticalRate = isWuLi ? attacker.WuLiBaoJiLvValue : attacker.FaShuBaoJiLvValue,
      .rateResistance = isWuLi ? defender.WuLiKangBaoJiLvValue : defender.FaShuKangBaoJiLvValue,
      .criticalDamage = isWuLi ? attacker.WuLiBaoJiShangHaiValue : attacker.FaShuBaoJiShangHaiValue,
      .damageResistance = isWuLi ? defender.WuBaoKangXingValue : defender.FaBaoKangXingValue,
  };
}

// An attack of 100 by 0.5 gives 200, and by 3 gives 33. A skill that lacks the value has a divisor
// of 0, for which the result is 0 instead of a division by zero.
int Divide(int value, float divisor) { return divisor == 0 ? 0 : TruncateToInt(static_cast<float>(value) / divisor); }

// Floored at 0, so that a defence above the attack doesn't add life.
int Penetration(int attack, int defence) { return std::max(0, SaturatingSubtract(attack, defence)); }

/// The records of the caster and of one target, by side.
struct Duel {
  // Sorted by side and not by role: the caster is `character` when a character casts and `enemy`
  // otherwise. Both need a live record, as the impacts dereference the two.
  Duel(const SkillDeployerPar& deployer, const Handle<Node>& target)
      : character(LiveRecordOf(deployer.isPlayer ? deployer.skillData->owner : target)),
        enemy(LiveRecordOf(deployer.isPlayer ? target : deployer.skillData->owner)) {}

  Ref<CombatValues> character;
  Ref<CombatValues> enemy;
};

/// Life may fall below 0; the target's state machine sees to its death.
void Wound(const QLSkillBaseData& skill, const Handle<Node>& target, int damage) {
  int& life = LiveRecordOf(target)->ShengMingValue;
  // A life of 30 less 50 becomes -20. Saturation keeps extreme values from wrapping round to a
  // large positive life.
  life = SaturatingSubtract(life, damage);
  ShowHurt(*target);
  // Overwritten for each target, so after a group skill it holds the last one's damage, while
  // `AllDamage` sums them all. Both count the full blow, including what exceeds the life that was
  // left.
  skill.data->NowDamage = damage;
  skill.data->AllDamage = SaturatingAdd(skill.data->AllDamage, damage);
  ShowHitEffect(skill, *target);
}

void FloatOutcome(int outcome, int damage, bool byCharacter, const Node& target) {
  // The given colour is for a character's blow; an enemy's takes `LanSe` whatever the outcome.
  const auto color = [&](ColorType ofCharacter) { return byCharacter ? ofCharacter : ColorType::LanSe; };
  if (outcome == Miss) {
    FloatText("Miss", color(ColorType::ZiSe), target, floating::Attack);
  } else if (outcome == Critical) {
    FloatNumber(byCharacter ? "暴击：" : "暴击:", damage, color(ColorType::HuangSe), target, floating::Attack);
  } else {
    FloatNumber("-", damage, color(ColorType::HongSe), target, floating::Attack);
  }
}

}  // namespace

// Handles physical and spell blows alike, by the row's `SkillIsWuLi`. Each target gets rolls of
// its own, so one cast may miss one target and strike another critically.
void SKImpactAddWuLiGongJiFanBei::ExecuteEffect(SkillDeployerPar& deployer, Component& /*host*/) {
  const QLSkillBaseData& skill = *deployer.skillData;
  for (const Handle<Node>& target : skill.attackTargetTFList) {
    const auto [character, enemy] = Duel(deployer, target);
    const std::string blow = GetDamage(!deployer.isPlayer, skill.data->SkillIsWuLi, *character, *enemy, skill);
    const auto fields = TrySplit<2>(blow, ';');
    // Ends the whole impact, so the targets after this one are left out.
    if (!fields) return LogError("damageValueStr is null");
    const auto [outcome, damage] = ParseInts(*fields);
    // A miss comes through here too, with a damage of 0: life stays the same, but `NowDamage`
    // becomes 0 and the hurt and hit effects are shown.
    Wound(skill, target, damage);
    FloatOutcome(outcome, damage, deployer.isPlayer, *target);
  }
}

std::string SKImpactAddWuLiGongJiFanBei::GetDamage(bool isDamagePlayer, bool isWuLi, const CombatValues& playAtr,
                                                   const CombatValues& enemyAtr, const QLSkillBaseData& skillData) {
  // A critical blow of 300 is written as "1;300" and a miss as "-1;0". The caller splits at the
  // semicolon, so the format has to match on both sides.
  const auto blow = [](int outcome, int damage) { return fmt::format("{};{}", outcome, damage); };
  const QLSkillTool& tool = QLSkillTool::Instance();
  const Clash clash = ClashOf(isDamagePlayer, isWuLi, playAtr, enemyAtr);
  // Rolled first, so a blow that misses has no critical roll.
  if (!tool.IsMingZhongSuccess(clash.accuracy, clash.dodge)) return blow(Miss, 0);

  const auto type =
      isWuLi ? SkillImpactType::SKImpactAddWuLiGongJiFanBei : SkillImpactType::SKImpactAddFaShuGongJiFanBei;
  const float divisor = tool.GetSkillImpactValue(skillData.allImpactValueMap, type);
  // The attack is scaled before the defence is taken off: 100 by a divisor of 0.5 is 200, less a
  // defence of 50 leaves 150. The other order would scale the defence as well.
  const int damage = Penetration(Divide(clash.attack, divisor), clash.defence);
  if (!tool.IsBaoJiSucess(clash.criticalRate, clash.rateResistance)) return blow(Hit, damage);

  const int percent = tool.GetBaoJiEndDamageBeiLv(clash.criticalDamage, clash.damageResistance);
  // Continuing with 150, a percentage of 50 gives 150 / 0.5 = 300. The least percentage, 10, makes
  // it tenfold, and one above 100 lowers the damage: 150 percent leaves 100.
  return blow(Critical, Divide(damage, static_cast<float>(percent) / 100));
}

// Has no rolls, so every target is struck. The number floats as the default kind,
// `floating::Value`, and not as `floating::Attack`.
void DamageHpOneImpact::ExecuteEffect(SkillDeployerPar& deployer, Component& /*host*/) {
  const QLSkillBaseData& skill = *deployer.skillData;
  for (const Handle<Node>& target : skill.attackTargetTFList) {
    const auto [character, enemy] = Duel(deployer, target);
    const int damage = GetDamage(!deployer.isPlayer, skill.data->SkillIsWuLi, *character, *enemy);
    Wound(skill, target, damage);
    FloatNumber("-", damage, deployer.isPlayer ? ColorType::HongSe : ColorType::ZiSe, *target);
  }
}

int DamageHpOneImpact::GetDamage(bool isDamagePlayer, bool isWuLi, const CombatValues& playAtr,
                                 const CombatValues& enemyAtr) {
  const Clash clash = ClashOf(isDamagePlayer, isWuLi, playAtr, enemyAtr);
  // The skill's impact values play no part: an attack of 80 against a defence of 50 costs 30, and
  // against 100 costs 0.
  return Penetration(clash.attack, clash.defence);
}

}  // namespace qiluan
