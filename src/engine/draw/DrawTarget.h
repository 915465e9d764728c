#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/Geometry.h"

namespace qiluan {

struct Bitmap;
struct Pixel;

/// A rectangle of whole pixels, from the top left.
struct PixelRect {
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
  bool IsEmpty() const { return w <= 0 || h <= 0; }

  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.w, b.x + b.w) - x, std::min(a.y + a.h, b.y + b.h) - y};
}

/// Also true when `inner` is empty.
inline bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.IsEmpty() || (inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
                             inner.y + inner.h <= outer.y + outer.h);
}

/// What a `Renderer` draws on: pictures handed over once and copied many times, and plain colours. Colours are given
/// with their opacity not multiplied in, and blend over what is there.
class DrawTarget {
 public:
  /// A picture as the target keeps it.
  class Picture {
   public:
    virtual ~Picture() = default;
  };

  /// A part of a picture copied to an area: mirrored top to bottom within the area, if so, and then turned clockwise
  /// about a point. `from` and `to` may differ in size, which stretches it.
  struct Copying {
    PixelRect from;
    PixelRect to;
    float degrees = 0;
    glm::ivec2 pivot{0};  ///< From the top left of `to`.
    bool mirrored = false;
    uint8_t opacity = 255;
    bool blends = true;  ///< False where the part is known to be opaque, so that it may simply replace what is there.
  };

  virtual ~DrawTarget() = default;

  /// In pixels.
  virtual glm::ivec2 Size() const = 0;
  /// Whether what was drawn stays until it is drawn over, so that a frame need only draw what changed.
  virtual bool KeepsPicture() const { return true; }
  /// Whatever comes after stays within the area.
  virtual void Clip(const PixelRect& area) = 0;
  virtual void Fill(const PixelRect& area, Pixel color) = 0;
  virtual std::unique_ptr<Picture> Upload(Bitmap bitmap) = 0;
  virtual void Copy(const Picture& picture, const Copying& copying) = 0;
};

}  // namespace qiluan
