/*
 * Reads hexadecimal colour text into a `Color`.
 */
#include "base/Geometry.h"

#include <charconv>
#include <cstdint>

#include "base/Error.h"

namespace qiluan {

Color Color::Parse(std::string_view text) {
  const std::string_view digits = text.substr(text.starts_with('#') ? 1 : 0);
  const char* const end = digits.data() + digits.size();
  uint32_t bits = 0;
  // Parsing stops at the first character that is no hex digit, so it must have reached `end`.
  if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
    throw Error("\"{}\" is not a colour", text);
  }
  // Without an alpha the colour is opaque: FF8000 becomes FF8000FF.
  if (digits.size() == 6) bits = bits << 8 | 0xFF;
  return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

}  // namespace qiluan
