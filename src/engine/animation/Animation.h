#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace qiluan {

/// How one property of one node changes over time.
struct AnimationTrack {
  enum class Property { X, Y, PivotX, Scale, ScaleX, ScaleY, Rotation, Opacity, Color, Fill };
  enum class Easing { Linear, In, Out, Smooth };

  struct Key {
    float time;
    glm::vec4 value;  ///< A colour, or one number four times.
  };

  glm::vec4 ValueAt(float time) const;

  std::string path;  ///< From the animator's node; empty for that node itself.
  Property property;
  Easing easing = Easing::Linear;
  std::vector<Key> keys;
};

/// A call of a component's action (`Type::AddAction`) at a moment of a state.
struct AnimationEvent {
  float time;
  std::string path;
  std::string action;
};

struct AnimationState {
  std::string name;
  float length = 0;
  bool loops = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  ///< The earliest first.
};

/// Reads the states of an animator, and throws an error that quotes what is wrong:
///
///     rise 0.8 { y 0 90 out; opacity 1 1@0.5 0; call OnUiDispose }
///     spin 2 loop { ring/rotation 0 -360; glow/color #FFFFFF #F0B54A #FFFFFF smooth }
///
/// A state is a name, its seconds, perhaps "loop", and statements:
///  - A track is a property, its values, and perhaps an easing between them: "in", "out" or "smooth". The properties
///    are x and y (the anchored position), pivotX, scale, scaleX, scaleY, rotation (degrees, anticlockwise), opacity
///    (of all below the node too), color and fill. "@seconds" after a value times it; the others are spread evenly.
///  - "call" runs an action at the state's end, or at its "@seconds".
/// A path before a property or an action leads to a descendant.
std::vector<AnimationState> ParseAnimation(std::string_view text);

}  // namespace qiluan
