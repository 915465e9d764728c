/*
 * Turns what a node draws into entries of a `DrawList` and works out how a colour changes with a
 * control's look. Pictures, fills and tiles go through `Picture`, and text through `Write`; both
 * ask `CanShow` first and store a copy of the painter's state with the entry.
 */
#include "engine/draw/DrawList.h"

#include <utility>

namespace qiluan {
namespace {

constexpr float HoverLightening = 0.12f;
constexpr float PressDarkening = 0.2f;
constexpr float DisabledFading = 0.35f;
constexpr float MostTiles = 1 << 16;

}  // namespace

Color WithLook(Color color, Look look) {
  Vector3 rgb(color.r, color.g, color.b);
  switch (look) {
    case Look::Normal:
      break;
    case Look::Hovered:
      rgb = Lerp(rgb, Vector3(1), HoverLightening);
      break;
    case Look::Pressed:
      rgb *= 1 - PressDarkening;
      break;
    case Look::Disabled:
      // The colour becomes a grey of its own brightness, then moves towards middle grey: pure red
      // gives 0.3, then 0.3 + 0.35 × 0.2 = 0.37.
      rgb = Lerp(Vector3(glm::dot(rgb, Vector3(0.3f, 0.59f, 0.11f))), Vector3(0.5f), DisabledFading);
      break;
  }
  return {rgb.x, rgb.y, rgb.z, color.a};
}

Painter Painter::Clipped(const Rect& rect) const {
  Painter clipped = *this;
  clipped.state_.ClipTo(rect);
  return clipped;
}

void Painter::Picture(PictureDraw picture) {
  if (!CanShow(picture.rect, picture.color) || IsEmpty(picture.part)) return;
  picture.state = state_;
  list_.emplace_back(std::move(picture));
}

void Painter::Tiles(const Rect& rect, Color color, const Handle<Sprite>& sprite) {
  const Vector2 tile = sprite->Size();
  const Vector2 counts = rect.Size() / tile;
  // This also stops a tile without a size, whose count is infinite.
  if (!CanShow(rect, color) || glm::ceil(counts.x) * glm::ceil(counts.y) > MostTiles) return;
  for (Vector2 index; index.y < counts.y; ++index.y) {
    for (index.x = 0; index.x < counts.x; ++index.x) {
      Picture({.rect = {rect.min + index * tile, rect.min + (index + 1.0f) * tile},
               .color = color,
               .sprite = sprite,
               .part = {Vector2(), glm::min(counts - index, 1.0f)},
               .isTile = true});
    }
  }
}

void Painter::Write(const std::shared_ptr<const TextShape>& shape, Vector2 topLeft, Color color, bool outline) {
  const Rect rect{topLeft - Vector2(0, shape->size.y), topLeft + Vector2(shape->size.x, 0)};
  if (CanShow(rect, color)) list_.emplace_back(TextDraw{state_, shape, topLeft, color, outline});
}

bool Painter::CanShow(const Rect& rect, Color color) const {
  if (IsEmpty(rect) || !(color.a * state_.opacity > 0)) return false;
  const Rect bounds = state_.placement.Bounds(rect);
  return !IsEmpty(bounds) && !IsEmpty(Intersection(bounds, state_.clip));
}

}  // namespace qiluan
