#pragma once

#include "base/Describe.h"
#include "base/Object.h"
#include "engine/scene/Routine.h"

namespace qiluan {

class Node;

/// A behaviour of a node. The engine calls the callbacks that a derived class overrides, each inside the failure
/// boundary, and they may change the scene in any way.
class Component : public Object {
 public:
  /// The node that carries this component; there is none yet in the constructor.
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  /// A disabled component gets no updates, but its routines go on.
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  /// Runs the routine to its first wait. It ends early when the node is deactivated or destroyed, and on an inactive
  /// node it doesn't start.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  DESCRIBE(Component, ())

 protected:
  /// Once, as soon as the node is active, with the template's fields set and the children awake.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Once, if it ever woke. The node's children are still there.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scene;

  // A component that doesn't override these takes itself off the scene's list with its first call.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void FixedUpdate() { wantsFixedUpdate_ = false; }

  /// Makes the callbacks that the node's state and `enabled_` call for.
  void CatchUp();
  void Retire();
  void Invoke(void (Component::*callback)(), const char* name);

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool running_ = false;
  bool retired_ = false;
  bool hasRoutines_ = false;
  bool wantsUpdate_ = true;
  bool wantsFixedUpdate_ = true;
};

}  // namespace qiluan
