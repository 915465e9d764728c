/*
 * Holds a picture as PNG bytes until its pixels are first asked for, then as shared pixels only.
 * What must outlast the bytes, such as their hash and size, is taken in the constructor.
 */
#include "engine/assets/Sprite.h"

#include <utility>

#include "base/Error.h"
#include "engine/assets/DecodedPictures.h"

namespace qiluan {
namespace {

// Covers the border as well, so the same picture with another border gets its own value.
size_t FingerprintOf(size_t pngHash, const Insets& border) {
  return pngHash ^ std::hash<std::string_view>()(
                       fmt::format("{},{},{},{}", border.left, border.top, border.right, border.bottom));
}

}  // namespace

Sprite::Sprite(std::string assetName, std::string png, Insets border, float pixelsPerUnit)
    : Asset(std::move(assetName)),
      png_(std::move(png)),
      pngHash_(std::hash<std::string_view>()(png_)),
      pngBytes_(png_.size()),
      pixelSize_(Bitmap::SizeOfPng(png_)),
      border_(border),
      pixelsPerUnit_(pixelsPerUnit),
      fingerprint_(FingerprintOf(pngHash_, border)) {}

const Bitmap& Sprite::Pixels() const {
  if (pixels_) return *pixels_;
  DecodedPictures& decoded = DecodedPictures::Instance();
  const DecodedPictures::Key key{.hash = pngHash_, .bytes = pngBytes_};
  // Another sprite made from the same bytes may have decoded them already.
  pixels_ = decoded.Find(key);
  if (!pixels_) {
    // A damaged picture is not kept, so that each of its sprites says so.
    pixels_ = std::make_shared<const Bitmap>(1, 1);
    Guarded("Decoding the picture " + name, [&] {
      pixels_ = std::make_shared<const Bitmap>(Bitmap::FromPng(png_));
      decoded.Keep(key, pixels_);
    });
  }
  // Swapping gives the memory back, where clear() may keep it. `pixels_` is set by now, even after
  // a failure, so the bytes are not read again.
  std::string().swap(png_);  // Its bytes are no longer needed.
  return *pixels_;
}

}  // namespace qiluan
