#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/draw/DrawTarget.h"
#include "engine/draw/Stamps.h"

namespace qiluan {

/// The stamps of the last frames, as pictures of one target.
class StampCache {
 public:
  /// What a glyph of a run of text adds to its stamp.
  struct RunGlyph {
    friend auto operator<=>(const RunGlyph&, const RunGlyph&) = default;

    char32_t character = 0;
    float fontSize = 0;
    bool bold = false;
    float x = 0;  ///< From the first glyph's pen.
  };

  /// All that a stamp is made from.
  struct Key {
    friend auto operator<=>(const Key&, const Key&) = default;

    size_t sprite = 0;  ///< Its fingerprint.
    int width = 0;
    int height = 0;
    /// Empty for a picture. A label that is made again, as when its window opens again, finds its stamps.
    std::vector<RunGlyph> run;
    float scale = 0;
    uint32_t color = 0;
    uint32_t outline = 0;
    Look look = Look::Normal;
  };

  struct Entry {
    bool IsOpaque() const { return solid == PixelRect{0, 0, size.x, size.y}; }

    std::unique_ptr<DrawTarget::Picture> picture;
    glm::ivec2 corner;
    glm::ivec2 size;
    PixelRect solid;         ///< A part around the middle that lets nothing through.
    int64_t lastUsed = 0;    ///< The frame.
    double lastShown = 0;    ///< The time.
    bool isSettled = false;  ///< Used in more than one frame, so not made for one step of a glide.
  };

  explicit StampCache(DrawTarget& target) : target_(target) {}

  /// Valid until `EndFrame`.
  template <class Make>
  const Entry& Get(const Key& key, Make make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      found = entries_.emplace(key, Upload(make())).first;
      hasGrown_ = true;
    } else if (found->second.lastUsed != frame_) {
      found->second.isSettled = true;
    }
    if (found->second.lastUsed != frame_ || found->second.lastShown == 0) used_.push_back(&found->second);
    found->second.lastUsed = frame_;
    return found->second;
  }

  /// Drops the stamps not shown for a while, and the longest unused ones when there are too many: first those that
  /// served a single frame. `time` is in seconds. All are looked over only after a frame that made one, or once a
  /// second, since a frame that draws only what changed uses few.
  void EndFrame(double time);
  void Clear() {
    entries_.clear();
    used_.clear();
  }

 private:
  Entry Upload(Stamp stamp);
  void DropOldest(int64_t pixels);

  DrawTarget& target_;
  std::map<Key, Entry> entries_;
  std::vector<Entry*> used_;  ///< In this frame; a map keeps its entries in place.
  int64_t frame_ = 0;
  double lastSweep_ = 0;
  bool hasGrown_ = false;
};

}  // namespace qiluan
