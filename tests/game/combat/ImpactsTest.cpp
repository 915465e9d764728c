/*
 * Checks the chances of hitting and critting, the damage formula, and what each impact does to the
 * fighters' records. Most tests spawn dummies with known values, teach one a skill whose row names
 * the impacts and their numbers, and call ImpactTargets without waiting for a cast. The outcome is
 * read from the records and from the texts floating over the field. Those texts outlive a case, so
 * the loops run three seconds before the next one.
 */
#include <climits>

#include "FrameWork/ui/ColorTools.h"
#include "game/combat/SkillTest.h"
#include "game/combat/skills/QLSkillTool.h"
#include "game/combat/skills/impacts/DamageImpacts.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ColorType;

using Impacts = SkillTest;

// The caption and the number are wrapped in colour tags separately, so one tag around both would
// not match.
std::string Caption(std::string_view caption, int number, ColorType color) {
  return ColorTools::GetColorMsg(caption, color) + ColorTools::GetColorMsg(std::to_string(number), color);
}

TEST_F(Impacts, RollsHaveTheirChances) {
  constexpr int Rolls = 200'000;
  const auto expectChance = [](double chance, auto roll) {
    int count = 0;
    for (int i = 0; i < Rolls; ++i) count += roll();
    // The tolerance is four standard deviations: for 0.9 that is 180000 give or take about 537.
    // For a chance of 0 or 1 it is zero, so a single wrong roll fails.
    EXPECT_NEAR(count, Rolls * chance, 4 * std::sqrt(Rolls * chance * (1 - chance)));
  };
  struct Case {
    int value, counter;
    double chance;
  };
  const QLSkillTool& tool = QLSkillTool::Instance();
  // Each point of dodge above accuracy costs a thousandth: 600 against 500 leaves 0.9. A gap over
  // 1000 or a negative accuracy makes the hit certain instead. With INT_MIN the gap does not even
  // fit an int.
  for (const Case hit : std::initializer_list<Case>{
           {500, 600, 0.9}, {0, 1, 0.999}, {0, 1000, 0}, {600, 500, 1}, {0, 1001, 1}, {-1, 900, 1}, {INT_MIN, 9, 1}}) {
    SCOPED_TRACE(testing::Message() << "accuracy " << hit.value << ", dodge " << hit.counter);
    expectChance(hit.chance, [&] { return tool.IsMingZhongSuccess(hit.value, hit.counter); });
  }
  // Here a point is a hundredth, and values out of range mean no critical hit: 101 against 0 gives
  // 0, and so does a resistance of -1.
  for (const Case critical :
       std::initializer_list<Case>{{50, 20, 0.3}, {1, 0, 0.01}, {100, 0, 1}, {30, 50, 0}, {101, 0, 0}, {50, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << "rate " << critical.value << ", resistance " << critical.counter);
    expectChance(critical.chance, [&] { return tool.IsBaoJiSucess(critical.value, critical.counter); });
  }
}

// The attack is divided, then the defence is taken off: 1000 / 0.5 - 300 = 1700. A critical hit
// divides again, by its damage value less the target's 5 as a percentage: 55 gives 1700 / 0.5 =
// 3400, 205 gives 1700 / 2 = 850. Results stay between 0 and INT_MAX, and a divisor of 0 gives 0.
TEST_F(Impacts, DamageDividesIn32BitFloats) {
  constexpr int NoCrit = INT_MIN;
  const struct {
    int attack;
    float divisor;
    int defence, criticalDamage;
    const char* blow;
  } cases[] = {
      {1000, 0.5f, 300, NoCrit, "0;1700"},      {1000, 0.5f, 300, 55, "1;3400"}, {1000, 0.5f, 300, 205, "1;850"},
      {1000, 0.5f, 300, 5, "1;17000"},  // The divisor is at least 10%. In doubles this would be 16999.
      {100, 0.8f, 0, NoCrit, "0;125"},  // And this 124.
      {16'777'217, 1, 0, NoCrit, "0;16777216"}, {100, 1, 101, 55, "1;0"},        {100, 0, 0, NoCrit, "0;0"},
      {INT_MAX, 0.5f, -1, 55, "1;2147483647"},
  };
  for (const auto [attack, divisor, defence, criticalDamage, blow] : cases) {
    const int rate = criticalDamage == NoCrit ? 0 : 100;
    const CombatValues sword{
        .JiChuWuLiGongJiValue = attack, .WuLiBaoJiLvValue = rate, .WuLiBaoJiShangHaiValue = criticalDamage};
    // The resistance of 100 is for the other kind of attack. Were it used by mistake, it would
    // cancel the rate of 100 and no blow would be critical.
    const CombatValues armour{.JiChuWuLiFangYuValue = defence, .FaShuKangBaoJiLvValue = 100, .WuBaoKangXingValue = 5};
    const CombatValues spell{
        .JiChuFaShuGongJiValue = attack, .FaShuBaoJiLvValue = rate, .FaShuBaoJiShangHaiValue = criticalDamage};
    const CombatValues ward{.JiChuFaShuFangYuValue = defence, .WuLiKangBaoJiLvValue = 100, .FaBaoKangXingValue = 5};
    QLSkillBaseData skill;
    skill.allImpactValueMap = {{17001, divisor}, {17002, 7}};
    EXPECT_EQ(SKImpactAddWuLiGongJiFanBei::GetDamage(false, true, sword, armour, skill), blow);
    skill.allImpactValueMap = {{17001, 7}, {17002, divisor}};
    EXPECT_EQ(SKImpactAddFaShuGongJiFanBei::GetDamage(true, false, ward, spell, skill), blow);
  }
}

// A rolled blow deals 300 / 0.5 - 50 = 550, doubled by a critical value of 50; a miss comes before
// any critical hit. The plain impact deals 300 - 50 and ignores divisor, dodge and critical rate.
// Life is not stopped at 0: 1100 damage leaves -100.
TEST_F(Impacts, ABlowWoundsAndIsShownInItsSidesColour) {
  constexpr auto Rolled = "SKImpactAddFaShuGongJiFanBei", Plain = "DamageHpOneImpact";
  const struct {
    const char* impact;
    bool byCharacter;
    int criticalRate, dodge, damage;
    std::string text;
  } cases[] = {
      {Rolled, true, 0, 0, 550, Caption("-", 550, HongSe)},  // The row is physical, whatever the class is called.
      {Rolled, false, 0, 0, 550, Caption("-", 550, LanSe)},
      {Rolled, true, 100, 0, 1100, Caption("暴击：", 1100, HuangSe)},
      {Rolled, false, 100, 0, 1100, Caption("暴击:", 1100, LanSe)},
      {Rolled, true, 100, 1000, 0, ColorTools::GetColorMsg("Miss", ZiSe)},
      {Rolled, false, 100, 1000, 0, ColorTools::GetColorMsg("Miss", LanSe)},
      {Plain, true, 100, 1000, 250, Caption("-", 250, HongSe)},
      {Plain, false, 100, 1000, 250, Caption("-", 250, ZiSe)},
  };
  for (const auto& [impact, byCharacter, criticalRate, dodge, damage, text] : cases) {
    const auto caster = Spawn(byCharacter ? PlayerTag : EnemyTag);
    const auto target = Spawn(caster->OpposingTag());
    caster->atr->WuLiBaoJiLvValue = criticalRate;
    caster->atr->WuLiBaoJiShangHaiValue = 50;
    target->atr->ShanBiValue = dodge;
    target->atr->JiChuWuLiGongJiValue = 0;
    QLSkillData row = Row({impact}, "17001,0.5;17002,9");
    // Starting from 7 shows that NowDamage is overwritten, even by a miss, while AllDamage adds
    // up.
    row.NowDamage = row.AllDamage = 7;
    const auto skill = Teach(caster, row);
    skill->skillData->attackTargetTFList = {&target->GetNode()};
    skill->ImpactTargets();

    EXPECT_EQ(target->atr->ShengMingValue, 1000 - damage) << text;
    EXPECT_EQ(skill->skillData->data->NowDamage, damage) << text;
    EXPECT_EQ(skill->skillData->data->AllDamage, 7 + damage) << text;
    EXPECT_THAT(Floating(), ElementsAre(text));
    Run(3);
  }
}

// The second raise builds on the first and drops fractions: 200 + 50 = 250, then 62.5 counts as
// 62, giving 312. Only the character's raise floats a text, and only raising the maximum life also
// fills life up.
TEST_F(Impacts, RaisesCompoundAndSaturate) {
  const struct {
    const char* impact;
    int CombatValues::*value;
    const char* caption;
    int firstRaise, afterTwo;
  } cases[] = {
      {"SKImpactAddShengMingShangXian", &CombatValues::ShengMingMaxValue, "增加生命上限:+", 100, 1210},
      {"SKImpactAddWuLiValue", &CombatValues::JiChuWuLiGongJiValue, "增加物理攻击力:+", 210, 867},
      {"SKImpactAddFaShuValue", &CombatValues::JiChuFaShuGongJiValue, "增加法术攻击力:+", 50, 312},
      {"SKImpactAddWuLiFangYu", &CombatValues::JiChuWuLiFangYuValue, "增加物理防御值:+", 25, 112},
      {"SKImpactAddFaShuFangYu", &CombatValues::JiChuFaShuFangYuValue, "增加法术防御:+", 2'000'000'000, INT_MAX},
  };
  for (const auto [impact, value, caption, firstRaise, afterTwo] : cases) {
    const QLSkillData row = Row({impact}, "17003,0.1;17004,0.7;17005,0.25;17006,0.5;17007,100000000");
    const auto character = Spawn(PlayerTag), enemy = Spawn(EnemyTag);
    enemy->atr->ShengMingValue = 1;
    Teach(character, row)->ImpactTargets();
    Teach(enemy, row)->ImpactTargets();
    Teach(enemy, row)->ImpactTargets();
    EXPECT_EQ(*enemy->atr.*value, afterTwo) << impact;
    EXPECT_EQ(enemy->atr->ShengMingValue, value == &CombatValues::ShengMingMaxValue ? afterTwo : 1) << impact;
    EXPECT_THAT(Floating(), ElementsAre(Caption(caption, firstRaise, LvSe)));
    Run(3);
  }
}

// The first defence is doubled for 5 seconds, the second raised by half for 1. Recast at 3
// seconds, the first stays at 100 instead of doubling again, and its end moves from 5 to 8: still
// raised at 7.9, back to 50 at 8.1.
TEST_F(Impacts, RecastingATimedRaiseOnlyProlongsIt) {
  const auto caster = Spawn(PlayerTag);
  const auto skill = Teach(caster, Row({"SKImpactAddWuLiFangYuForTime", "SKImpactAddFaShuFangYuForTime"},
                                       "17006,1;17007,0.5;17008,5;17009,1"));
  const auto defencesAfter = [&](double seconds) {
    Run(seconds);
    return std::pair(caster->atr->JiChuWuLiFangYuValue, caster->atr->JiChuFaShuFangYuValue);
  };
  skill->ImpactTargets();
  EXPECT_EQ(defencesAfter(0.9), std::pair(100, 30));
  EXPECT_EQ(defencesAfter(2.1), std::pair(100, 20));
  skill->ImpactTargets();
  EXPECT_EQ(defencesAfter(0.1), std::pair(100, 30));
  EXPECT_EQ(defencesAfter(4.8), std::pair(100, 20));
  EXPECT_EQ(defencesAfter(0.2), std::pair(50, 20));
}

// Need goes by life itself, not by its share of the maximum, and a tie goes to the later fighter,
// even 99 units away. It gains a quarter of its 2000. Impacts run in list order: spirit falls by
// 30 to 70, then gains 50 and stops at 100, though the text still says 50.
TEST_F(Impacts, RestoringGoesToTheLastOfTheNeediestOnTheCastersSide) {
  const auto caster = Spawn(EnemyTag), first = Spawn(EnemyTag), last = Spawn(EnemyTag, {99, 0, 0});
  Spawn(EnemyTag)->atr = nullptr;
  Spawn(PlayerTag)->atr->ShengMingValue = -99;
  first->atr->ShengMingValue = last->atr->ShengMingValue = -5;
  last->atr->ShengMingMaxValue = 2000;
  QLSkillData row =
      Row({"ExpendSelfSPImpact", "SKImpactAddXueLiangForOtherPlayer", "SkImpactAddLingLi"}, "17010,0.25;17011,0.5");
  row.LingLiSPValue = 30;
  Teach(caster, row)->ImpactTargets();
  EXPECT_EQ(first->atr->ShengMingValue, -5);
  EXPECT_EQ(last->atr->ShengMingValue, 495);
  EXPECT_EQ(caster->atr->LingLiValue, 100);
  EXPECT_THAT(Floating(), ElementsAre(Caption("恢复生命值:+", 500, LvSe), Caption("恢复灵力:+", 50, LvSe)));

  row.LingLiSPValue = 130;
  Teach(caster, row)->ImpactTargets();
  EXPECT_EQ(caster->atr->LingLiValue, 50) << "spending stops at 0";
}

TEST_F(Impacts, ACasterWithoutARecordDoesNothing) {
  const auto caster = Spawn(PlayerTag);
  // This one has a record and could be healed, so the silence comes from the caster's missing one.
  Spawn(PlayerTag);
  caster->atr = nullptr;
  Teach(caster, Row({"ExpendSelfSPImpact", "SKImpactAddShengMingShangXian", "SKImpactAddWuLiFangYuForTime",
                     "SKImpactAddXueLiangForOtherPlayer"}))
      ->ImpactTargets();
  EXPECT_THAT(Floating(), IsEmpty());
}

}  // namespace
}  // namespace qiluan
