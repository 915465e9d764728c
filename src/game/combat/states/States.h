#pragma once

#include "game/combat/states/FSMState.h"

namespace qiluan {

/// A character glides to its home slot and waits there.
struct PlayerIdleState : FSMState {
  PlayerIdleState() : FSMState(FSMStateType::Idle) {}
  void OnState(FSMBase& fsm) override;
};

/// An enemy stands still.
struct EnemyIdleState : FSMState {
  EnemyIdleState() : FSMState(FSMStateType::Idle) {}
};

/// A character that has strayed turns back, whatever it sees.
struct PlayerLostLocalPosToLongState : FSMState {
  PlayerLostLocalPosToLongState() : FSMState(FSMStateType::LostLocalPosToLong) {}
  void OnState(FSMBase& fsm) override;
};

/// A fighter closes in on its target.
struct MoveToTargetState : FSMState {
  MoveToTargetState() : FSMState(FSMStateType::MoveToTarget) {}
  void OnState(FSMBase& fsm) override;
};
using PlayerMoveToTargetState = MoveToTargetState;
using EnemyMoveToTargetState = MoveToTargetState;

/// A fighter stands and casts its skills twice a second.
struct FightState : FSMState {
  FightState() : FSMState(FSMStateType::Fight) {}
  void OnState(FSMBase& fsm) override;

  float maxNum = 0;  ///< Seconds towards the next cast.
};
using EnemyFightState = FightState;

/// Unlike an enemy, a character starts each fight with a full wait. It also stops the camera.
struct PlayerFightState : FightState {
  void EnterState(FSMBase& fsm) override;
};

/// A character leaves the field.
struct PlayerDeadState : FSMState {
  PlayerDeadState() : FSMState(FSMStateType::Dead) {}
  void EnterState(FSMBase& fsm) override;
};

/// An enemy drops its loot and leaves the field.
struct EnemyDeadState : FSMState {
  EnemyDeadState() : FSMState(FSMStateType::Dead) {}
  void EnterState(FSMBase& fsm) override;
};

}  // namespace qiluan
