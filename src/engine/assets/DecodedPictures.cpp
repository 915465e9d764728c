/*
 * Shares decoded pixels by the key of their encoded bytes, and frees the longest unused once those
 * that nobody else holds exceed the budget.
 */
#include "engine/assets/DecodedPictures.h"

#include <algorithm>
#include <vector>

namespace qiluan {
namespace {

size_t BytesOf(const Bitmap& pixels) { return pixels.pixels.size() * sizeof(Pixel); }

}  // namespace

std::shared_ptr<const Bitmap> DecodedPictures::Find(const Key& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  // A running count orders the uses, without a clock.
  found->second.lastUsed = ++uses_;
  return found->second.pixels;
}

void DecodedPictures::Keep(const Key& key, std::shared_ptr<const Bitmap> pixels) {
  entries_.insert_or_assign(key, Entry{std::move(pixels), ++uses_});
  DropUnheld();
}

void DecodedPictures::DropUnheld() {
  // Pixels that a sprite still holds cost nothing more for being kept here as well.
  std::vector<decltype(entries_)::iterator> unheld;
  size_t bytes = 0;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    // More than one owner means that someone besides this map holds the pixels.
    if (entry->second.pixels.use_count() > 1) continue;
    unheld.push_back(entry);
    bytes += BytesOf(*entry->second.pixels);
  }
  std::ranges::sort(unheld, {}, [](const auto& entry) { return entry->second.lastUsed; });
  for (const auto& entry : unheld) {
    // With 20, 10 and 8 MiB unheld, oldest first, and a budget of 32, dropping the 20 is enough.
    if (bytes <= budget) return;
    bytes -= BytesOf(*entry->second.pixels);
    entries_.erase(entry);
  }
}

}  // namespace qiluan
