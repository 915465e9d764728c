#pragma once

#include "engine/ui/Widget.h"

namespace qiluan {

/// An orthographic view of the world along z, centred on its node.
class Camera : public Component {
 public:
  /// z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// Screen units to a world unit.
  float Zoom() const { return ScreenHeight / (2 * orthographicSize); }

  float orthographicSize = 5.4f;  ///< Half the height it sees, in world units.
  DESCRIBE(Camera, (Component), orthographicSize)
};

/// Shows its node and all below it through a camera; what is under no canvas is neither drawn nor hit. Canvases are
/// drawn by rising `order`, then in the order of the tree. One inside another is sorted like any other and escapes
/// clipping. A canvas without a size is as large as the screen.
class Canvas : public Widget {
 public:
  float Measure(const Box& box, int axis) override;
  void Affect(const Box& box, Appearance& appearance) const override;

  /// Without one, that of the canvas above; without any, world units are screen units.
  Handle<Camera> camera;
  int order = 0;
  DESCRIBE(Canvas, (Widget), camera, order)
};

/// Fades its node and all below it, lets the pointer through them, or cuts them off at its rectangle.
class Group : public Widget {
 public:
  void Affect(const Box& box, Appearance& appearance) const override;

  float opacity = 1;
  bool takesClicks = true;
  bool clips = false;
  DESCRIBE(Group, (Widget), opacity, takesClicks, clips)
};

}  // namespace qiluan
