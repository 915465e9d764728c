#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "base/Describe.h"

namespace glm {

BOOST_DESCRIBE_STRUCT(vec2, (), (x, y))
BOOST_DESCRIBE_STRUCT(vec3, (), (x, y, z))
BOOST_DESCRIBE_STRUCT(quat, (), (x, y, z, w))

}  // namespace glm

namespace qiluan {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;  ///< No rotation, unless it is given one.

/// The point `fraction` of the way from `from` to `to`, never beyond either.
template <class Vector>
Vector Lerp(Vector from, Vector to, float fraction) {
  return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

inline Quaternion EulerDegrees(Vector3 angles) { return Quaternion(glm::radians(angles)); }

/// An upright rectangle; y grows upwards.
struct Rect {
  Vector2 Size() const { return max - min; }
  Vector2 Centre() const { return (min + max) / 2.0f; }
  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  friend bool operator==(const Rect&, const Rect&) = default;

  Vector2 min;
  Vector2 max;
};

/// Red, green, blue and opacity, each from 0 to 1. White, unless it is given another colour.
struct Color {
  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  /// "RRGGBB" or "RRGGBBAA", with or without a leading "#". Throws for anything else.
  static Color Parse(std::string_view text);
  friend bool operator==(const Color&, const Color&) = default;

  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  DESCRIBE(Color, (), r, g, b, a)
};

}  // namespace qiluan
