#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"

// A player's hand, for tests and scenarios: each gesture posts real events and steps the engine until they are
// dispatched. None may be called from within a frame.

namespace qiluan {

class Stage;

/// The names from the top of the scene down to the node, joined by "/".
std::string PathOf(const Node& node);

/// Moves each scroll view above the node just far enough to show it.
void ScrollIntoView(Node& node);

/// A screen point where the pointer hits the node or something below it; its centre if that will do. Throws an error
/// that says whether it is hidden, off screen or covered.
Vector2 ReachablePoint(Node& node);
std::optional<Vector2> FindReachablePoint(const Stage& stage, const Node& node);

void Perform(InputEvent event);
void MoveMouse(Vector2 point);
void Tap(Vector2 point);
inline void Tap(Node& node) { Tap(ReachablePoint(node)); }
/// Presses, moves over several frames, and releases.
void Drag(Vector2 from, Vector2 to);
void PressKey(KeyInput key);
/// Taps an input field and replaces all that it holds.
void TypeInto(Node& field, std::string_view text);

}  // namespace qiluan
