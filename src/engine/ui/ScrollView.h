#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Widget.h"

namespace qiluan {

enum class ScrollMovement {
  Clamped,       ///< The content stops at its ends.
  Unrestricted,  ///< It can be dragged past them, and glides back when it is let go.
};
DESCRIBE_ENUM(ScrollMovement, Clamped, Unrestricted)

/// Shows the part of `content` that lies within its own node's rectangle, and moves it by drag and wheel.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
 public:
  void ScrollToStart();
  /// Also of content that has only just been added.
  void ScrollToEnd();
  /// Scrolls just far enough to show a node of the content.
  void Reveal(Node& node);

  float Measure(const Box& box, int axis) override;
  void Arrange(Box& box, int axis) override;
  void Affect(const Box& box, Appearance& appearance) const override;
  void Draw(const Box& box, Painter& painter) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vector2 notches) override;

  /// A child, usually with a layout. The view places it and makes it at least as large as itself.
  Handle<Node> content;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Clamped;
  Vector2 offset;                                        ///< How far it is scrolled to the right and down.
  Color barColor = Color::FromBytes(201, 162, 84, 170);  ///< Of the thin bar that shows while there is more to see.
  DESCRIBE(ScrollView, (Widget), content, horizontal, vertical, movement, offset, barColor)

 private:
  void OnDisable() override { loose_ = false; }
  Vector2 Axes() const { return {horizontal, vertical}; }
  Vector2 Clamped(Vector2 wanted) const { return glm::clamp(wanted, Vector2(), range_); }
  Routine GlideBack();

  Vector2 range_;       ///< The largest offset, as of the last layout.
  bool loose_ = false;  ///< Past its ends by right: dragged there, or on the way back.
  Vector2 dragStartOffset_;
};

}  // namespace qiluan
