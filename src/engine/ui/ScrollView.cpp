/*
 * Scrolls a child by keeping an offset, which drag, wheel and the scroll calls change and Arrange
 * turns into the child's place. Arrange also renews the range that offsets are clamped to, so
 * scrolling to the end or to a node updates the layout first. While loose_ is set, an unrestricted
 * view may keep an offset outside that range.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/ui/Box.h"
#include "engine/ui/Screen.h"

namespace qiluan {
namespace {

constexpr float WheelStep = 120;
constexpr float OvershootShare = 0.4f;  // Of the pointer's way past an end.
constexpr float GlideShare = 0.25f;     // Of the way back, each frame.
constexpr float BarThickness = 6;
constexpr float ShortestBar = 48;

/// Offsets grow to the right and downwards.
Vector2 AsOffset(Vector2 local) { return {local.x, -local.y}; }

}  // namespace

void ScrollView::ScrollToStart() { offset = {}; }

void ScrollView::ScrollToEnd() {
  UpdateLayout();
  offset = range_;
}

void ScrollView::Reveal(Node& node) {
  UpdateLayout();
  const auto toView = [&](Vector2 corner) { return Vector2(GetNode().ToLocal(node.ToWorld({corner, 0}))); };
  const Rect view = GetNode().LocalRect();
  const Rect wanted{toView(node.LocalRect().min), toView(node.LocalRect().max)};
  // Adds what sticks out past each side, so a node already in view causes no shift. One from 120
  // to 150 in a view from 0 to 100 gives 50.
  const Vector2 shift = glm::max(wanted.max - view.max, 0.0f) + glm::min(wanted.min - view.min, 0.0f);
  offset = Clamped(offset + AsOffset(shift));
}

float ScrollView::Measure(const Box& box, int axis) {
  // Along the way it scrolls, it grows with its content only when something bounds it.
  if (Axes()[axis] != 0 && box.maxSize[axis] == 0) return 0;
  const auto child = std::ranges::find(box.children, content.Get(), &Box::node);
  return child == box.children.end() ? 0 : child->Preferred(axis);
}

void ScrollView::Arrange(Box& box, int axis) {
  const auto child = std::ranges::find(box.children, content.Get(), &Box::node);
  if (child == box.children.end()) return;
  // Axes is 0 where the view doesn't scroll, which leaves the content the view's own length and a
  // range of 0. Where it scrolls, content of 500 in a view of 300 gives a range of 200.
  const float length = std::max(box.size[axis], child->Preferred(axis) * Axes()[axis]);
  range_[axis] = length - box.size[axis];
  // The content may have shrunk since the offset was set.
  if (!loose_ || movement == ScrollMovement::Clamped) offset[axis] = Clamped(offset)[axis];
  box.Place(*child, axis, -offset[axis], length);
}

void ScrollView::Affect(const Box& box, Appearance& appearance) const { appearance.ClipTo(box.LocalRect()); }

void ScrollView::Draw(const Box& box, Painter& painter) {
  const Rect view = box.LocalRect();
  for (const int axis : {0, 1}) {
    // Also keeps the divisions below from a range of 0.
    if (range_[axis] < 1) continue;
    const float side = box.size[axis];
    // The bar takes the share of the side that the view takes of the content: with a side and a
    // range of 300 it is 150 long, and an offset of 150 starts it at 75.
    const float length = std::max(side * side / (side + range_[axis]), ShortestBar);
    const float start = (side - length) * Clamped(offset)[axis] / range_[axis];
    const Vector2 corner = axis == 0 ? view.min + Vector2(start, 0) : view.max - Vector2(BarThickness, start + length);
    painter.Fill({corner, corner + (axis == 0 ? Vector2(length, BarThickness) : Vector2(BarThickness, length))},
                 barColor);
  }
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  // A glide still under way would pull against the drag.
  StopAllRoutines();
  loose_ = true;
  dragStartOffset_ = offset;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vector2 moved = ScreenToLocal(GetNode(), event.position) - ScreenToLocal(GetNode(), event.pressPosition);
  const Vector2 wanted = dragStartOffset_ - AsOffset(moved) * Axes();
  // Only part of the way past an end is followed: 50 too far shows as 20.
  offset = Lerp(Clamped(wanted), wanted, movement == ScrollMovement::Clamped ? 0 : OvershootShare);
}

void ScrollView::OnEndDrag(const PointerEvent&) { StartRoutine(GlideBack()); }

void ScrollView::OnWheel(Vector2 notches) {
  // A view that doesn't scroll vertically turns the ordinary wheel into sideways movement.
  const Vector2 step = vertical ? AsOffset(notches) : Vector2(notches.x - notches.y, 0);
  offset = Clamped(offset + step * WheelStep);
}

Routine ScrollView::GlideBack() {
  // Each frame leaves three quarters of the way, as in 100, 75, 56.25. That alone would not
  // arrive, so the last unit is jumped.
  while (glm::distance(offset, Clamped(offset)) > 1) {
    offset = Lerp(offset, Clamped(offset), GlideShare);
    co_await NextFrame();
  }
  offset = Clamped(offset);
  // Cleared last, or Arrange would clamp the offset and cut the glide short.
  loose_ = false;
}

}  // namespace qiluan
