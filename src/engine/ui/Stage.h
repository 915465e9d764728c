#pragma once

#include <vector>

#include "engine/ui/Box.h"

namespace qiluan {

/// The scene as it stands on the screen. Making one lays everything out; it holds until the scene next changes.
class Stage {
 public:
  /// For drawing, it may leave out subtrees known to lie under a picture that hides the whole screen.
  explicit Stage(const std::vector<const Node*>& leftOut = {});
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  /// With the node that each item is drawn for, if asked.
  DrawList Paint(std::vector<const Node*>* owners = nullptr) const;
  /// The subtrees that lie wholly under this node, which hides the whole screen: its own and its ancestors' earlier
  /// siblings, when nothing in them is drawn above it.
  std::vector<const Node*> HiddenBy(const Node& cover) const;
  /// The topmost hit target at a screen point, or none.
  Handle<Node> HitTest(Vector2 screenPoint) const;
  /// The upright rectangle around the node's own; empty when it is not on the stage.
  Rect BoundsOf(const Node& node) const;
  /// The part of that which is neither clipped nor off the screen.
  Rect VisibleBoundsOf(const Node& node) const;
  /// From back to front.
  std::vector<Handle<Node>> Nodes() const;

 private:
  struct Actor {
    const Box* box;
    DrawState state;
    std::pair<int, size_t> order;  ///< That of its canvas, then its place in the tree.
    bool takesClicks;
  };

  void Enter(const Box& box, Appearance appearance);
  const Actor* Find(const Node& node) const;

  std::vector<Box> roots_;
  std::vector<Actor> actors_;  ///< From back to front.
};

}  // namespace qiluan
