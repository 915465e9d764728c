/*
 * Gives the states of the fight's machines their behaviour. Movement states push the fighter a
 * step towards its home slot or target on each OnState, the fight states count time between casts,
 * and the dead states do their work once, on entry. No state here switches to another.
 */
#include "game/combat/states/States.h"

#include "FrameWork/tools/AudioManager.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "game/combat/QLUserChanChuManager.h"
#include "game/combat/fighters/Fighter.h"
#include "game/combat/stage/QLCameraManager.h"
#include "game/combat/stage/QLFightAudioManager.h"
#include "game/combat/states/FSMBase.h"

namespace qiluan {
namespace {

// The fraction of the way that a fighter moves in one fixed step.
constexpr float SettlingPace = 0.1f;
constexpr float ReturningPace = 0.06f;
constexpr float ChasingPace = 0.01f;

constexpr float CastInterval = 0.5f;

}  // namespace

void PlayerIdleState::OnState(FSMBase& fsm) { fsm.MoveTowards(HomeSlotOf(fsm), SettlingPace); }

void PlayerLostLocalPosToLongState::OnState(FSMBase& fsm) { fsm.MoveTowards(HomeSlotOf(fsm), ReturningPace); }

void MoveToTargetState::OnState(FSMBase& fsm) {
  if (!fsm.currentTargetTF) return LogInfo("丢失了目标");
  fsm.MoveTowards(fsm.currentTargetTF->LocalPosition(), ChasingPace);
}

void FightState::OnState(FSMBase& fsm) {
  maxNum += DeltaTime();
  if (maxNum < CastInterval) return;
  // Time past the interval is dropped: with steps of 0.2 seconds, a cast comes every 0.6.
  maxNum = 0;
  fsm.Owner().PlaySkill();
  QLFightAudioManager::Instance().PlayFightAudio(sound::Blow);
}

void PlayerFightState::EnterState(FSMBase&) {
  // A fight left at 0.3 seconds would otherwise bring the next one's first cast after 0.2.
  maxNum = 0;
  QLCameraManager::Instance().SetCamerMove(false);
}

void PlayerDeadState::EnterState(FSMBase& fsm) {
  LogInfo("玩家死亡了");
  fsm.Owner().ClearAll();
}

void EnemyDeadState::EnterState(FSMBase& fsm) {
  // The cast throws std::bad_cast for a machine that is not an FSMEnemyBase, so only enemies may
  // use this state.
  QLUserChanChuManager::Instance().OnNeedCreateProp(dynamic_cast<FSMEnemyBase&>(fsm));
  fsm.Owner().ClearAll();
}

}  // namespace qiluan
