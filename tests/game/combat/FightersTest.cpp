/*
 * Puts fighters made by the real factory on an emptied battlefield and checks how they change
 * state, find targets, cast, show their bars and use their records. The helpers pass node handles
 * around, from which the machine and the fighter are looked up when needed. Some tests call Reason
 * on a state directly to judge a single decision, while others run fixed steps or seconds of game
 * time. Nodes are reused after ClearAll, so the loops over cases clear the field after each one.
 */
#include "engine/ui/Image.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/QLUserChanChuManager.h"
#include "game/combat/enemies/QLEenemyAtrCongfigManager.h"
#include "game/combat/fighters/PlayerFightObj.h"
#include "game/combat/overlay/UIFightCom.h"
#include "game/combat/skills/SkillDeployerPar.h"
#include "game/combat/states/FSMBase.h"
#include "game/combat/states/States.h"
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = FSMStateType;

constexpr int Partner = 1009;
constexpr int WeakestEnemy = 4001;
constexpr Vector3 Home{0, 1.24f, 0};

/// Notes when it is asked to cast.
struct RecordingDeployer : SkillDeployerPar {
  void DeployerSkill() override { casts.push_back(Engine::Current().FrameCount()); }
  std::vector<int64_t> casts;
};

/// An empty battlefield, on which a test places fighters of its own.
class Fighters : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    EnterGame();
    // EnterGame brings a line-up of its own. It has to go, or its fighters would be found as
    // targets and counted as leftovers.
    QLMoLingZhanChangManager::Instance().Dispose();
  }
  void TearDown() override {
    ClearField();
    ClientTest::TearDown();
  }

  static void ClearField() {
    for (const auto& fighter : Root().gameObjRoot->GetComponentsInChildren<Fighter>()) fighter->ClearAll();
  }
  static QLFightCreateObjManager& Factory() { return QLFightCreateObjManager::Instance(); }
  static void SetMode(QLChanChuState mode) { QLUserChanChuManager::Instance().SetState(mode); }
  static void FixedStep() { Engine::Current().Step(Engine::FixedStep); }
  static FSMBase& Machine(const Handle<Node>& node) { return *node->GetComponent<FSMBase>(); }
  static Fighter& FighterOf(const Handle<Node>& node) { return *node->GetComponent<Fighter>(); }
  static State StateOf(const Handle<Node>& node) { return Machine(node).currentState->StateType; }

  // The factory places a character 6 units below the position it is given, and the added 6 cancels
  // that. Character({4, 0, 0}) thus stands at y 0.
  static Handle<Node> Character(Vector3 position) {
    return Factory().CreatePlayer(Root().gameObjRoot, Root().ui1TF, position + Vector3(0, 6, 0), Vector3(1), PlayerId);
  }
  static Handle<Node> Enemy(Vector3 position, int id = WeakestEnemy) {
    return Factory().CreateEnemy(Root().gameObjRoot, Root().ui1TF, position, Vector3(1), id, 3, 2, 1);
  }
  static Handle<Node> Frozen(Handle<Node> node) {
    Machine(node).isCanRuning = false;
    return node;
  }
};

// Each row lets one state decide once. Many rows sit on either side of a limit: a character sees a
// target at 12 but not at 12.01, gives up beyond 10 from home, and keeps returning until it is
// within 5. The enemies are not held back like this: one sees a target 500 away, another attacks
// at 50 from home. Where several triggers hold, the row fixes which is tried first; the fighter's
// own death beats the others.
TEST_F(Fighters, EachStateFollowsItsFirstTriggerThatHolds) {
  constexpr float None = -1;
  const struct {
    bool isCharacter;
    State from;
    float fromHome, toTarget;
    bool isDead, isTargetDead;
    State to;
  } cases[] = {
      {true, State::Idle, 0, 12, false, false, State::MoveToTarget},
      {true, State::Idle, 0, 12.01f, false, false, State::Idle},
      {true, State::Idle, 0, 1, true, false, State::Dead},
      {true, State::MoveToTarget, 0, 2, false, false, State::Fight},
      {true, State::MoveToTarget, 10, 30, false, false, State::MoveToTarget},
      {true, State::MoveToTarget, 10.01f, 1, false, false, State::LostLocalPosToLong},
      {true, State::MoveToTarget, 0, None, false, false, State::Idle},
      {true, State::MoveToTarget, 11, 1, true, false, State::Dead},
      {true, State::Fight, 0, 2, false, false, State::Fight},
      {true, State::Fight, 0, 2.01f, false, true, State::MoveToTarget},
      {true, State::Fight, 0, 2, false, true, State::Idle},
      {true, State::Fight, 10.01f, 3, false, false, State::LostLocalPosToLong},
      {true, State::Fight, 0, 1, true, false, State::Dead},
      {true, State::LostLocalPosToLong, 5.01f, 1, false, false, State::LostLocalPosToLong},
      {true, State::LostLocalPosToLong, 5, 1, false, false, State::Idle},
      {true, State::LostLocalPosToLong, 5, 1, true, false, State::Dead},
      {false, State::Idle, 0, 500, false, false, State::MoveToTarget},
      {false, State::Idle, 0, None, false, false, State::Idle},
      {false, State::Idle, 0, 1, true, false, State::Dead},
      {false, State::MoveToTarget, 50, 2, false, false, State::Fight},
      {false, State::MoveToTarget, 0, 3, false, true, State::Idle},
      {false, State::MoveToTarget, 0, 1, true, false, State::Dead},
      {false, State::Fight, 0, 2.01f, false, false, State::MoveToTarget},
      {false, State::Fight, 0, None, false, false, State::Idle},
      {false, State::Fight, 0, 1, true, false, State::Dead},
  };
  for (int row = 0; const auto& c : cases) {
    const Handle<Node> self = c.isCharacter ? Character({}) : Enemy({});
    self->SetLocalPosition(Home + Vector3(c.fromHome, 0, 0));
    FSMBase& machine = Machine(self);
    machine.fightDistance = 2;
    // Cleared by hand, so that a row with None has no target whatever the machine held before.
    machine.currentTargetTF = nullptr;
    if (c.toTarget != None) {
      const Handle<Node> target = machine.currentTargetTF = c.isCharacter ? Enemy({}) : Character({});
      // The target stands further out on the same axis, so its distance from the fighter is
      // toTarget: with 10 and 30 it is at 40.
      target->SetLocalPosition(Home + Vector3(c.fromHome + c.toTarget, 0, 0));
      if (c.isTargetDead) FighterOf(target).atr->ShengMingValue = 0;
    }
    machine.ChangeActiveState(c.from);
    if (c.isDead) FighterOf(self).atr->ShengMingValue = 0;

    // Without a step nobody moves, so the distances still hold. With a dead target at 2.01 the
    // distance is tried before the death and leads to MoveToTarget; at 2 the same death leads to
    // Idle.
    machine.currentState->Reason(machine);

    EXPECT_EQ(StateOf(self), c.to) << "row " << row;
    EXPECT_EQ(self->IsActiveSelf(), c.to != State::Dead) << "row " << row;
    ClearField();
    ++row;
  }
}

TEST_F(Fighters, SightDependsOnTheMode) {
  const struct {
    QLChanChuState mode;
    float sight;
  } cases[] = {{QLChanChuState::MoLing, 12}, {QLChanChuState::MiJing, 10}, {QLChanChuState::TaiGu, 7}};
  for (const auto [mode, sight] : cases) {
    SetMode(mode);
    FSMBase& machine = Machine(Character({}));
    const Handle<Node> enemy = Enemy({sight + 0.01f, 0, 0});
    // This call must leave the machine in Idle, because the second one needs the same state to
    // look again.
    machine.currentState->Reason(machine);
    EXPECT_EQ(machine.currentState->StateType, State::Idle) << sight;
    enemy->SetLocalPosition({sight, 0, 0});
    machine.currentState->Reason(machine);
    EXPECT_EQ(machine.currentTargetTF, enemy) << sight;
    ClearField();
  }
}

// The share of the way covered tells which state moved the character: a tenth of the way home when
// idle, a hundredth of the way to a target, 6% of the way home after straying too far.
TEST_F(Fighters, AStateThatWasJustEnteredTakesTheSameStep) {
  const Handle<Node> character = Character({4, 0, 0});
  FixedStep();
  EXPECT_EQ(character->LocalPosition(), Vector3(4 + -4 * 0.1f, 1.24f * 0.1f, 0));

  character->SetLocalPosition({0, 0, 0});
  // At 11 the enemy is within sight, and frozen it stays there. The step gives 11 * 0.01 = 0.11;
  // had Idle still acted, y would be 0.124.
  Frozen(Enemy({0, 11, 0}));
  FixedStep();
  EXPECT_EQ(character->LocalPosition(), Vector3(0, 11 * 0.01f, 0));

  character->SetLocalPosition(Home + Vector3(20, 0, 0));
  FixedStep();
  EXPECT_EQ(character->LocalPosition(), Home + Vector3(20 + -20 * 0.06f, 0, 0));
}

// The scan follows the order of creation and examines an enemy only if it is nearer than the best
// so far. If that one is dead, the scan ends with the best found before it; one without a record
// is skipped.
TEST_F(Fighters, TheScanTakesTheFirstOfTheNearestAndEndsAtADeadOne) {
  const FSMBase& machine = Machine(Character({}));
  const Handle<Node> far = Enemy({5, 0, 0}), near = Enemy({0, 3, 0}), tied = Enemy({3, 0, 0}), last = Enemy({4, 0, 0});
  EXPECT_EQ(machine.GetTargetByTag(EnemyTag), near);

  FighterOf(tied).atr->ShengMingValue = 0;
  last->SetLocalPosition({1, 0, 0});
  EXPECT_EQ(machine.GetTargetByTag(EnemyTag), last) << "one at a distance already met is not looked at";
  // The scan takes far at 5, meets near at 3, finds it dead and stops. It does not reach last,
  // which is alive at 1.
  FighterOf(near).atr->ShengMingValue = 0;
  EXPECT_EQ(machine.GetTargetByTag(EnemyTag), far);
  FighterOf(far).atr->ShengMingValue = 0;
  EXPECT_FALSE(machine.GetTargetByTag(EnemyTag));
  FighterOf(far).atr = FighterOf(near).atr = FighterOf(tied).atr = nullptr;
  EXPECT_EQ(machine.GetTargetByTag(EnemyTag), last);
}

TEST_F(Fighters, AReusedMachineKeepsItsStatesAndAnEnemyItsCastTimer) {
  // Reading the timer enters Fight again, so the value returned has been through that entry too.
  // The cast throws if the state is not a FightState.
  const auto timerOf = [](const Handle<Node>& node) -> float& {
    Machine(node).ChangeActiveState(State::Fight);
    return dynamic_cast<FightState&>(*Machine(node).currentState).maxNum;
  };
  const Handle<Node> character = Character({}), enemy = Enemy({});
  timerOf(character) = timerOf(enemy) = 0.3f;
  ClearField();

  // The same nodes must come back, or the checks below would look at other machines.
  ASSERT_EQ(Character({}), character);
  ASSERT_EQ(Enemy({}), enemy);
  EXPECT_EQ(StateOf(enemy), State::Idle);
  EXPECT_EQ(Machine(character).states.size(), 5);
  EXPECT_EQ(Machine(enemy).states.size(), 4);
  EXPECT_EQ(timerOf(character), 0);
  EXPECT_EQ(timerOf(enemy), 0.3f);
}

// LostLocalPosSafe has no class for this prefix. LostTarget holds, as the enemy has no target, but
// its transition is erased. Both are logged, and TargetDead decides. The first two point to Fight,
// so following either by mistake would show in the final state.
TEST_F(Fighters, ATriggerWithoutAClassOrATransitionIsLoggedAndPassedOver) {
  EnemyIdleState state;
  state.AddMap("EnemyTrigger", FSMTriggerType::LostLocalPosSafe, State::Fight);
  state.AddMap("EnemyTrigger", FSMTriggerType::LostTarget, State::Fight);
  state.AddMap("EnemyTrigger", FSMTriggerType::TargetDead, State::MoveToTarget);
  state.Map.erase(FSMTriggerType::LostTarget);
  const Handle<Node> enemy = Enemy({});
  state.Reason(Machine(enemy));
  EXPECT_EQ(StateOf(enemy), State::MoveToTarget);
  EXPECT_THAT(errors.Take(), ElementsAre("triggerType is null:LostLocalPosSafe", "FsmTriggers[i].TriggerType is null"));
}

// A pass gives each skill its tenth of a second, 6 frames, whether or not it can be paid for. With
// 50 spirit the skill costing 0 is cast at frame 6, the one costing 51 lets frame 12 go by, and
// the one costing 50 is cast at 18. The recorder spends nothing, so the 50 are still there.
TEST_F(Fighters, APassTriesEachAffordableSkillATenthOfASecondApart) {
  // Frozen, so that the machine starts no pass of its own.
  const Handle<Node> node = Frozen(Character({}));
  Fighter& fighter = FighterOf(node);
  fighter.DisposeSkill();
  fighter.PlaySkill();
  EXPECT_THAT(errors.Take(), ElementsAre("skillObjMap is null"));
  EXPECT_EQ(fighter.GetMinFightDistance(), 0);

  std::vector<Handle<RecordingDeployer>> skills;
  for (const auto [cost, reach] : {std::pair(0, 4.0f), std::pair(51, 2.5f), std::pair(50, 6.0f)}) {
    const auto row = MakeRef<QLSkillData>();
    row->LingLiSPValue = cost;
    row->AttackDistance = reach;
    fighter.skillObjMap.push_back(Node::Create("skill", node));
    skills.push_back(fighter.skillObjMap.back()->AddComponent<RecordingDeployer>());
    skills.back()->skillData = MakeRef<QLSkillBaseData>();
    skills.back()->skillData->data = row;
  }
  fighter.atr->LingLiValue = 50;
  const int64_t start = Engine::Current().FrameCount();
  fighter.PlaySkill();
  Run(1);

  EXPECT_THAT(skills[0]->casts, ElementsAre(start + 6));
  EXPECT_THAT(skills[1]->casts, IsEmpty());
  EXPECT_THAT(skills[2]->casts, ElementsAre(start + 18));
  // The shortest reach counts even if its skill cannot be paid for: 2.5 belongs to the one costing
  // 51.
  EXPECT_EQ(fighter.GetMinFightDistance(), 2.5f);
  fighter.skillObjMap.clear();
}

TEST_F(Fighters, TheBarShowsTheRecordAndTheRealmForAWhile) {
  Fighter& enemy = FighterOf(Enemy({}));
  const UIFightCom& bar = *enemy.fightCom;
  EXPECT_EQ(bar.jingJieTx->text, "炼骨境.二阶");
  enemy.atr->ShengMingValue = enemy.atr->ShengMingMaxValue + 1;
  // 0 out of 0 must give an empty bar, not the NaN of a division by zero.
  enemy.atr->LingLiValue = enemy.atr->LingLiMaxValue = 0;
  Run(3.5);
  EXPECT_EQ(enemy.atr->ShengMingValue, enemy.atr->ShengMingMaxValue);
  EXPECT_EQ(bar.lingLiImg->fillAmount, 0);
  EXPECT_TRUE(bar.objJingJie->IsActiveSelf());

  enemy.atr->ShengMingValue = 1;
  enemy.atr->ShengMingMaxValue = 4;
  Run(0.2);
  EXPECT_EQ(bar.imgXueTiao->fillAmount, 0.25f);
  EXPECT_FALSE(bar.objJingJie->IsActiveSelf());
}

TEST_F(Fighters, FiguresOnOneSpotStepAsideAndTheirFightersStay) {
  const Handle<Node> bars = QLMoLingZhanChangManager::Instance().uiTf;
  const auto spawn = [&] {
    return Factory().CreateEnemy(Root().gameObjRoot, bars, {1, 2, 0}, Vector3(1), WeakestEnemy, 1, 1, 1);
  };
  const Handle<Node> one = spawn(), other = spawn();
  const Node &figure = *FighterOf(one).fightCom->scalRectTs, &otherFigure = *FighterOf(other).fightCom->scalRectTs;
  Run(1);
  const Node& portrait = FighterOf(one).fightCom->selectImg->GetNode();
  // Taking the difference of two world points cancels the position and keeps the scale, so the
  // width is in the same units as the distance above.
  const float portraitWidth = portrait.ToWorld({portrait.Size().x, 0, 0}).x - portrait.ToWorld({}).x;
  EXPECT_GT(glm::distance(figure.Position(), otherFigure.Position()), portraitWidth);
  EXPECT_EQ(one->LocalPosition(), Vector3(1, 2, 0));

  FighterOf(other).ClearAll();
  Run(3);
  EXPECT_LT(glm::length(figure.LocalPosition()), 1);
}

// The fighter holds the manager's own record, not a copy, so what happens to it in a fight changes
// the live values. Creation fills life but leaves spirit at 1, and ClearAll takes back the doubled
// attack.
TEST_F(Fighters, ThePlayerFightsWithTheLiveRecordWhichIsResetAfterwards) {
  const auto live = QLUserPerManager::Instance().userSaveAtr;
  const int attack = live->JiChuWuLiGongJiValue;
  live->ShengMingValue = live->LingLiValue = 1;
  const auto player = Character({})->GetComponent<PlayerFightObj>();
  EXPECT_EQ(player->atr.Get(), live.Get());
  EXPECT_EQ(live->ShengMingValue, live->ShengMingMaxValue);
  EXPECT_EQ(live->LingLiValue, 1);

  live->JiChuWuLiGongJiValue *= 2;
  player->ClearAll();
  EXPECT_EQ(player->id, 0);
  EXPECT_EQ(QLUserPerManager::Instance().userSaveAtr->JiChuWuLiGongJiValue, attack);
}

// Of the five parts, x and the empty one are dropped silently, 77 is logged because no such skill
// exists, and 3501 and 3511 remain.
TEST_F(Fighters, AnEnemyFightsWithThoseOfItsSkillsThatExist) {
  // The packer lets no such row through, so it is put into the loaded table.
  const_cast<QLEnemyAtr*>(QLEenemyAtrCongfigManager::Instance().FindRow(WeakestEnemy))->SkillMap = "x;3501;;77;3511";
  EXPECT_EQ(FighterOf(Enemy({})).skillObjMap.size(), 2);
  EXPECT_THAT(errors.Take(), ElementsAre("skillMap[i]:77"));
}

// A refused creation must return an empty handle and leave no half-built fighter below the root,
// where target scans would meet it.
TEST_F(Fighters, WithoutARecordNothingIsLeftOnTheField) {
  const auto partner = [](int id) { return Factory().CreateHuoBan(Root().gameObjRoot, nullptr, {}, Vector3(1), id); };
  EXPECT_FALSE(partner(77));
  EXPECT_THAT(errors.Take(), testing::Contains("77"));
  EXPECT_FALSE(Enemy({}, 77));
  SetMode(QLChanChuState::Idle);
  EXPECT_FALSE(Enemy({}));
  EXPECT_THAT(Root().gameObjRoot->GetComponentsInChildren<Fighter>(), IsEmpty());

  // The mode is still Idle, which refuses an enemy but not a partner. Having no bar must not stop
  // the step either.
  QLHuoBanManager::Instance().GetHuoBanData(Partner)->LingLiValue = 0;
  const Fighter& barless = FighterOf(partner(Partner));
  Step();
  EXPECT_EQ(barless.atr->LingLiValue, barless.atr->LingLiMaxValue);
}

}  // namespace
}  // namespace qiluan
