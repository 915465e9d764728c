#pragma once

#include <map>
#include <vector>

#include "base/Singleton.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Node.h"

namespace qiluan {

class Stage;

/// Turns raw input into presses, clicks, drags and hovering for the nodes under the pointer, and keeps the focus.
/// There is one for the engine; it is no component, and a scene needs to do nothing to have it.
class EventSystem : public Singleton<EventSystem> {
 public:
  static constexpr float DragThreshold = 12;  ///< In screen units.

  /// The node that gets the keys, or none.
  Handle<Node> Focused() const { return focused_; }
  void SetFocus(Handle<Node> node);
  /// To the next node that can take it and isn't covered, or to the one before.
  void MoveFocus(bool backwards);

  /// Things may have moved under the resting mouse: looks again in the next frame.
  void InvalidateHover() { hoverStale_ = true; }
  /// The same at once, on the stage of the frame just drawn, which spares making another.
  void RefreshHover(const Stage& stage);

  DESCRIBE(EventSystem, ())

 private:
  friend class Input;

  struct Pointer {
    PointerEvent event;
    bool held = false;
    bool dragging = false;
    bool lifted = false;  ///< A finger. It hovers to the end of that frame, so that a drop finds its slot.
    Handle<Node> pressed;
    Handle<Node> dragged;
    std::vector<Handle<Node>> hovered;  ///< From the node that is hit upwards.
  };

  void BeginFrame();
  void Dispatch(const PointerInput& input);
  void Dispatch(const WheelInput& input);
  void Dispatch(const KeyInput& input);
  void Dispatch(const TextInput& input);
  void Dispatch(const CompositionInput& input);

  void Press(Pointer& pointer, Handle<Node> hit);
  void Drag(Pointer& pointer);
  void Release(Pointer& pointer, Handle<Node> hit);
  void Hover(Pointer& pointer, Handle<Node> hit);

  std::map<int, Pointer> pointers_;
  Handle<Node> focused_;
  bool hoverStale_ = false;
};

}  // namespace qiluan
