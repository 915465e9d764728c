#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/draw/ScreenSpace.h"
#include "engine/draw/TextShape.h"

namespace qiluan {

/// The state of the control that something is drawn for.
enum class Look { Normal, Hovered, Pressed, Disabled };

/// The colour as it shows with that look.
Color WithLook(Color color, Look look);

/// What a node hands down to all that is drawn on and below it.
struct DrawState {
  /// Narrows the clip to a rectangle of the placed plane.
  void ClipTo(const Rect& rect) { clip = Intersection(clip, placement.Bounds(rect)); }
  friend bool operator==(const DrawState&, const DrawState&) = default;

  Placement placement;
  Rect clip = WholeScreen();
  float opacity = 1;
  Look look = Look::Normal;
};

struct PictureDraw {
  friend bool operator==(const PictureDraw&, const PictureDraw&) = default;

  DrawState state;
  Rect rect;
  Color color;
  Handle<Sprite> sprite;                    ///< None for a plain colour.
  Rect part{Vector2(0.0f), Vector2(1.0f)};  ///< What shows, in fractions of `rect`.
  bool isTile = false;                      ///< Its edges must meet those of its neighbours.
};

struct TextDraw {
  friend bool operator==(const TextDraw&, const TextDraw&) = default;

  DrawState state;
  std::shared_ptr<const TextShape> shape;
  Vector2 topLeft;
  Color color;
  bool outline = false;
};

/// One frame from back to front, in screen units. Two equal lists give the same picture.
using DrawList = std::vector<std::variant<PictureDraw, TextDraw>>;

/// Adds what one node draws, in that node's own plane, to a list; what cannot be seen is left out.
class Painter {
 public:
  Painter(DrawList& list, const DrawState& state) : list_(list), state_(state) {}

  /// A painter that stays within the rectangle.
  Painter Clipped(const Rect& rect) const;

  void Fill(const Rect& rect, Color color) { Picture({.rect = rect, .color = color}); }
  /// The painter supplies the state.
  void Picture(PictureDraw picture);
  /// Repeats the sprite at its own size from the bottom left corner.
  void Tiles(const Rect& rect, Color color, const Handle<Sprite>& sprite);
  void Write(const std::shared_ptr<const TextShape>& shape, Vector2 topLeft, Color color, bool outline = false);

 private:
  bool CanShow(const Rect& rect, Color color) const;

  DrawList& list_;
  DrawState state_;
};

}  // namespace qiluan
