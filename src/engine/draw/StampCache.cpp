#include "engine/draw/StampCache.h"

#include <algorithm>

namespace qiluan {
namespace {

/// A window's stamps are kept for when it opens again, as are its labels': this holds those of every window at 1280 by
/// 720, about 14 million pixels. Making them again would cost more than a frame.
constexpr int64_t IdlePixelBudget = 20 << 20;
/// In seconds. What has not been shown for so long was most likely a passing number or a step of an animation.
constexpr double LongestUnshown = 600;
/// What a texture costs however small it is.
constexpr int64_t LeastPixels = 4096;

int64_t PixelsOf(const StampCache::Entry& entry) { return std::max(int64_t{entry.size.x} * entry.size.y, LeastPixels); }

/// The run of opaque pixels through the middle of the middle row, grown up and down as far as it stays opaque.
PixelRect SolidMiddle(const Bitmap& bitmap) {
  const auto isOpaque = [&](int x, int y) { return bitmap.At(x, y).a == 255; };
  const int middle = bitmap.height / 2;
  int left = bitmap.width / 2;
  int right = left;
  if (bitmap.width == 0 || bitmap.height == 0 || !isOpaque(left, middle)) return {};
  while (left > 0 && isOpaque(left - 1, middle)) --left;
  while (right + 1 < bitmap.width && isOpaque(right + 1, middle)) ++right;
  const auto isRowOpaque = [&](int y) {
    for (int x = left; x <= right; ++x) {
      if (!isOpaque(x, y)) return false;
    }
    return true;
  };
  int top = middle;
  int bottom = middle;
  while (top > 0 && isRowOpaque(top - 1)) --top;
  while (bottom + 1 < bitmap.height && isRowOpaque(bottom + 1)) ++bottom;
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

void StampCache::EndFrame(double time) {
  for (Entry* entry : used_) entry->lastShown = time;
  used_.clear();
  if (!hasGrown_ && time >= lastSweep_ && time < lastSweep_ + 1) {
    ++frame_;
    return;
  }
  hasGrown_ = false;
  lastSweep_ = time;
  // A backdrop that glides is a pixel wider or narrower by turns, and the larger the window, the larger those stamps.
  int64_t excess = -IdlePixelBudget;
  for (auto item = entries_.begin(); item != entries_.end();) {
    Entry& entry = item->second;
    const bool isShown = entry.lastUsed == frame_;
    if (entry.lastShown < time - LongestUnshown) {
      item = entries_.erase(item);
      continue;
    }
    excess += isShown ? -3 * PixelsOf(entry) : PixelsOf(entry);
    ++item;
  }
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

StampCache::Entry StampCache::Upload(Stamp stamp) {
  const glm::ivec2 size{stamp.bitmap.width, stamp.bitmap.height};
  const PixelRect solid = SolidMiddle(stamp.bitmap);
  return {.picture = target_.Upload(std::move(stamp.bitmap)), .corner = stamp.corner, .size = size, .solid = solid};
}

}  // namespace qiluan
