/*
 * Gives an image its natural size from its sprite and paints it over the node's rectangle. Drawing
 * settles two separate things, the rectangle to cover and the part of it to show, and passes both
 * to the painter.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Box.h"

namespace qiluan {
namespace {

Rect FilledPart(FillFrom from, float amount) {
  // Written so that NaN, which fails the comparison, also becomes 0.
  amount = amount > 0 ? std::min(amount, 1.0f) : 0;
  Rect part{Vector2(0.0f), Vector2(1.0f)};
  const int axis = from == FillFrom::Left || from == FillFrom::Right ? 0 : 1;
  if (from == FillFrom::Left || from == FillFrom::Bottom) {
    part.max[axis] = amount;
  } else {
    part.min[axis] = 1 - amount;
  }
  return part;
}

Rect LargestWithin(const Rect& rect, Vector2 shape) {
  const Vector2 ratios = rect.Size() / shape;
  // A square shape of 50 in a rectangle of 200 by 100 has ratios 4 and 2; the smaller gives 100 by
  // 100.
  const Vector2 half = shape * std::min(ratios.x, ratios.y) / 2.0f;
  return {rect.Centre() - half, rect.Centre() + half};
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  Node& node = GetNode();
  node.anchorMax = node.anchorMin = (node.anchorMin + node.anchorMax) / 2.0f;
  node.sizeDelta = sprite->Size();
}

float Image::Measure(const Box& box, int axis) {
  if (!sprite || tiled || sprite->Border() != Insets()) return 0;
  const Vector2 native = sprite->Size();
  const int other = 1 - axis;
  return keepAspect && box.HasOwnSize(other) ? box.Preferred(other) * native[axis] / native[other] : native[axis];
}

void Image::Draw(const Box& box, Painter& painter) {
  if (!sprite && !plainWhenEmpty) return;
  const Rect rect = box.LocalRect();
  const Rect part = FilledPart(fillFrom, fillAmount);
  if (sprite && tiled) {
    // The tiles cover the whole rectangle and are clipped, so the pattern stays put as the fill
    // changes.
    painter.Clipped(PartOf(rect, part)).Tiles(rect, color, sprite);
  } else {
    const Rect fitted = sprite && keepAspect ? LargestWithin(rect, sprite->Size()) : rect;
    painter.Picture({.rect = fitted, .color = color, .sprite = sprite, .part = part});
  }
}

}  // namespace qiluan
