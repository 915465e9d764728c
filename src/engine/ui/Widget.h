#pragma once

#include <optional>

#include "engine/draw/ScreenSpace.h"
#include "engine/scene/Node.h"

namespace qiluan {

class Painter;
struct Appearance;
struct Box;

/// The base of the components that are laid out or drawn. Their fields are plain: set them at any time. The hooks
/// below read them, in this order, only when a frame is drawn or something asks where things are.
///
/// Sizes follow one rule. Along an axis where a node's `sizeDelta` is 0 and its anchors are together, it is as large
/// as its content: its layout's children, its text or its picture. A layout places its children whatever their
/// anchors, and may stretch or grow those whose `sizeDelta` is 0.
class Widget : public Component {
 public:
  DESCRIBE(Widget, (Component))

  /// Brings the nodes below up to date with the fields.
  virtual void Refresh() {}
  /// Tells the box what it is to layouts.
  virtual void Configure(Box&) {}
  /// The size of the content along an axis, 0 for x and 1 for y. All widths are settled before any height.
  virtual float Measure(const Box&, int /*axis*/) { return 0; }
  /// Sizes and places children along an axis, once the box's own size is settled.
  virtual void Arrange(Box&, int /*axis*/) {}
  /// Changes how this node and all below it appear.
  virtual void Affect(const Box&, Appearance&) const {}
  /// Under the children.
  virtual void Draw(const Box&, Painter&) {}
  virtual bool IsHitTarget() const { return false; }
};

}  // namespace qiluan
