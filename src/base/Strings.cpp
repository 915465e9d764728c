/*
 * Splits and trims text without copying it, and converts between UTF-8 and code points. Decoding,
 * quoting and measuring all take characters through one routine that replaces what is ill-formed,
 * so they agree on what counts as one character. Split and trimmed results are views, valid only
 * while the caller's text lives.
 */
#include "base/Strings.h"

#include <bit>

namespace qiluan {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // Only the lead byte is gone when a check below fails, so decoding resumes at the very next byte
  // and the loops always progress.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading ones give the length: 0xE4 has three, so two bytes follow. A stray continuation
  // byte such as 0x80 has one, which gives 0 and is refused.
  const size_t trailing = std::countl_one(lead) - 1;
  if (trailing < 1 || trailing > 3 || trailing > text.size()) return Replacement;
  char32_t character = lead & (0x3F >> trailing);
  for (const char byte : text.substr(0, trailing)) {
    if ((byte & 0xC0) != 0x80) return Replacement;
    character = character << 6 | (byte & 0x3F);
  }
  // The least value that needs each length. C0 80 would decode to 0, which is below 0x80 and so
  // refused as overlong.
  constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < Smallest[trailing] || character > 0x10FFFF || surrogate) return Replacement;
  text.remove_prefix(trailing);
  return character;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    fields.push_back(text.substr(0, end));
  }
  fields.push_back(text);
  return fields;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty text to look for would match at 0 forever without shortening the rest.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr std::array<unsigned, 4> Lead{0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    // U+4E2D passes two of the thresholds, so it becomes E4 followed by B8 and AD.
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(Lead[trailing] | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

std::string Quoted(std::string_view text, size_t most) {
  std::u32string characters;
  while (!text.empty() && characters.size() < most) characters += TakeCharacter(text);
  return fmt::format("{:?}", EncodeUtf8(characters));
}

int Utf16Length(std::string_view text) {
  int length = 0;
  while (!text.empty()) length += TakeCharacter(text) > 0xFFFF ? 2 : 1;
  return length;
}

}  // namespace qiluan
