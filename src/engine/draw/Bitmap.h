#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace qiluan {

/// A colour whose opacity is not multiplied in, in the byte order that SDL blends fastest.
struct Pixel {
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  static Pixel From(Color color) { return {ToByte(color.b), ToByte(color.g), ToByte(color.r), ToByte(color.a)}; }
  friend bool operator==(const Pixel&, const Pixel&) = default;

  uint8_t b = 0;
  uint8_t g = 0;
  uint8_t r = 0;
  uint8_t a = 0;

 private:
  static uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
  }
};

/// A picture in memory, row by row from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  /// Both throw for bytes that are no PNG, or one too large to be meant.
  static Bitmap FromPng(std::string_view png);
  static glm::ivec2 SizeOfPng(std::string_view png);
  std::string ToPng() const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace qiluan
