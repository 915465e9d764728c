/*
 * Gathers SDL's release calls, its error text and the conversion of surfaces to bitmaps.
 */
#include "engine/draw/Sdl.h"

#include <SDL.h>

#include "base/Error.h"
#include "engine/draw/Bitmap.h"

namespace qiluan {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void ThrowSdlError(const char* what) { throw Error("cannot {}: {}", what, SDL_GetError()); }

// Goes through a temporary copy in one known pixel layout, freed on return.
Bitmap ToBitmap(SDL_Surface& surface) {
  const auto converted = Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_BGRA32, 0), "convert a picture");
  Bitmap bitmap(surface.w, surface.h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows lie `pitch` bytes apart, which may be more than their pixels fill, so they are copied
    // one by one.
    const auto* row = static_cast<const char*>(converted->pixels) + y * converted->pitch;
    SDL_memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
  }
  return bitmap;
}

}  // namespace qiluan
