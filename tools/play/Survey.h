#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What there is to do on the screen, for a player who knows no window by name.

namespace qiluan::play {

/// Something that the pointer can press or drag now.
struct ReachableControl {
  Handle<Node> node;
  std::string path;   ///< Of the node. The cells of a list share theirs.
  std::string kind;   ///< "button", "toggle", "input", or "other".
  std::string label;  ///< The first text on it, if any.
  Vector2 point;
  DESCRIBE(ReachableControl, (), node, path, kind, label, point)
};

/// From front to back, without those that are greyed out.
std::vector<ReachableControl> ReachableControls();
/// The paths of the buttons that are shown and not greyed out, but that nothing listens to.
std::vector<std::string> DeadButtons();

/// In the order they were opened.
std::vector<std::string> ShownWindows();
std::vector<std::string> WindowsWithTemplates();

}  // namespace qiluan::play
