/*
 * Measures and rasterises single characters with SDL_ttf, and remembers both results. `Font` picks
 * the regular or bold `Face`, opening it on first use, and keeps the rasterised glyphs; a `Face`
 * owns one open font and its advances. Both kinds of request share that font and set its size
 * through `AtSize`.
 */
#include "engine/draw/Font.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "base/Error.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Sdl.h"

namespace qiluan {
namespace {

constexpr const char* RegularFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
constexpr const char* BoldFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
constexpr int MeasuringSize = 256;
constexpr size_t GlyphBudget = 4 << 20;

/// The part of a rendered character that has ink on it.
Coverage InkOf(const Bitmap& cell, glm::ivec2 pen) {
  // The bounds start inside out, so a cell without ink ends with a size of 0 and neither loop
  // below adds a value.
  glm::ivec2 low(cell.width, cell.height);
  glm::ivec2 high(0);
  for (int y = 0; y < cell.height; ++y) {
    for (int x = 0; x < cell.width; ++x) {
      if (cell.At(x, y).a == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x + 1, y + 1});
    }
  }
  Coverage ink{.corner = low - pen, .size = glm::max(high - low, 0)};
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) ink.values.push_back(cell.At(x, y).a);
  }
  return ink;
}

}  // namespace

class Font::Face {
 public:
  explicit Face(const char* file) {
    if (TTF_Init() != 0) ThrowSdlError("start the font library");
    font_ = TTF_OpenFont(file, size_);
    if (!font_) {
      // The destructor does not run when a constructor throws, so the library's start is undone
      // here.
      TTF_Quit();
      throw Error("the font {} is missing: install the package fonts-lxgw-wenkai", file);
    }
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  ~Face() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  float Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
      int advance = 0;
      TTF_GlyphMetrics32(AtSize(MeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
      // Measured once at 256 pixels without hinting: an advance of 128 is kept as 0.5 and serves
      // any font size.
      entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
  }

  Coverage Rasterise(char32_t character, int pixelSize) {
    TTF_Font* const font = AtSize(pixelSize);
    const SdlPointer<SDL_Surface> cell(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!cell) return {};  // A character without a width.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The pen moves right within the cell when ink starts left of it: with `left` at -3 the pen is
    // at column 3, so ink in column 0 gets the corner -3.
    return InkOf(ToBitmap(*cell), {std::max(-left, 0), std::max(top, TTF_FontAscent(font))});
  }

 private:
  TTF_Font* AtSize(int size) {
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    return font_;
  }

  TTF_Font* font_ = nullptr;
  int size_ = MeasuringSize;
  std::unordered_map<char32_t, float> advances_;
};

// Opening the regular face now reports a missing font at construction; the bold one is opened when
// first asked for.
Font::Font() { FaceFor(false); }

Font::~Font() = default;

float Font::Advance(char32_t character, bool bold) { return FaceFor(bold).Advance(character); }

const Coverage& Font::Rasterise(char32_t character, bool bold, int pixelSize) {
  // Emptying comes before the lookup, so the reference returned below stays good until the next
  // call. The last glyph added may therefore take the total over the budget.
  if (glyphBytes_ > GlyphBudget) {
    glyphs_.clear();
    glyphBytes_ = 0;
  }
  const auto [entry, isNew] = glyphs_.try_emplace({character, bold, pixelSize});
  if (isNew) {
    entry->second = FaceFor(bold).Rasterise(character, pixelSize);
    glyphBytes_ += sizeof(*entry) + entry->second.values.size();
  }
  return entry->second;
}

Font::Face& Font::FaceFor(bool bold) {
  auto& face = faces_[bold];
  if (!face) face = std::make_unique<Face>(bold ? BoldFile : RegularFile);
  return *face;
}

}  // namespace qiluan
