/*
 * Keeps a component's callbacks in step with its node: `CatchUp` compares the flags with what
 * should hold now and makes the calls that are due, and `Retire` makes the last ones. A flag is
 * set before its callback runs, so a callback that leads back in here doesn't set off the same
 * call again.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "base/Log.h"
#include "base/Type.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace qiluan {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) CatchUp();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!node_->IsActiveInHierarchy()) return RoutineId::None;
  hasRoutines_ = true;
  return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().Routines().Stop(id); }

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) Engine::Current().Routines().StopAllOf(*this);
}

void Component::CatchUp() {
  if (retired_) return;
  if (node_->IsActiveInHierarchy() && !std::exchange(awake_, true)) Invoke(&Component::Awake, "Awake");

  // Worked out only after `Awake`, which may have disabled the component or deactivated the node;
  // `OnEnable` is then left out.
  const bool shouldRun = enabled_ && node_->IsActiveInHierarchy();
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (shouldRun) {
    if (!started_) Engine::Current().GetScene().QueueStart(*this);
    Invoke(&Component::OnEnable, "OnEnable");
  } else {
    Invoke(&Component::OnDisable, "OnDisable");
  }
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  if (std::exchange(running_, false)) Invoke(&Component::OnDisable, "OnDisable");
  // A component on a node that was never active hears nothing of its end.
  if (awake_) Invoke(&Component::OnDestroy, "OnDestroy");
}

void Component::Invoke(void (Component::*callback)(), const char* name) {
  // `Guarded` would need the names put together before every call, and this is the hottest path there is.
  try {
    (this->*callback)();
  } catch (const std::exception& failure) {
    LogError("{}::{} on \"{}\" failed: {}", ClassName(typeid(*this)), name, node_->name, failure.what());
  }
}

}  // namespace qiluan
