/*
 * Answers the yes-or-no questions behind the triggers, from the machine and its fighter. The sight
 * conditions write currentTargetTF, and the reach and death conditions read it, so what one finds
 * decides what the others say.
 */
#include "game/combat/states/Triggers.h"

#include <limits>

#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/fighters/Fighter.h"
#include "game/combat/states/FSMBase.h"

namespace qiluan::conditions {
namespace {

const QLFightCreateObjManager& Factory() { return QLFightCreateObjManager::Instance(); }

// A target exactly at `sight` still counts. On failure the machine keeps the target it had.
bool PickTargetWithin(FSMBase& fsm, float sight) {
  const Handle<Node> nearest = fsm.GetTargetByTag(fsm.Owner().OpposingTag());
  if (!nearest || fsm.DistanceTo(nearest->LocalPosition()) > sight) return false;
  fsm.currentTargetTF = nearest;
  return true;
}

}  // namespace

bool HasNoHealth(FSMBase& fsm) { return !fsm.Owner().IsAlive(); }

bool SeesTargetNearby(FSMBase& fsm) { return PickTargetWithin(fsm, Factory().GetDisFightPos(CharacterIdOf(fsm))); }

bool SeesTargetAnywhere(FSMBase& fsm) { return PickTargetWithin(fsm, std::numeric_limits<float>::infinity()); }

// Searches the whole field again instead of checking the current target, so another opponent can
// take a lost one's place.
bool FindsNoTarget(FSMBase& fsm) { return !SeesTargetAnywhere(fsm); }

bool IsTargetInReach(FSMBase& fsm) {
  return fsm.currentTargetTF && fsm.DistanceTo(fsm.currentTargetTF->LocalPosition()) <= fsm.fightDistance;
}

// Not the plain opposite of IsTargetInReach: without a target both are false.
bool IsTargetOutOfReach(FSMBase& fsm) { return fsm.currentTargetTF && !IsTargetInReach(fsm); }

// A missing target, or a node without a Fighter, counts as dead.
bool IsTargetDead(FSMBase& fsm) {
  const Fighter* target = fsm.currentTargetTF ? fsm.currentTargetTF->FindComponent<Fighter>() : nullptr;
  return !target || !target->IsAlive();
}

bool HasStrayed(FSMBase& fsm) { return fsm.DistanceTo(HomeSlotOf(fsm)) > Factory().GetDisLostPos(CharacterIdOf(fsm)); }

bool IsBackHome(FSMBase& fsm) { return fsm.DistanceTo(HomeSlotOf(fsm)) <= Factory().GetDisSafe(CharacterIdOf(fsm)); }

}  // namespace qiluan::conditions
