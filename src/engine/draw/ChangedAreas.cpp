#include "engine/draw/ChangedAreas.h"

namespace qiluan {
namespace {

/// More would cost more in passes over the draw list than they save in pixels.
constexpr size_t MostAreas = 12;
/// Past this share of the screen, the few pixels left out are not worth the seams.
constexpr double LargestShare = 0.6;

PixelRect Around(const PixelRect& a, const PixelRect& b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

int64_t AreaOf(const PixelRect& rect) { return rect.IsEmpty() ? 0 : int64_t{rect.w} * rect.h; }

}  // namespace

void ChangedAreas::Add(const PixelRect& area) {
  PixelRect added = Intersection(area, screen_);
  if (added.IsEmpty() || (areas_.size() == 1 && areas_.front() == screen_)) return;
  // Merging with a neighbour that overlaps it, or nearly so, and then again with whatever the merged one meets.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = areas_.begin(); it != areas_.end(); ++it) {
      const PixelRect around = Around(*it, added);
      if (!Intersection(*it, added).IsEmpty() || AreaOf(around) <= (AreaOf(*it) + AreaOf(added)) * 5 / 4) {
        added = around;
        areas_.erase(it);
        merged = true;
        break;
      }
    }
  }
  areas_.push_back(added);
  int64_t total = 0;
  for (const PixelRect& rect : areas_) total += AreaOf(rect);
  if (areas_.size() > MostAreas || static_cast<double>(total) > LargestShare * static_cast<double>(AreaOf(screen_))) {
    AddWholeScreen();
  }
}

void ChangedAreas::AddWholeScreen() { areas_.assign(1, screen_); }

}  // namespace qiluan
