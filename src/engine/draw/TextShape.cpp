#include "engine/draw/TextShape.h"

#include <algorithm>
#include <span>

#include "engine/draw/Font.h"
#include "engine/draw/RichText.h"

namespace qiluan {
namespace {

using Glyph = TextShape::Glyph;

// Both as fractions of the font size.
constexpr float LineHeight = 1.3f;
constexpr float BaselineBelowMiddle = 0.36f;

constexpr char32_t FirstIdeographic = 0x2E80;
constexpr std::u32string_view NeverFirst = U" ,.!?:;)]}%，。、！？：；）】》」』”’…～";
constexpr std::u32string_view NeverLast = U"([{（【《「『“‘";

struct Line {
  std::span<Glyph> glyphs;
  float width = 0;
};

/// Chinese breaks between any two characters and Latin after a space, but punctuation stays with its word, and a
/// no-break run with itself.
bool MayBreakBetween(const Glyph& first, const Glyph& second) {
  if (first.unbroken != 0 && first.unbroken == second.unbroken) return false;
  const char32_t before = first.character;
  const char32_t after = second.character;
  if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
  return before == U' ' || before >= FirstIdeographic || after >= FirstIdeographic;
}

std::vector<Glyph> GlyphsOf(std::string_view text, const TextFormat& format) {
  std::vector<Glyph> glyphs;
  for (auto [character, style] : ParseRichText(text, format.richText)) {
    if (character == U'\t') character = U' ';
    if (character < U' ' && character != U'\n') continue;
    Glyph glyph{character, style.fontSize.value_or(format.fontSize) * format.scale, style.bold || format.bold,
                style.color};
    glyph.unbroken = style.unbroken;
    if (character != U'\n') glyph.advance = Font::Instance().Advance(character, glyph.bold) * glyph.fontSize;
    glyphs.push_back(glyph);
  }
  return glyphs;
}

/// How many of the glyphs go on the first line: at least one, and its line feed if it has one.
size_t FirstLineLength(std::span<const Glyph> glyphs, std::optional<float> wrapWidth) {
  float width = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const char32_t character = glyphs[i].character;
    if (character == U'\n') return i + 1;
    if (i > 0 && MayBreakBetween(glyphs[i - 1], glyphs[i])) lastBreak = i;
    width += glyphs[i].advance;
    if (i > 0 && wrapWidth && width > *wrapWidth && character != U' ') return lastBreak > 0 ? lastBreak : i;
  }
  return glyphs.size();
}

/// Sets the pens of a line whose top is `top` below that of the text, and returns its height.
float SetLine(Line& line, float top, float lineSpacing) {
  const float fontSize = std::ranges::max(line.glyphs, {}, &Glyph::fontSize).fontSize;
  const float height = fontSize * LineHeight * lineSpacing;
  float x = 0;
  for (Glyph& glyph : line.glyphs) {
    glyph.pen = {x, -(top + height / 2 + fontSize * BaselineBelowMiddle)};
    x += glyph.advance;
    if (glyph.character > U' ') line.width = x;
  }
  return height;
}

}  // namespace

TextShape TextShape::Of(std::string_view text, const TextFormat& format) {
  TextShape shape{.glyphs = GlyphsOf(text, format)};
  std::vector<Line> lines;
  for (std::span<Glyph> rest = shape.glyphs; !rest.empty(); rest = rest.subspan(lines.back().glyphs.size())) {
    Line& line = lines.emplace_back(Line{rest.first(FirstLineLength(rest, format.wrapWidth))});
    shape.size.y += SetLine(line, shape.size.y, format.lineSpacing);
    shape.size.x = std::max(shape.size.x, line.width);
  }
  for (const Line& line : lines) {
    for (Glyph& glyph : line.glyphs) glyph.pen.x += (shape.size.x - line.width) * LeadingShare(format.align);
  }
  if (lines.empty()) shape.size.y = format.fontSize * format.scale * LineHeight * format.lineSpacing;
  return shape;
}

const std::shared_ptr<const TextShape>& CachedTextShape::Get(std::string_view text, const TextFormat& format) {
  if (!shape_ || text != text_ || format != format_) {
    shape_ = std::make_shared<const TextShape>(TextShape::Of(text, format));
    text_ = text;
    format_ = format;
  }
  return shape_;
}

}  // namespace qiluan
