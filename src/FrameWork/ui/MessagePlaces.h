#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace qiluan {

/// Where a message area goes. Each area has a few places to choose from, the children of a node of the message layer,
/// pinned as the area is pinned. It takes the first that covers no title or control of the top window, nor another
/// shown area; failing that, the one that covers least.
class MessagePlaces {
 public:
  /// Moves `area` to its place among the children of `places`. `areas` are all the layer's areas, `area` included.
  static void Place(const Node& layer, Node& area, const Node& places, std::span<const Handle<Node>> areas);

  /// The window drawn over all others, or none.
  static Handle<Node> TopWindow();
};

}  // namespace qiluan
