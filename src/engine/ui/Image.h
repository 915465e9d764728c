#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Widget.h"

namespace qiluan {

/// The edge from which a partly filled image shows.
enum class FillFrom { Left, Right, Bottom, Top };
DESCRIBE_ENUM(FillFrom, Left, Right, Bottom, Top)

/// Fills its node's rectangle with a sprite, nine-sliced if that has a border, or with a plain colour.
class Image : public Widget {
 public:
  /// Gives the node the sprite's own size.
  void SetNativeSize();

  float Measure(const Box& box, int axis) override;
  void Draw(const Box& box, Painter& painter) override;
  bool IsHitTarget() const override { return hitTarget; }

  Handle<Sprite> sprite;
  Color color;  ///< Multiplies the sprite.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
  bool tiled = false;
  bool keepAspect = false;
  /// Whether it shows its plain colour while it has no sprite. Off for an icon that is yet to be given one.
  bool plainWhenEmpty = true;
  /// Whether it stops the pointer, as the sheet of a dialog must. Controls are hit without it.
  bool hitTarget = false;
  DESCRIBE(Image, (Widget), sprite, color, fillAmount, fillFrom, tiled, keepAspect, plainWhenEmpty, hitTarget)
};

}  // namespace qiluan
