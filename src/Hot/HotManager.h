#pragma once

#include "base/Singleton.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// Puts the update screen up at the start, and takes it down again.
class HotManager : public Singleton<HotManager> {
 public:
  /// Makes the screen the last child of `tf`; from then on the screen drives the start.
  void LoadHot(Handle<Node> tf);
  void Destroy();

  Handle<Node> hotPanel;
};

}  // namespace qiluan
