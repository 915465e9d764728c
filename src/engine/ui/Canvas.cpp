/*
 * Maps points between world and screen, and adjusts the appearance handed down the tree: a canvas
 * restarts clipping and may switch the view, while a group adds to what it receives.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Box.h"

namespace qiluan {

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return (world - GetNode().Position()) * Vector3(Zoom(), Zoom(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return screen / Vector3(Zoom(), Zoom(), 1) + GetNode().Position();
}

float Canvas::Measure(const Box&, int axis) { return ScreenSize()[axis]; }

void Canvas::Affect(const Box&, Appearance& appearance) const {
  appearance.canvas = this;
  appearance.clip = WholeScreen();
  if (!camera) return;
  appearance.eye = camera->GetNode().Position();
  appearance.zoom = camera->Zoom();
  appearance.Project();
}

void Group::Affect(const Box& box, Appearance& appearance) const {
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
  appearance.opacity *= std::clamp(opacity, 0.0f, 1.0f);
  appearance.takesClicks &= takesClicks;
  if (clips) appearance.ClipTo(box.LocalRect());
}

}  // namespace qiluan
