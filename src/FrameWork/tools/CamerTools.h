#pragma once

#include "base/Singleton.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// Places parts of the UI over things in the world, as the UI camera sees them.
struct CamerTools {
  /// The local position, under a full-screen UI node, that lies over a point of the world.
  static Vector3 GetWorldToScreenPos(Vector3 wordPos);
  static void WorldToScreen(Vector3 wordPos, Handle<Node> rect);
};

/// Corrects (JiaoZheng) positions for the UI camera's own movement.
class QLTransformTools : public Singleton<QLTransformTools> {
 public:
  Vector3 GetUIJiaoZhengPos(Vector3 pos) const;
};

}  // namespace qiluan
