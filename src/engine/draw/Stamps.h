#pragma once

#include <optional>
#include <span>

#include "engine/draw/DrawList.h"

// A stamp is a sprite or a run of text made ready at the very pixels it will cover, colours included. Copying one
// is the quickest thing a renderer does, and looks the same with or without a graphics card.

namespace qiluan {

struct Stamp {
  Bitmap bitmap;
  glm::ivec2 corner;  ///< Of a run: its top left pixel from the first glyph's pen; y grows downwards.
};

/// The sprite smoothly scaled to `size`. A pixel of its border becomes `borderScale` pixels, where there is room.
Stamp StampSprite(const Sprite& sprite, glm::ivec2 size, float borderScale, Color tint, Look look);

/// Glyphs of one line at `scale` pixels to a unit.
Stamp StampRun(std::span<const TextShape::Glyph> run, float scale, Pixel ink, std::optional<Pixel> outline);

}  // namespace qiluan
