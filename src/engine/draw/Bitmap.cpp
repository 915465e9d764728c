/*
 * Converts between PNG bytes and pixels in memory through SDL_image. The size is read straight
 * from the header, so it can be had, and absurd ones refused, without decoding the picture.
 */
#include "engine/draw/Bitmap.h"

#include <SDL_image.h>

#include "base/Error.h"
#include "engine/draw/Sdl.h"

namespace qiluan {
namespace {

// The signature, then the length and name of the header chunk. The explicit 16 is needed because
// the text contains zero bytes.
constexpr std::string_view PngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr uint32_t LargestSide = 8192;

uint32_t BigEndianAt(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  // Bytes 0, 0, 1, 0 give 256. Unsigned, so that bytes from 128 up don't turn negative.
  for (const unsigned char byte : bytes.substr(offset, 4)) value = value << 8 | byte;
  return value;
}

}  // namespace

glm::ivec2 Bitmap::SizeOfPng(std::string_view png) {
  if (png.size() < PngStart.size() + 8 || !png.starts_with(PngStart)) throw Error("the picture is no PNG");
  const uint32_t width = BigEndianAt(png, PngStart.size());
  const uint32_t height = BigEndianAt(png, PngStart.size() + 4);
  if (width == 0 || height == 0 || width > LargestSide || height > LargestSide) {
    throw Error("a picture cannot be {} by {} pixels", width, height);
  }
  return {width, height};
}

Bitmap Bitmap::FromPng(std::string_view png) {
  // Called for its exceptions alone, before memory is spent on decoding.
  SizeOfPng(png);
  SDL_RWops* const source = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  return ToBitmap(*Own(IMG_LoadTyped_RW(source, SDL_TRUE, "PNG"), "read a PNG"));
}

std::string Bitmap::ToPng() const {
  const int pitch = width * static_cast<int>(sizeof(Pixel));
  const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                              pitch, SDL_PIXELFORMAT_BGRA32),
                           "write a PNG");
  std::string png;
  SDL_RWops sink{};
  // SDL takes a plain function, which can't capture, so the string travels in the stream itself.
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // The stream lives on the stack, so SDL_image is told not to close it.
  if (IMG_SavePNG_RW(surface.get(), &sink, SDL_FALSE) != 0) ThrowSdlError("write a PNG");
  return png;
}

}  // namespace qiluan
