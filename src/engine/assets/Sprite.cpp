#include "engine/assets/Sprite.h"

#include <utility>

#include "base/Error.h"

namespace qiluan {

Sprite::Sprite(std::string assetName, std::string png, Insets border, float pixelsPerUnit)
    : Asset(std::move(assetName)),
      png_(std::move(png)),
      pixelSize_(Bitmap::SizeOfPng(png_)),
      border_(border),
      pixelsPerUnit_(pixelsPerUnit) {}

const Bitmap& Sprite::Pixels() const {
  if (!pixels_) {
    pixels_.emplace(1, 1);
    Guarded("Decoding the picture " + name, [this] { pixels_ = Bitmap::FromPng(std::exchange(png_, {})); });
  }
  return *pixels_;
}

}  // namespace qiluan
