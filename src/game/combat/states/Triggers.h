/*
 * Turns plain condition functions into trigger types. TriggerOn fixes the trigger's type and its
 * condition at compile time, and HandleTrigger passes the machine to that condition and returns
 * the answer. The named structs below only pair the two, so they hold no state of their own.
 */
#pragma once

#include "game/combat/states/FSMState.h"

namespace qiluan {

/// What triggers ask. Those that look for a target also make it the machine's.
namespace conditions {

bool HasNoHealth(FSMBase& fsm);
bool SeesTargetNearby(FSMBase& fsm);
bool SeesTargetAnywhere(FSMBase& fsm);
bool FindsNoTarget(FSMBase& fsm);
bool IsTargetInReach(FSMBase& fsm);
bool IsTargetOutOfReach(FSMBase& fsm);
bool IsTargetDead(FSMBase& fsm);
bool HasStrayed(FSMBase& fsm);
bool IsBackHome(FSMBase& fsm);

}  // namespace conditions

/// The trigger of that type that asks that condition.
template <FSMTriggerType Which, bool (*Condition)(FSMBase&)>
struct TriggerOn : FSMTrigger {
  TriggerOn() : FSMTrigger(Which) {}
  // The const covers the trigger alone: a condition may still change the machine, as the sight
  // conditions do with its target.
  bool HandleTrigger(FSMBase& fsm) const override { return Condition(fsm); }
};

// States make these by name.
// clang-format off
struct PlayerTriggerNoHealth : TriggerOn<FSMTriggerType::NoHealth, conditions::HasNoHealth> {};
// Characters notice opponents only within their own sight distance, while EnemyTriggerSeeTarget
// has no limit.
struct PlayerTriggerSeeTarget : TriggerOn<FSMTriggerType::SeeTarget, conditions::SeesTargetNearby> {};
struct PlayerTriggerLostTarget : TriggerOn<FSMTriggerType::LostTarget, conditions::FindsNoTarget> {};
struct PlayerTriggerGointoFightDistance : TriggerOn<FSMTriggerType::GointoFightDistance, conditions::IsTargetInReach> {};
struct PlayerTriggerGoOutFightDistance : TriggerOn<FSMTriggerType::GoOutFightDistance, conditions::IsTargetOutOfReach> {};
struct PlayerTriggerTargetDead : TriggerOn<FSMTriggerType::TargetDead, conditions::IsTargetDead> {};
// This trigger and the next have no enemy counterpart: only characters are sent back to a home
// slot.
struct PlayerTriggerLostLocalPosToLong : TriggerOn<FSMTriggerType::LostLocalPosToLong, conditions::HasStrayed> {};
struct PlayerTriggerLostLocalPosSafe : TriggerOn<FSMTriggerType::LostLocalPosSafe, conditions::IsBackHome> {};

// By deriving from the player's trigger, an enemy's keeps the same type and condition, so a change
// to the player's changes both.
struct EnemyTriggerNoHealth : PlayerTriggerNoHealth {};
struct EnemyTriggerSeeTarget : TriggerOn<FSMTriggerType::SeeTarget, conditions::SeesTargetAnywhere> {};
struct EnemyTriggerLostTarget : PlayerTriggerLostTarget {};
struct EnemyTriggerGointoFightDistance : PlayerTriggerGointoFightDistance {};
struct EnemyTriggerGoOutFightDistance : PlayerTriggerGoOutFightDistance {};
struct EnemyTriggerTargetDead : PlayerTriggerTargetDead {};
// clang-format on

}  // namespace qiluan
