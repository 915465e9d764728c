#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/ScreenSpace.h"

namespace qiluan {

/// A picture for an `Image`. It is decoded when it is first drawn, so a run without drawing never does that.
class Sprite : public Asset {
 public:
  /// `border`, in the picture's pixels, is the rim that keeps its size when the picture is stretched (nine-slice).
  /// Throws when the bytes don't begin like a PNG.
  Sprite(std::string assetName, std::string png, Insets border = {}, float pixelsPerUnit = 1);

  /// In screen units.
  Vector2 Size() const { return Vector2(pixelSize_) / pixelsPerUnit_; }
  const Insets& Border() const { return border_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  /// The same for the same picture and border, also when its bundle has been opened anew.
  size_t Fingerprint() const { return fingerprint_; }
  /// Shared with the other sprites of the same picture, so it is decoded again only after a while unused. A damaged
  /// picture is logged once and gives one clear pixel.
  const Bitmap& Pixels() const;

  DESCRIBE(Sprite, (Asset))

 private:
  mutable std::string png_;
  mutable std::shared_ptr<const Bitmap> pixels_;
  size_t pngHash_;
  size_t pngBytes_;
  glm::ivec2 pixelSize_;
  Insets border_;
  float pixelsPerUnit_;
  size_t fingerprint_;
};

}  // namespace qiluan
