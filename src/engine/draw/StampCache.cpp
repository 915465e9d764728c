#include "engine/draw/StampCache.h"

#include <SDL.h>

#include <algorithm>

namespace qiluan {
namespace {

constexpr int64_t FramesKept = 120;
constexpr int64_t IdlePixelBudget = 2 << 20;

}  // namespace

void StampCache::EndFrame() {
  int64_t usedPixels = 0;
  int64_t idlePixels = 0;
  for (const auto& [key, entry] : entries_) {
    (entry.lastUsed == frame_ ? usedPixels : idlePixels) += int64_t{entry.size.x} * entry.size.y;
  }
  // A backdrop that glides is a pixel wider or narrower by turns, and the larger the window, the larger those stamps.
  const int64_t oldestKept = idlePixels > IdlePixelBudget + 3 * usedPixels ? frame_ : frame_ - FramesKept;
  if (idlePixels > 0) std::erase_if(entries_, [&](const auto& item) { return item.second.lastUsed < oldestKept; });
  ++frame_;
}

StampCache::Entry StampCache::Upload(const Stamp& stamp) {
  const Bitmap& bitmap = stamp.bitmap;
  auto texture =
      Own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
          "make a texture");
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {.texture = std::move(texture),
          .corner = stamp.corner,
          .size = {bitmap.width, bitmap.height},
          .opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; })};
}

}  // namespace qiluan
