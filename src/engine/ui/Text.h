#pragma once

#include <string>

#include "engine/draw/TextShape.h"
#include "engine/ui/Widget.h"

namespace qiluan {

/// A label. It knows the tags <color=#RRGGBB>, <size=N> and <b>, and prints any other, stray or unclosed tag as it
/// stands. A run whose colour is too near what lies behind it gets an outline.
class Text : public Widget {
 public:
  /// What the player reads: `text` without its tags.
  std::string PlainText() const;

  float Measure(const Box& box, int axis) override;
  void Draw(const Box& box, Painter& painter) override;

  std::string text;
  float fontSize = 32;
  Color color;
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  bool bold = false;
  bool richText = true;
  bool wrap = true;
  bool shrinkToFit = false;  ///< Down to half the size.
  bool outline = false;      ///< Whatever lies behind.
  float lineSpacing = 1;
  DESCRIBE(Text, (Widget), text, fontSize, color, align, verticalAlign, bold, richText, wrap, shrinkToFit, outline,
           lineSpacing)

 private:
  TextFormat Format() const;
  const std::shared_ptr<const TextShape>& ShapeWithin(float width);
  const std::shared_ptr<const TextShape>& ShrunkShape(const std::shared_ptr<const TextShape>& full, Vector2 room);

  CachedTextShape unwrapped_;
  CachedTextShape wrapped_;
  std::shared_ptr<const TextShape> shrunk_;
  std::shared_ptr<const TextShape> shrunkFrom_;
  Vector2 shrunkTo_;
};

}  // namespace qiluan
