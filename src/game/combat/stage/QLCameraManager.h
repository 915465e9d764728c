#pragma once

#include "base/Singleton.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// Pans the main camera over the backdrop between two waves.
class QLCameraManager : public Singleton<QLCameraManager> {
 public:
  void Init();
  /// One fixed step of the pan.
  void FixUpdate();
  /// Switches the pan on or off. Stopping or restarting a running one draws the target of the next.
  void SetCamerMove(bool isSet);

  Handle<Node> camObj;
  Vector3 targetPos{0};
  bool isCanMove = false;
};

}  // namespace qiluan
