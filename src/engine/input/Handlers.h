#pragma once

#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"

// What a component derives from, besides `Component`, to hear of the pointer and the keys. A node with a press, drag
// or hover handler is a hit target over its whole rectangle, picture or not. An event goes to the nearest node, from
// the one that was hit upwards, that has a running handler of its kind.

namespace qiluan {

/// Positions are on the screen.
struct PointerEvent {
  int pointer = MousePointer;
  Vector2 position;
  Vector2 delta;  ///< Since this pointer's last event.
  Vector2 pressPosition;
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Released over the node that was pressed, with no drag in between.
  virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// The press has moved past `EventSystem::DragThreshold`.
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// Unlike the others, these calls go to the node that is hit and to all above it, also during a drag.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(Vector2 notches) = 0;
};

/// Lets hits pass through its node and all below it.
class HitFilter {
 public:
  virtual ~HitFilter() = default;
  /// Whether a hit at this screen point counts. It must not change the scene.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

/// Takes all keys and text while it has the focus, which a press gives it.
class KeyboardHandler {
 public:
  virtual ~KeyboardHandler() = default;
  virtual bool CanTakeFocus() const = 0;
  virtual void OnFocusChanged(bool focused) = 0;
  virtual void OnKey(const KeyInput& key) = 0;
  virtual void OnText(std::string_view text) = 0;
  virtual void OnComposition(std::string_view text) = 0;
};

/// The node's running components that are handlers of one kind.
template <class Handler>
std::vector<Handler*> RunningOn(const Node& node) {
  std::vector<Handler*> handlers;
  for (const auto& component : node.Components()) {
    auto* const handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsRunning()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
bool HasRunning(const Node& node) {
  return !RunningOn<Handler>(node).empty();
}

}  // namespace qiluan
