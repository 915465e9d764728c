#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace qiluan {

struct Bitmap;

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] void ThrowSdlError(const char* what);

/// Takes what SDL has made; throws SDL's error when that is nothing.
template <class T>
SdlPointer<T> Own(T* made, const char* what) {
  if (!made) ThrowSdlError(what);
  return SdlPointer<T>(made);
}

/// A copy of a surface of any format.
Bitmap ToBitmap(SDL_Surface& surface);

}  // namespace qiluan
