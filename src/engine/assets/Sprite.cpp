#include "engine/assets/Sprite.h"

#include <utility>

#include "base/Error.h"

namespace qiluan {
namespace {

size_t FingerprintOf(std::string_view png, const Insets& border) {
  const std::hash<std::string_view> hash;
  return hash(png) ^ hash(fmt::format("{},{},{},{}", border.left, border.top, border.right, border.bottom));
}

}  // namespace

Sprite::Sprite(std::string assetName, std::string png, Insets border, float pixelsPerUnit)
    : Asset(std::move(assetName)),
      png_(std::move(png)),
      pixelSize_(Bitmap::SizeOfPng(png_)),
      border_(border),
      pixelsPerUnit_(pixelsPerUnit),
      fingerprint_(FingerprintOf(png_, border)) {}

const Bitmap& Sprite::Pixels() const {
  if (!pixels_) {
    pixels_.emplace(1, 1);
    Guarded("Decoding the picture " + name, [this] { pixels_ = Bitmap::FromPng(std::exchange(png_, {})); });
  }
  return *pixels_;
}

}  // namespace qiluan
