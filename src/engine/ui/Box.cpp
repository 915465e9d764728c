/*
 * Lays out a tree of nodes. Building a box refreshes and configures its widgets, then makes the
 * boxes below. Each axis is measured from the leaves up and arranged from the root down, x
 * entirely before y, so that a height can depend on a settled width.
 */
#include "engine/ui/Box.h"

#include <algorithm>

namespace qiluan {

Box::Box(Node& node, const std::vector<const Node*>* leftOut) : node(&node) {
  // By index, here and below: a refresh may wake components, and those may do anything.
  for (size_t i = 0; i < node.Components().size(); ++i) {
    Component& component = *node.Components()[i];
    Widget* const widget = component.IsRunning() ? dynamic_cast<Widget*>(&component) : nullptr;
    if (!widget) continue;
    widget->Refresh();
    widget->Configure(*this);
    widgets.push_back(widget);
  }
  children.reserve(node.Children().size());
  for (size_t i = 0; i < node.Children().size(); ++i) {
    Node& child = *node.Children()[i];
    // `layout` is known only after the widgets above have been configured, so the children come
    // second.
    if (!child.IsActiveSelf() || (leftOut && !layout && std::ranges::find(*leftOut, &child) != leftOut->end()))
      continue;
    children.emplace_back(child, leftOut);
  }
}

void Box::LayOut() {
  for (const int axis : {0, 1}) {
    Measure(axis);
    Arrange(axis);
  }
}

float Box::Bounded(int axis, float length) const {
  // The minimum is applied last and wins: a minimum of 50 and a maximum of 40 give 50. A maximum
  // of 0 sets no limit.
  return std::max(maxSize[axis] > 0 ? std::min(length, maxSize[axis]) : length, minSize[axis]);
}

void Box::Place(Box& child, int axis, float offset, float length) const {
  Node& placed = *child.node;
  child.placed_[axis] = true;
  child.size[axis] = placed.fittedSize[axis] = std::max(length, 0.0f);

  // Offsets run down from the top but y runs up: in a height of 100, a child 20 high at offset 10
  // has its low edge at 70.
  const float low = axis == 0 ? offset : size.y - offset - child.size.y;
  const float position = low + placed.pivot[axis] * child.size[axis] - node->pivot[axis] * size[axis];
  // From zero, so that rounding cannot make one layout differ from the last.
  placed.anchoredPosition[axis] = 0;
  placed.anchoredPosition[axis] = position - placed.LocalPosition()[axis];
}

void Box::Measure(int axis) {
  for (Box& child : children) child.Measure(axis);
  float length = 0;
  for (Widget* widget : widgets) {
    if (!layout || widget == layout) length = std::max(length, widget->Measure(*this, axis));
  }
  content[axis] = Bounded(axis, length);
}

void Box::Arrange(int axis) {
  if (!placed_[axis]) SizeByAnchors(axis);
  // Widgets go before children, because a child that `Place` has sized must not size itself by its
  // anchors.
  for (Widget* widget : widgets) widget->Arrange(*this, axis);
  for (Box& child : children) child.Arrange(axis);
}

void Box::SizeByAnchors(int axis) {
  const bool fitsContent = node->sizeDelta[axis] == 0 && node->anchorMin[axis] == node->anchorMax[axis];
  node->fittedSize[axis] = fitsContent && content[axis] > 0 ? content[axis] : -1;
  size[axis] = node->Size()[axis];
}

}  // namespace qiluan
