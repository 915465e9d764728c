/*
 * Holds a state's triggers in the order they were added and turns the first that holds into a
 * change of state. Triggers are created from class names, so a transition needs a class that can
 * be found by its name.
 */
#include "game/combat/states/FSMState.h"

#include "base/Containers.h"
#include "base/CreateObject.h"
#include "base/Log.h"
#include "base/TypeOf.h"
#include "game/combat/states/FSMBase.h"

namespace qiluan {

void FSMState::Reason(FSMBase& fsm) const {
  for (const auto& trigger : FsmTriggers) {
    if (!trigger->HandleTrigger(fsm)) continue;
    // Returns at once, so at most one transition is followed in a step.
    if (const FSMStateType* next = FindValue(Map, trigger->TriggerType)) return fsm.ChangeActiveState(*next);
    LogError("FsmTriggers[i].TriggerType is null");
  }
}

void FSMState::AddMap(std::string_view family, FSMTriggerType triggerType, FSMStateType stateType) {
  const std::string name = View::Of(triggerType).ToText();
  // The family "PlayerTrigger" and the type `NoHealth` give "PlayerTriggerNoHealth".
  const Type* type = FindType(std::string(family) + name);
  if (!type) return LogError("triggerType is null:{}", name);
  auto trigger = CreateObject<FSMTrigger>(type);
  if (!trigger) return LogError("trigger is null:{}", name);
  // Reached only once the trigger exists, so a failed one leaves no entry behind. `Reason` looks
  // up the trigger's own type, which must therefore equal this key.
  Map[triggerType] = stateType;
  FsmTriggers.push_back(std::move(trigger));
}

}  // namespace qiluan
