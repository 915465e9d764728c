#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace qiluan {

/// What tags say about a character.
struct TextStyle {
  std::optional<Color> color;
  std::optional<float> fontSize;
  bool bold = false;
  size_t unbroken = 0;  ///< Of a <nobr> run, which wrapping keeps on one line: its place in the text, plus 1.
};

struct StyledCharacter {
  char32_t character = 0;
  TextStyle style;
};

/// The characters to print. With `tags`, each well-formed pair of <color=…>, <size=…>, <b> or <nobr> styles what it
/// encloses, and everything else is printed as it stands. The work is linear, and a text of absurd length is cut short.
std::vector<StyledCharacter> ParseRichText(std::string_view text, bool tags);

}  // namespace qiluan
