#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Object.h"

namespace qiluan {

class FSMBase;

/// No state has the types from `XiongLuo` to `GengSui`. Only characters stray (`LostLocalPosToLong`).
enum class FSMStateType {
  None,
  Dead,
  Idle,
  MoveToTarget,
  Fight,
  XiongLuo,
  FanHuiYuanDian,
  GengSui,
  LostLocalPosToLong
};

/// The last two are about a character's home slot.
enum class FSMTriggerType {
  None,
  NoHealth,
  GointoFightDistance,
  GoOutFightDistance,
  LostTarget,
  TargetDead,
  SeeTarget,
  LostLocalPosToLong,
  LostLocalPosSafe,
};
DESCRIBE_ENUM(FSMTriggerType, None, NoHealth, GointoFightDistance, GoOutFightDistance, LostTarget, TargetDead,
              SeeTarget, LostLocalPosToLong, LostLocalPosSafe)

/// A condition on which a fighter leaves a state.
class FSMTrigger : public Object {
 public:
  /// Whether it holds. Some also pick the machine's target.
  virtual bool HandleTrigger(FSMBase& fsm) const = 0;

  const FSMTriggerType TriggerType;

 protected:
  explicit FSMTrigger(FSMTriggerType type) : TriggerType(type) {}
};

/// What a fighter does at each fixed step, and the triggers that lead on from there.
class FSMState {
 public:
  virtual ~FSMState() = default;

  virtual void EnterState(FSMBase&) {}
  virtual void OnState(FSMBase&) {}
  virtual void ExitState(FSMBase&) {}

  /// Follows the first trigger that holds.
  void Reason(FSMBase& fsm) const;
  /// Adds a trigger of the class named `family` and then the trigger type. One that can't be made is logged.
  void AddMap(std::string_view family, FSMTriggerType triggerType, FSMStateType stateType);

  const FSMStateType StateType;
  std::vector<std::unique_ptr<FSMTrigger>> FsmTriggers;
  std::map<FSMTriggerType, FSMStateType> Map;

 protected:
  explicit FSMState(FSMStateType type) : StateType(type) {}
};

// Both sides share these.
using FSMPlayerStateType = FSMStateType;
using FSMEnemyStateType = FSMStateType;
using FSMPlayerTriggerType = FSMTriggerType;
using FSMEnemyTriggerType = FSMTriggerType;
using FSMPlayerTrigger = FSMTrigger;
using FSMEnemyTrigger = FSMTrigger;
using FSMPlayerState = FSMState;
using FSMEnemyState = FSMState;

}  // namespace qiluan
