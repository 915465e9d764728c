/*
 * Checks how a skill is built from its table row and cast. A test changes a Row, hands it to
 * Teach, which gives the caster a deployer for it, and calls DeployerSkill; the outcome is read
 * from the fighters' records, the floating texts and the logged errors. The later tests create
 * every skill of the real table and follow skill objects through their pool. Opponents that stay
 * active can be targeted by later casts, so tests with several cases have to mind who is still on
 * the field.
 */
#include "FrameWork/res/ObjectManager.h"
#include "game/combat/SkillTest.h"
#include "game/combat/skills/QLSkillDataManager.h"
#include "game/combat/skills/QLSkillObjManager.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Casting = SkillTest;

TEST_F(Casting, ImpactValuesKeepTheFirstOfATypeAndSkipBadPairs) {
  // A trailing semicolon does no harm, and a pair with three parts is dropped silently. In the
  // last case the value x and the key 1.5 cannot be read, which makes two complaints, yet the
  // sound pair after them is kept.
  const struct {
    const char* text;
    ImpactValues values;
    size_t complaints = 0;
  } cases[] = {
      {"0", {}},
      {"", {}},
      {"17001,1.5;17001,2", {{17001, 1.5f}}},
      {"17003,0.2;", {{17003, 0.2f}}},
      {"17003,0.2,9", {}},
      {"17001,x;1.5,2;17002,3", {{17002, 3}}, 2},
  };
  for (const auto& [text, values, complaints] : cases) {
    EXPECT_EQ(QLSkillBaseData(MakeRef<QLSkillData>(Row({}, text)), nullptr, EnemyTag).allImpactValueMap, values)
        << text;
    EXPECT_THAT(errors.Take(), SizeIs(complaints)) << text;
  }
}

TEST_F(Casting, SelectorsFindTheLivingInReach) {
  // AtRest is a mark for an opponent without any record, not a life value that a fighter would
  // have.
  constexpr int Dead = 0, AtRest = -1;
  struct Opponent {
    Vector3 position;
    int life = 1;
  };
  // The reach is 5: (3, 4, 0) lies exactly on it and counts. Expected numbers are indexes into the
  // opponents, in the order they were spawned.
  const struct {
    const char* what;
    bool group;
    std::optional<float> angle;
    std::vector<Opponent> opponents;
    std::vector<int> selected;
  } cases[] = {
      {"the reach includes its edge", true, {}, {{{3, 4, 0}}, {{0, 5.01f, 0}}, {{0, 0, 1}}}, {0, 2}},
      {"the nearest", false, {}, {{{3, 0, 0}}, {{0, 2, 0}}, {{4, 0, 0}}}, {1}},
      {"a tie", false, {}, {{{2, 0, 0}}, {{3, 0, 0}}, {{0, -2, 0}}}, {0, 2}},
      {"the dead end the scan", true, {}, {{{1, 0, 0}}, {{2, 0, 0}, Dead}, {{3, 0, 0}}}, {0}},
      {"but not from out of reach", false, {}, {{{9, 0, 0}, Dead}, {{3, 0, 0}}}, {1}},
      {"no record", false, {}, {{{1, 0, 0}, AtRest}, {{3, 0, 0}}}, {1}},
      {"a full sector", true, 360, {{{1, 0, 0}}, {{0, 0, -1}}, {{0, 0, 0}}, {{6, 0, 0}}}, {0, 1, 2}},
      {"half the angle to each side", true, 100, {{{1, 0, 1}}, {{-1, 0, 1}}, {{2, 0, 1}}}, {0, 1}},
      {"no angle", true, 0, {{{0, 0, 2}}, {{0.1f, 0, 2}}}, {0}},
  };
  const auto caster = Spawn(PlayerTag);
  for (const auto& [what, group, angle, opponents, selected] : cases) {
    std::vector<Handle<Node>> nodes;
    for (const auto& [position, life] : opponents) {
      const auto enemy = Spawn(EnemyTag, position);
      enemy->atr->ShengMingValue = life;
      if (life == AtRest) enemy->atr = nullptr;
      nodes.emplace_back(&enemy->GetNode());
    }
    QLSkillData row = Row({});
    row.AttackIsQunGong = group;
    if (angle) row.SkillXuanQuClassName = "SectorAttackSelector";
    row.AttackAngle = angle.value_or(0);
    const auto skill = Teach(caster, row);
    skill->CalculateTargets();
    // The second scan has to replace the first one's result; if it added to it, every target would
    // be listed twice.
    skill->CalculateTargets();

    std::vector<int> found;
    for (const auto& target : skill->skillData->attackTargetTFList) {
      found.push_back(static_cast<int>(std::ranges::find(nodes, target) - nodes.begin()));
    }
    EXPECT_EQ(found, selected) << what;
    // Fighters of this case would otherwise be in reach of the next one.
    for (const auto& node : nodes) node->SetActive(false);
  }
}

TEST_F(Casting, ACooldownLastsAWholeNumberOfSteps) {
  // Time is taken off in whole steps of LengQueJianGe, so the wait is rounded up: 1.2 seconds by
  // 0.5 take three steps, which are 1.5 seconds or 90 frames. A step longer than the cooldown is
  // still waited out in full.
  const struct {
    float cooldown, step;
    int frames;
  } cases[] = {{2, 0.5f, 120},
               {1.2f, 0.5f, 90},
               {0.5f, 2, 120},
               {0, 0.5f, 0},
               {0.3f, 0.1f, 24}};  // In floats, three steps leave a trace.
  const auto caster = Spawn(PlayerTag);
  // The enemy is hit in all cases and must outlive them, or the later casts would find no target.
  Spawn(EnemyTag)->atr->ShengMingValue = 1'000'000;
  for (const auto [cooldown, step, frames] : cases) {
    QLSkillData row = Row({"DamageHpOneImpact"});
    row.LengQueTime = cooldown;
    row.LengQueJianGe = step;
    const auto skill = Teach<QiluanZhangSkillDeployer>(caster, row);
    skill->DeployerSkill();
    int waited = 0;
    // Each round tries to cast before it looks. AllDamage stays at the 250 of the first hit until
    // a second one lands, and the limit of 200 ends the loop if none ever does.
    for (; skill->DeployerSkill(), skill->skillData->data->AllDamage == 250 && waited < 200; ++waited) Step();
    EXPECT_EQ(waited, frames) << cooldown << " by " << step;
  }
}

TEST_F(Casting, WithoutATargetNothingIsSpent) {
  const auto caster = Spawn(PlayerTag);
  const auto enemy = Spawn(EnemyTag, {6, 0, 0});
  QLSkillData row = Row({"ExpendSelfSPImpact"});
  row.LengQueTime = 9;
  row.LingLiSPValue = 30;
  const auto skill = Teach(caster, row);
  skill->DeployerSkill();
  EXPECT_EQ(caster->atr->LingLiValue, 100);
  EXPECT_THAT(Floating(), IsEmpty());

  // The first attempt must not have started the cooldown of 9 seconds, or this cast right after it
  // would fail.
  enemy->GetNode().SetLocalPosition({4, 0, 0});
  skill->DeployerSkill();
  EXPECT_EQ(caster->atr->LingLiValue, 70);
  EXPECT_THAT(Floating(), ElementsAre(HasSubstr("招")));
}

TEST_F(Casting, AOnceOnlySkillFiresOnceAndNeedsNoTarget) {
  // No opponent is spawned. An attack of 600 means that the effect came once upon the base of 300,
  // and 300 that it never came, either because PlayAllCount already shows a cast or because the
  // skill is an ordinary one.
  const struct {
    bool isPlayOne;
    int playAllCount, attack;
  } cases[] = {{true, 0, 600}, {true, 1, 300}, {false, 0, 300}};
  for (const auto [isPlayOne, playAllCount, attack] : cases) {
    const auto caster = Spawn(EnemyTag);
    QLSkillData row = Row({"SKImpactAddWuLiValue"}, "17004,1");
    row.IsPlayOne = isPlayOne;
    row.PlayAllCount = playAllCount;
    // A once-only skill ignores the cooldown that is still left.
    row.LengQueShengYuTime = 9;
    const auto skill = Teach<ShengMingShuSkillDeployer>(caster, row);
    skill->DeployerSkill();
    Run(1);
    skill->DeployerSkill();
    EXPECT_EQ(caster->atr->JiChuWuLiGongJiValue, attack) << isPlayOne << playAllCount;
  }
}

TEST_F(Casting, ABadClassNameIsLoggedAndEndsTheList) {
  // The first name belongs to no class. The second belongs to a class that is neither a selector
  // nor an impact, so it fails one step later and with other messages.
  const struct {
    const char *name, *selectorComplaint, *impactComplaint;
  } cases[] = {
      {"Nope", "选区反射对象type为null,反射对象命名:Nope", "选区反射对象typeImpact为null,射对象命名:Nope"},
      {"Text", "选区反射对象attackSelect为null,反射对象命名:Text", "选区反射对象impactEffect为null,射对象命名:Text"},
  };
  const auto caster = Spawn(PlayerTag);
  const auto enemy = Spawn(EnemyTag);
  for (const auto [name, selectorComplaint, impactComplaint] : cases) {
    QLSkillData row = Row({"DamageHpOneImpact", name, "DamageHpOneImpact"});
    row.SkillXuanQuClassName = name;
    const auto skill = Teach(caster, row);
    EXPECT_THAT(errors.Take(), ElementsAre(selectorComplaint, impactComplaint));
    // Only the impact before the bad name is kept; the sound one after it is not reached.
    EXPECT_THAT(skill->impactList, SizeIs(1));
    // Without a selector there are no targets, so the cast has to pass without harm, even though
    // one impact is left.
    skill->DeployerSkill();
    EXPECT_EQ(enemy->atr->ShengMingValue, 1000);
  }
}

TEST_F(Casting, EverySkillOfTheTableCanBeMadeAndEveryClassIsInUse) {
  const Handle<Node> owner = &Spawn(PlayerTag)->GetNode();
  std::set<std::string> classes;
  for (const QLSkillData& tableRow : QLSkillDataManager::Instance().Rows()) {
    // The skill gets a copy, so that Init and the pool work on a record other than the table's
    // own.
    const auto row = MakeRef<QLSkillData>(tableRow);
    const Handle<Node> skill = QLSkillObjManager::Instance().GetSkillPrefab(row, owner);
    SkillDeployerPar& deployer = *skill->GetComponent<SkillDeployerPar>();
    deployer.Init(MakeRef<QLSkillBaseData>(row, owner, EnemyTag), true);
    classes.insert({ClassName(typeid(deployer)), row->SkillXuanQuClassName});
    classes.insert(row->ImpactClassList.begin(), row->ImpactClassList.end());
    ObjectManager::Instance().ReleaseObject(skill);
  }
  // A new deployer, selector or impact class needs its count raised here and at least one row that
  // uses it.
  constexpr int Deployers = 3, Selectors = 2, Impacts = 13;
  EXPECT_THAT(classes, SizeIs(Deployers + Selectors + Impacts));
}

TEST_F(Casting, ThePoolKeeps21ObjectsAndReusesThemBySkill) {
  auto& pool = QLSkillObjManager::Instance();
  const auto take = [&](int skillId) {
    const Handle<Node> owner = &Spawn(PlayerTag, {1, 2, 0})->GetNode();
    const auto row = QLSkillDataManager::Instance().GetConfig(skillId);
    const Handle<Node> skill = pool.GetSkillPrefab(row, owner);
    skill->GetComponent<SkillDeployerPar>()->Init(MakeRef<QLSkillBaseData>(row, owner, EnemyTag), true);
    return skill;
  };
  const int clones = ObjectManager::Instance().CloneCount();
  // One object of skill 3001 and 21 of skill 3002 make 22, one more than the pool keeps.
  std::vector<Handle<Node>> skills{take(3001)};
  while (skills.size() < 22) skills.push_back(take(3002));
  skills[1]->GetComponent<SkillDeployerPar>()->skillData->data->LengQueShengYuTime = 5;
  for (const auto& skill : skills) pool.RecycleSkill(skill);
  Step();
  EXPECT_TRUE(skills[20]);
  // The last one recycled found the pool full and is gone after the step.
  EXPECT_FALSE(skills[21]);

  // The first recycled object of the same skill comes back, not skills[0], which belongs to 3001.
  // It must be active again, stand at its new parent and have lost the 5 seconds of cooldown set
  // above.
  EXPECT_EQ(take(3002), skills[1]);
  EXPECT_TRUE(skills[1]->IsActiveInHierarchy());
  EXPECT_EQ(skills[1]->Position(), skills[1]->Parent()->Position());
  EXPECT_EQ(skills[1]->GetComponent<SkillDeployerPar>()->skillData->data->LengQueShengYuTime, 0);

  pool.RecycleSkill(skills[1]);
  pool.Dispose();
  EXPECT_EQ(ObjectManager::Instance().CloneCount(), clones);
}

}  // namespace
}  // namespace qiluan
