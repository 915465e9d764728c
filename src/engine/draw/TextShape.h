#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/ScreenSpace.h"

namespace qiluan {

/// All that decides where the characters of a text go.
struct TextFormat {
  friend bool operator==(const TextFormat&, const TextFormat&) = default;

  float fontSize = 32;
  bool bold = false;
  bool richText = false;
  float lineSpacing = 1;
  Align align = Align::Start;
  std::optional<float> wrapWidth;
  float scale = 1;  ///< Of every size, those of tags too.
};

/// A text broken into lines, in screen units from its top left corner.
struct TextShape {
  struct Glyph {
    char32_t character = 0;
    float fontSize = 0;
    bool bold = false;
    std::optional<Color> color;  ///< That of a tag.
    Vector2 pen;                 ///< On the baseline; y is negative.
    float advance = 0;
    size_t unbroken = 0;  ///< The run of a no-break tag, or 0.
  };

  static TextShape Of(std::string_view text, const TextFormat& format);

  std::vector<Glyph> glyphs;
  Vector2 size;
};

/// Keeps a shape until it is asked for another text or format.
class CachedTextShape {
 public:
  const std::shared_ptr<const TextShape>& Get(std::string_view text, const TextFormat& format);

 private:
  std::string text_;
  TextFormat format_;
  std::shared_ptr<const TextShape> shape_;
};

}  // namespace qiluan
