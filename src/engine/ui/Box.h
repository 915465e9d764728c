#pragma once

#include <optional>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/ui/Widget.h"

namespace qiluan {

class Canvas;

/// What a node hands down the tree, once it is laid out.
struct Appearance : DrawState {
  /// Sets `placement` from `toWorld` and the camera.
  void Project() {
    placement = {(Vector2(toWorld[3]) - eye) * zoom, Vector2(toWorld[0]) * zoom, Vector2(toWorld[1]) * zoom};
  }

  const Canvas* canvas = nullptr;
  Vector2 eye;     ///< The camera's place in the world.
  float zoom = 1;  ///< Screen units to a world unit.
  glm::mat4 toWorld{1};
  bool takesClicks = true;
};

/// An active node during one layout. An axis is 0 for x and 1 for y.
struct Box {
  /// Refreshes the node's widgets and makes the boxes below it, but for the children listed as left out whose parent
  /// has no layout, so that the rest are laid out as they would be with them.
  explicit Box(Node& node, const std::vector<const Node*>* leftOut = nullptr);

  /// Settles every size and position from this box down.
  void LayOut();

  Rect LocalRect() const { return {-node->pivot * size, (1.0f - node->pivot) * size}; }
  bool HasOwnSize(int axis) const { return node->sizeDelta[axis] > 0; }
  /// Its own size, or else that of its content.
  float Preferred(int axis) const { return HasOwnSize(axis) ? node->sizeDelta[axis] : content[axis]; }
  /// Within `minSize` and `maxSize`.
  float Bounded(int axis, float length) const;

  /// Gives a child its length, at `offset` from this box's left or top edge.
  void Place(Box& child, int axis, float offset, float length) const;

  Node* node;
  std::vector<Widget*> widgets;
  std::vector<Box> children;
  Vector2 content;
  Vector2 size;

  // Set by the widgets.
  Widget* layout = nullptr;
  float grow = 0;
  std::optional<Align> align;
  bool ignored = false;
  Vector2 minSize;
  Vector2 maxSize;

 private:
  void Measure(int axis);
  void Arrange(int axis);
  void SizeByAnchors(int axis);

  bool placed_[2] = {};
};

}  // namespace qiluan
