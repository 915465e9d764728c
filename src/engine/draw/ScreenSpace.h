#pragma once

#include "base/Describe.h"
#include "base/Geometry.h"

namespace qiluan {

/// The screen in units, whatever the window's size in pixels. Its origin is at the centre, and y grows upwards.
constexpr float ScreenWidth = 1920;
constexpr float ScreenHeight = 1080;

inline Vector2 ScreenSize() { return {ScreenWidth, ScreenHeight}; }
inline Rect WholeScreen() { return {ScreenSize() / -2.0f, ScreenSize() / 2.0f}; }

inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
/// `part` is in fractions of `area`.
inline Rect PartOf(const Rect& area, const Rect& part) {
  return {area.min + area.Size() * part.min, area.min + area.Size() * part.max};
}
/// A rectangle with a NaN in it is empty too.
inline bool IsEmpty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

/// A width for each edge of a rectangle.
struct Insets {
  /// Of the two edges across an axis, the one that is read first: left or top.
  float Leading(int axis) const { return axis == 0 ? left : top; }
  float Sum(int axis) const { return axis == 0 ? left + right : top + bottom; }
  friend bool operator==(const Insets&, const Insets&) = default;

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  DESCRIBE(Insets, (), left, top, right, bottom)
};

/// Where something goes in a space larger than itself. `Start` is left or top.
enum class Align { Start, Center, End, Stretch };
DESCRIBE_ENUM(Align, Start, Center, End, Stretch)

/// How much of the spare space comes before what is aligned.
constexpr float LeadingShare(Align align) { return align == Align::Center ? 0.5f : align == Align::End ? 1 : 0; }

/// Takes the points of a node's own plane to the screen.
struct Placement {
  Vector2 Apply(Vector2 point) const { return origin + right * point.x + up * point.y; }
  /// The way back. Not finite when the plane is seen edge on or scaled to nothing.
  Vector2 Invert(Vector2 point) const { return glm::inverse(glm::mat2(right, up)) * (point - origin); }
  /// The upright rectangle around the placed one.
  Rect Bounds(const Rect& rect) const {
    const Vector2 half = rect.Size() / 2.0f;
    const Vector2 reach = glm::abs(right * half.x) + glm::abs(up * half.y);
    const Vector2 centre = Apply(rect.Centre());
    return {centre - reach, centre + reach};
  }
  friend bool operator==(const Placement&, const Placement&) = default;

  Vector2 origin;
  Vector2 right{1, 0};
  Vector2 up{0, 1};
};

}  // namespace qiluan
