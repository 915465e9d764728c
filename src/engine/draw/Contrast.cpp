/*
 * Estimates the colour behind a text from the pictures drawn before it, and picks an outline for
 * ink that stands out too little. Pictures must be added in drawing order, since ColorAt goes
 * through them from the last to the first.
 */
#include "engine/draw/Contrast.h"

#include <algorithm>

namespace qiluan {
namespace {

constexpr float LeastContrast = 1.95f;  // The green of the lowest quality just passes on paper.
constexpr float Negligible = 0.05f;
constexpr Color DarkOutline = Color::FromBytes(20, 24, 24);
constexpr Color LightOutline = Color::FromBytes(246, 239, 220);

/// The ratio of the two luminances, as accessibility guidelines define it, with a gamma of 2.
float Contrast(Color a, Color b) {
  // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
  const auto level = [](Color c) { return 0.2126f * c.r * c.r + 0.7152f * c.g * c.g + 0.0722f * c.b * c.b + 0.05f; };
  return std::max(level(a) / level(b), level(b) / level(a));
}

Color Sample(const PictureDraw& picture, Vector2 screenPoint) {
  const Vector2 at = (picture.state.placement.Invert(screenPoint) - picture.rect.min) / picture.rect.Size();
  // Outside the drawn part the picture is clear and hides nothing.
  if (!picture.part.Contains(at)) return {.a = 0};
  Color texel;
  if (picture.sprite) {
    const Bitmap& pixels = picture.sprite->Pixels();
    // Bitmap rows run from the top, so y is flipped. A picture with a border is judged by its
    // middle pixel instead of working out the nine-slice.
    const Vector2 fraction = picture.sprite->Border() == Insets() ? Vector2(at.x, 1 - at.y) : Vector2(0.5f);
    const glm::ivec2 index = fraction * Vector2(pixels.width - 1, pixels.height - 1);
    texel = pixels.At(index.x, index.y).ToColor();
  }
  const Color tint = picture.color;
  return {texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, texel.a * tint.a * picture.state.opacity};
}

}  // namespace

void Background::Add(const PictureDraw& picture) {
  layers_.push_back({Intersection(picture.state.placement.Bounds(picture.rect), picture.state.clip), &picture});
}

Color Background::ColorAt(Vector2 screenPoint) const {
  Vector3 sum;
  float through = 1;
  for (auto layer = layers_.rbegin(); layer != layers_.rend() && through > Negligible; ++layer) {
    if (!layer->bounds.Contains(screenPoint)) continue;
    const Color color = Sample(*layer->picture, screenPoint);
    sum += Vector3(color.r, color.g, color.b) * color.a * through;
    // A half-opaque layer over an opaque one gives each a weight of 0.5, and then nothing is left
    // for those beneath. What no layer covers counts as black.
    through *= 1 - color.a;
  }
  return {sum.x, sum.y, sum.z};
}

bool IsTooNear(Color ink, Color background) { return Contrast(ink, background) < LeastContrast; }

Color OutlineFor(Color ink) {
  return Contrast(ink, DarkOutline) > Contrast(ink, LightOutline) ? DarkOutline : LightOutline;
}

}  // namespace qiluan
