#include "engine/draw/StampCache.h"

#include <algorithm>

namespace qiluan {
namespace {

/// A window's stamps are kept for when it opens again, as are its labels': this holds those of every window at 1280 by
/// 720, about 14 million pixels. Making them again would cost more than a frame.
constexpr int64_t IdlePixelBudget = 20 << 20;
/// What a texture costs however small it is.
constexpr int64_t LeastPixels = 4096;

int64_t PixelsOf(const StampCache::Entry& entry) { return std::max(int64_t{entry.size.x} * entry.size.y, LeastPixels); }

}  // namespace

void StampCache::EndFrame() {
  // A backdrop that glides is a pixel wider or narrower by turns, and the larger the window, the larger those stamps.
  int64_t excess = -IdlePixelBudget;
  for (const auto& [key, entry] : entries_) excess += entry.lastUsed == frame_ ? -3 * PixelsOf(entry) : PixelsOf(entry);
  if (excess > 0) DropOldest(excess);
  ++frame_;
}

void StampCache::DropOldest(int64_t pixels) {
  std::vector<decltype(entries_)::iterator> byAge;
  for (auto item = entries_.begin(); item != entries_.end(); ++item) byAge.push_back(item);
  std::ranges::sort(byAge, {},
                    [](const auto& item) { return std::pair(item->second.isSettled, item->second.lastUsed); });
  for (const auto& item : byAge) {
    if (pixels <= 0) return;
    pixels -= PixelsOf(item->second);
    entries_.erase(item);
  }
}

StampCache::Entry StampCache::Upload(const Stamp& stamp) {
  const Bitmap& bitmap = stamp.bitmap;
  return {.picture = target_.Upload(bitmap),
          .corner = stamp.corner,
          .size = {bitmap.width, bitmap.height},
          .opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; })};
}

}  // namespace qiluan
