/*
 * Lays out, measures and draws a label from text shapes that are kept between calls. Layout first
 * takes the unwrapped width, then the height of the shape for the width that was settled. Draw
 * asks for that same shape, so the drawn line breaks match the measured ones, and replaces it only
 * when shrinking is on and the text overflows its box.
 */
#include "engine/ui/Text.h"

#include "base/Strings.h"
#include "engine/draw/RichText.h"
#include "engine/ui/Box.h"

namespace qiluan {
namespace {

constexpr float Slack = 0.5f;  // A text that was measured to fit must not wrap for a rounding error.
constexpr float SmallestScale = 0.5f;
constexpr float ShrinkStep = 0.0625f;

bool Fits(const TextShape& shape, Vector2 room) {
  return shape.size.x <= room.x + Slack && shape.size.y <= room.y + Slack;
}

}  // namespace

std::string Text::PlainText() const {
  std::u32string characters;
  for (const StyledCharacter& styled : ParseRichText(text, richText)) characters += styled.character;
  return EncodeUtf8(characters);
}

float Text::Measure(const Box& box, int axis) {
  if (box.HasOwnSize(axis)) return 0;
  return axis == 0 ? unwrapped_.Get(text, Format())->size.x : ShapeWithin(box.size.x)->size.y;
}

void Text::Draw(const Box& box, Painter& painter) {
  if (text.empty()) return;
  const auto& full = ShapeWithin(box.size.x);
  const auto& shape = shrinkToFit && !Fits(*full, box.size) ? ShrunkShape(full, box.size) : full;
  const Rect rect = box.LocalRect();
  const Vector2 spare = box.size - shape->size;
  // The top is max.y, so spare height is taken off downwards. Spare is negative for a text larger
  // than its box.
  const Vector2 topLeft(rect.min.x + spare.x * LeadingShare(align), rect.max.y - spare.y * LeadingShare(verticalAlign));
  painter.Write(shape, topLeft, color, outline);
}

TextFormat Text::Format() const {
  return {.fontSize = fontSize, .bold = bold, .richText = richText, .lineSpacing = lineSpacing, .align = align};
}

const std::shared_ptr<const TextShape>& Text::ShapeWithin(float width) {
  TextFormat format = Format();
  const auto& unwrapped = unwrapped_.Get(text, format);
  if (!wrap || width <= 0 || unwrapped->size.x <= width + Slack) return unwrapped;
  format.wrapWidth = width + Slack;
  return wrapped_.Get(text, format);
}

const std::shared_ptr<const TextShape>& Text::ShrunkShape(const std::shared_ptr<const TextShape>& full, Vector2 room) {
  // Pointer equality is enough to spot a new shape: holding the old one in shrunkFrom_ keeps its
  // address from being used again.
  if (shrunkFrom_ == full && shrunkTo_ == room) return shrunk_;
  TextFormat format = Format();
  if (wrap) format.wrapWidth = room.x + Slack;
  // The text is known not to fit, so at least one step is taken. At the smallest scale the loop
  // ends even if it still overflows.
  do {
    format.scale -= ShrinkStep;
    shrunk_ = std::make_shared<const TextShape>(TextShape::Of(text, format));
  } while (format.scale > SmallestScale && !Fits(*shrunk_, room));
  shrunkFrom_ = full;
  shrunkTo_ = room;
  return shrunk_;
}

}  // namespace qiluan
