#pragma once

#include "engine/scene/Node.h"

namespace qiluan {

/// Glides its node to a local position.
class QLImgMove : public Component {
 public:
  void SetPos(Vector3 posF, float speedM);

  Vector3 pos;
  float speed = 0.01f;  ///< The part of the remaining way that a frame covers.
  bool isCan = false;   ///< Whether it moves.
  DESCRIBE(QLImgMove, (Component), pos, speed, isCan)

 private:
  void Update() override;
};

/// Spins its node about its own up axis, a degree a frame.
class AutoRotation : public Component {
 public:
  DESCRIBE(AutoRotation, (Component))

 private:
  void Update() override;
};

/// Keeps a map in front of the main camera wherever that pans, and slides its repeating landscape to show the pan.
class MapBackdrop : public Component {
 public:
  Handle<Node> landscape;  ///< Two screens wide, the second a copy of the first.
  DESCRIBE(MapBackdrop, (Component), landscape)

 private:
  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace qiluan
