/*
 * Runs a fighter's state machine and builds the state tables for characters and enemies. `Init`
 * must come first, as it finds the fighter, builds the states and enters the idle one. Each fixed
 * step then lets the current state's triggers choose a transition before the state acts. The two
 * `ConfigState` methods decide which states exist and what leads from one to the next.
 */
#include "game/combat/states/FSMBase.h"

#include "base/Error.h"
#include "engine/Engine.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/fighters/PlayerFightObj.h"
#include "game/combat/states/States.h"

namespace qiluan {
namespace {

using State = FSMStateType;
using Trigger = FSMTriggerType;

}  // namespace

void FSMBase::Init(float disFight) {
  owner_ = GetNode().GetComponent<Fighter>();
  if (states.empty()) ConfigState();
  currentState = defultState = &StateOf(State::Idle);
  // The state in which the last life ended gets no `ExitState`, so what it left in its fields is
  // still there.
  currentState->EnterState(*this);
  fightDistance = disFight;
  isCanRuning = true;
}

void FSMBase::FixedUpdate() {
  // A fighter that its full pool turned away has no record, but lasts until the end of the frame.
  if (!isCanRuning || !owner_->atr) return;
  // A trigger may switch the state here, and then the new state already acts in this same step.
  currentState->Reason(*this);
  currentState->OnState(*this);
}

void FSMBase::ChangeActiveState(FSMStateType type) {
  // A transition to the current state neither leaves nor enters it again.
  if (type == currentState->StateType) return;
  currentState->ExitState(*this);
  currentState = &StateOf(type);
  currentState->EnterState(*this);
}

Handle<Node> FSMBase::GetTargetByTag(std::string_view tag) const {
  Handle<Node> nearest;
  std::vector<float> distances;
  for (const Handle<Node>& candidate : Engine::Current().GetScene().FindWithTag(tag)) {
    const Fighter* fighter = candidate->FindComponent<Fighter>();
    const float distance = DistanceTo(candidate->LocalPosition());
    // A fighter exactly as far as an earlier one is passed over, so the first of the two stays the
    // choice.
    if (!fighter || !fighter->atr || Contains(distances, distance)) continue;
    if (!fighter->IsAlive()) break;
    // At distances 5, 3 and 8 the first is taken, the second replaces it and the third does not.
    // The check for `nearest` comes first because the minimum of an empty list is undefined.
    if (!nearest || distance < std::ranges::min(distances)) nearest = candidate;
    distances.push_back(distance);
  }
  return nearest;
}

Fighter& FSMBase::Owner() const { return *owner_; }

void FSMBase::MoveTowards(Vector3 point, float fraction) {
  // The fraction applies to the distance left: from 0 towards 10, a fraction of 0.1 leads to 1 and
  // then to 1.9.
  GetNode().SetLocalPosition(Lerp(GetNode().LocalPosition(), point, fraction));
}

void FSMBase::AddState(std::unique_ptr<FSMState> state,
                       std::initializer_list<std::pair<FSMTriggerType, FSMStateType>> transitions) {
  for (const auto& [trigger, next] : transitions) state->AddMap(triggerFamily_, trigger, next);
  states.push_back(std::move(state));
}

FSMState& FSMBase::StateOf(FSMStateType type) const {
  const auto state = std::ranges::find(states, type, &FSMState::StateType);
  // `Init` needs an idle state, and every target of a transition must have been added too.
  if (state == states.end()) throw Error("the machine has no state {}", static_cast<int>(type));
  return **state;
}

// clang-format off
void FSMPlayerBase::ConfigState() {
  // `NoHealth` heads each list that has transitions, so death wins over whatever else holds in the
  // same step.
  AddState(std::make_unique<PlayerIdleState>(), {
      {Trigger::NoHealth, State::Dead},
      {Trigger::SeeTarget, State::MoveToTarget}});
  AddState(std::make_unique<PlayerLostLocalPosToLongState>(), {
      {Trigger::NoHealth, State::Dead},
      {Trigger::LostLocalPosSafe, State::Idle}});
  // Without transitions the machine stays here until `Init` starts another life.
  AddState(std::make_unique<PlayerDeadState>(), {});
  // Straying is checked before the fighting distance, so a character too far from home turns back
  // even with a target in reach.
  AddState(std::make_unique<PlayerMoveToTargetState>(), {
      {Trigger::NoHealth, State::Dead},
      {Trigger::LostLocalPosToLong, State::LostLocalPosToLong},
      {Trigger::GointoFightDistance, State::Fight},
      {Trigger::LostTarget, State::Idle}});
  AddState(std::make_unique<PlayerFightState>(), {
      {Trigger::NoHealth, State::Dead},
      {Trigger::LostLocalPosToLong, State::LostLocalPosToLong},
      {Trigger::GoOutFightDistance, State::MoveToTarget},
      {Trigger::TargetDead, State::Idle}});
}

// Enemies have no home slot, so no transition here concerns straying.
void FSMEnemyBase::ConfigState() {
  AddState(std::make_unique<EnemyIdleState>(), {
      {Trigger::NoHealth, State::Dead},
      {Trigger::SeeTarget, State::MoveToTarget}});
  AddState(std::make_unique<EnemyDeadState>(), {});
  AddState(std::make_unique<EnemyMoveToTargetState>(), {
      {Trigger::NoHealth, State::Dead},
      {Trigger::GointoFightDistance, State::Fight},
      {Trigger::LostTarget, State::Idle}});
  AddState(std::make_unique<EnemyFightState>(), {
      {Trigger::NoHealth, State::Dead},
      {Trigger::GoOutFightDistance, State::MoveToTarget},
      {Trigger::TargetDead, State::Idle}});
}
// clang-format on

int CharacterIdOf(const FSMBase& fsm) { return dynamic_cast<const PlayerFightObj&>(fsm.Owner()).id; }

// Works only for a machine that steers a character: the cast in `CharacterIdOf` throws for another
// kind of fighter.
Vector3 HomeSlotOf(const FSMBase& fsm) { return QLFightCreateObjManager::Instance().GetIdlePos(CharacterIdOf(fsm)); }

}  // namespace qiluan
