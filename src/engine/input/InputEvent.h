#pragma once

#include <string>
#include <variant>

#include "base/Geometry.h"

namespace qiluan {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Enter, Tab, Escape, Space, Backspace, Delete, Left, Right, Up, Down, Home, End,
};
DESCRIBE_ENUM(Key,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Enter, Tab, Escape, Space, Backspace, Delete, Left, Right, Up, Down, Home, End)
// clang-format on

/// The pointer id of the mouse, whose left button is the only one. Fingers have ids from 0 up.
constexpr int MousePointer = -1;

enum class PointerAction { Move, Press, Release };

struct PointerInput {
  PointerAction action = PointerAction::Move;
  Vector2 position;  ///< On the screen.
  int pointer = MousePointer;
};

/// Notches of the wheel at the mouse's place; y is positive away from the player.
struct WheelInput {
  Vector2 notches;
};

/// A key went down, or repeats.
struct KeyInput {
  Key key = Key::Space;
  bool control = false;
  bool shift = false;
  bool repeat = false;
};

/// Typed text, or what the input method has finished.
struct TextInput {
  std::string text;
};

/// What the input method is still composing; empty when it gives up.
struct CompositionInput {
  std::string text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, CompositionInput>;

}  // namespace qiluan
