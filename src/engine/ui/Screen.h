#pragma once

#include "engine/draw/ScreenSpace.h"
#include "engine/scene/Node.h"

// Where things are on the screen. Each call but `ScreenToLocal` lays the whole scene out afresh, so none belongs in
// every frame.

namespace qiluan {

/// Makes the sizes and positions of all active nodes true. Call it before reading those of a node in a layout.
void UpdateLayout();

/// The upright rectangle around the node's own. Empty when it is inactive or under no canvas.
Rect ScreenRect(const Node& node);

/// The topmost hit target at a screen point, or none.
Handle<Node> HitTest(Vector2 screenPoint);

/// A screen point in the node's own plane, as of the last layout.
Vector2 ScreenToLocal(const Node& node, Vector2 screenPoint);

}  // namespace qiluan
