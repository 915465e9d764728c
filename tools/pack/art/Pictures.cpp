/*
 * Draws SVG text and medallions with SDL and returns them as PNG bytes. Both public functions
 * check their input first, then go through Rasterise and EncodePng; a medallion is a filled-in SVG
 * template with a character blitted on top. Surfaces are owned by unique_ptr, so they are freed
 * when a step throws.
 */
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <pugixml.hpp>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "pack/art/Art.h"

namespace qiluan {
namespace {

constexpr const char* FontFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
constexpr int MaxSide = 2048;
// Must equal the size written in MedallionSvg, since Engrave centres the character by it.
constexpr int MedallionSide = 128;
constexpr int CharacterSize = 66;
constexpr SDL_Color CharacterColour = {0xef, 0xe6, 0xd0, 0xff};

// A format string: the names in braces are filled by RenderMedallion, and any literal brace would
// have to be doubled. The outer circle reaches 60 + 6 / 2 = 63 units from the centre, just inside
// the 64 available.
constexpr auto MedallionSvg = R"svg(<svg width="128" height="128">
  <radialGradient id="body" gradientUnits="userSpaceOnUse" cx="64" cy="40" r="96">
    <stop offset="0" stop-color="{centre}"/><stop offset="1" stop-color="{rim}"/>
  </radialGradient>
  <circle cx="64" cy="64" r="60" fill="url(#body)" stroke="{ring}" stroke-width="6"/>
  <circle cx="64" cy="64" r="49" fill="none" stroke="{ring}" stroke-opacity=".5" stroke-width="1.3"/>
</svg>)svg";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) throw Error("cannot draw the picture: {}", SDL_GetError());
  return {surface, SDL_FreeSurface};
}

Surface Rasterise(std::string_view svg) {
  // SDL reads the text where it lies, so it must last until the load returns. SDL_TRUE makes the
  // loader close the reader.
  return Own(IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_TRUE, "SVG"));
}

/// Gives each empty pixel the colour of a drawn neighbour, so that smooth scaling blends no black into the outline.
void BleedIntoEmptyPixels(SDL_Surface& surface) {
  const auto at = [&](int x, int y) -> SDL_Color& {
    // Clamping makes a neighbour beyond the edge the edge pixel itself, which is empty and so
    // ignored. The pitch is in bytes and is divided by 4, so the surface must have four bytes to a
    // pixel.
    return static_cast<SDL_Color*>(
        surface.pixels)[std::clamp(y, 0, surface.h - 1) * surface.pitch / 4 + std::clamp(x, 0, surface.w - 1)];
  };
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (at(x, y).a != 0) continue;
      for (const SDL_Color near : {at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) {
        // Alpha stays 0, so a filled pixel never counts as drawn and the colour spreads by one
        // pixel only, whatever the scan order. With several drawn neighbours the last one wins.
        if (near.a != 0) at(x, y) = {near.r, near.g, near.b, 0};
      }
    }
  }
}

std::string EncodePng(SDL_Surface& surface) {
  // This alters the caller's surface, though only the colour of its invisible pixels.
  BleedIntoEmptyPixels(surface);
  std::string png;
  SDL_RWops writer{};
  writer.hidden.unknown.data1 = &png;
  writer.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
  };
  // SDL_FALSE leaves the writer open, as it has no close function to call.
  if (IMG_SavePNG_RW(&surface, &writer, SDL_FALSE) != 0) throw Error("cannot encode the picture: {}", SDL_GetError());
  return png;
}

std::string RingColour(std::string_view ring) {
  static const std::map<std::string_view, std::string_view> named = {
      {"1", "#2EB02A"},    {"2", "#2A75B0"},      {"3", "#9D2AB0"},   {"4", "#B07B2A"},  {"5", "#B06A2A"},
      {"gold", "#C9A55C"}, {"bright", "#F0B54A"}, {"dim", "#4D6B68"}, {"red", "#D9564A"}};
  // A ring that isn't a known name is parsed as it stands, which is how "#RRGGBB" gets through.
  const Color colour = Color::Parse(ValueOr(named, ring, ring));
  // Rounding restores the byte that the float came from; truncation could turn 200.99 into 200.
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
}

/// Centres the character's ink, not its line box, on the badge.
void Engrave(SDL_Surface& badge, char32_t character) {
  if (!TTF_WasInit()) TTF_Init();
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(FontFile, CharacterSize), TTF_CloseFont);
  if (!font) throw Error("the font {} is missing: run scripts/install-packages", FontFile);
  if (!TTF_GlyphIsProvided32(font.get(), character)) throw Error("the font has no {}", EncodeUtf8({&character, 1}));

  int left = 0, right = 0, bottom = 0, top = 0;
  TTF_GlyphMetrics32(font.get(), character, &left, &right, &bottom, &top, nullptr);
  const Surface glyph = Own(TTF_RenderGlyph32_Blended(font.get(), character, CharacterColour));
  // The metrics are measured from the pen's origin on the baseline, with y upwards. With left 3
  // and right 63, x is 31 and the ink spans 34 to 94, centred on 64. With top 54 and bottom -6 the
  // baseline belongs at 88, and subtracting the ascent gives the top of the glyph's surface.
  SDL_Rect place{.x = (MedallionSide - left - right) / 2,
                 .y = (MedallionSide + top + bottom) / 2 - TTF_FontAscent(font.get())};
  SDL_BlitSurface(glyph.get(), nullptr, &badge, &place);
}

}  // namespace

Picture RenderSvg(std::string_view svg) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
    throw Error("the picture is no XML: {}", parsed.description());
  }
  const pugi::xml_node root = document.child("svg");
  const auto [shorter, longer] = std::minmax({root.attribute("width").as_int(), root.attribute("height").as_int()});
  // A missing attribute reads as 0 and is refused here.
  if (shorter < 1 || longer > MaxSide) throw Error("an <svg> needs a width and a height from 1 to {}", MaxSide);
  const int border = ParseInt(root.attribute("data-border").as_string("0"));
  // At least one pixel must remain between the borders: a shorter side of 20 allows up to 9, which
  // leaves 2, and 21 allows 10, which leaves 1.
  if (border < 0 || border > (shorter - 1) / 2) throw Error("a border of {} leaves the picture no middle", border);
  if (root.select_node(".//text")) throw Error("<text> is not drawn: use a medallion, or a text control");
  return {EncodePng(*Rasterise(svg)), border};
}

Picture RenderMedallion(std::string_view character, std::string_view body, std::string_view ring) {
  const std::u32string decoded = DecodeUtf8(character);
  // Code points are counted, so a letter followed by a combining mark is refused as two.
  if (decoded.size() != 1) throw Error("a medallion bears one character, not \"{}\"", character);
  if (body != "jade" && body != "blood") throw Error("\"{}\" is neither jade nor blood", body);

  const bool jade = body == "jade";
  const Surface badge =
      Rasterise(fmt::format(MedallionSvg, fmt::arg("centre", jade ? "#2f6660" : "#6b2c33"),
                            fmt::arg("rim", jade ? "#102628" : "#241014"), fmt::arg("ring", RingColour(ring))));
  Engrave(*badge, decoded.front());
  return {EncodePng(*badge)};
}

}  // namespace qiluan
