#pragma once

#include <vector>

#include "engine/draw/DrawTarget.h"

namespace qiluan {

/// The parts of a screen to draw again, gathered as rectangles and merged into a few. Many small changes far apart stay
/// apart; past a share of the screen, or past a count, the whole screen is taken.
class ChangedAreas {
 public:
  explicit ChangedAreas(glm::ivec2 screen) : screen_{0, 0, screen.x, screen.y} {}

  /// The part of the area on the screen; nothing if it is empty.
  void Add(const PixelRect& area);
  void AddWholeScreen();
  /// None when nothing changed.
  const std::vector<PixelRect>& Areas() const { return areas_; }

 private:
  PixelRect screen_;
  std::vector<PixelRect> areas_;
};

}  // namespace qiluan
