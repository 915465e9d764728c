#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "base/Geometry.h"
#include "base/Singleton.h"

namespace qiluan {

/// How much ink is on each pixel of a small area, row by row from the top.
struct Coverage {
  uint8_t& At(int x, int y) { return values[static_cast<size_t>(y) * size.x + x]; }
  uint8_t At(int x, int y) const { return values[static_cast<size_t>(y) * size.x + x]; }

  glm::ivec2 corner;  ///< The top left pixel, from the pen on the baseline; y grows downwards.
  glm::ivec2 size;
  std::vector<uint8_t> values;
};

/// The game's one typeface, regular and bold.
class Font : public Singleton<Font> {
 public:
  /// Throws an error that says what to install when the font is missing.
  Font();
  ~Font() override;

  /// As a fraction of the font size, so that lines break alike in a window of any size.
  float Advance(char32_t character, bool bold);
  /// Valid until the next call.
  const Coverage& Rasterise(char32_t character, bool bold, int pixelSize);

 private:
  class Face;

  Face& FaceFor(bool bold);

  std::array<std::unique_ptr<Face>, 2> faces_;
  std::map<std::tuple<char32_t, bool, int>, Coverage> glyphs_;
  size_t glyphBytes_ = 0;
};

}  // namespace qiluan
