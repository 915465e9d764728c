#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/draw/DrawTarget.h"

namespace qiluan {

/// Draws into memory, blending by itself, so it needs no display. This is much faster than SDL's own renderer without
/// a graphics card: a window without one shows these pixels.
class MemoryTarget : public DrawTarget {
 public:
  MemoryTarget(int width, int height) : pixels_(width, height, {0, 0, 0, 255}), clip_{0, 0, width, height} {}

  /// Black again where the size changes.
  void Resize(glm::ivec2 size);
  /// Opaque.
  const Bitmap& Pixels() const { return pixels_; }

  glm::ivec2 Size() const override { return {pixels_.width, pixels_.height}; }
  void Clip(const PixelRect& area) override;
  void Fill(const PixelRect& area, Pixel color) override;
  std::unique_ptr<Picture> Upload(Bitmap bitmap) override;
  void Copy(const Picture& picture, const Copying& copying) override;

 private:
  /// Turned, mirrored or stretched.
  void Transform(const Bitmap& picture, const Copying& copying);

  Bitmap pixels_;
  PixelRect clip_;
};

}  // namespace qiluan
