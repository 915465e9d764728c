#pragma once

#include <deque>
#include <span>
#include <vector>

#include "base/Singleton.h"
#include "engine/input/InputEvent.h"

namespace qiluan {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. It is listed for the last time in the frame in which it lifts.
struct Touch {
  int finger = 0;
  Vector2 position;
  TouchPhase phase = TouchPhase::Began;
};

/// The keys, the mouse and the touches as they are in this frame.
class Input : public Singleton<Input> {
 public:
  /// Queues an event for the start of the next frame; the window and tests alike come in here. What follows a
  /// release waits one frame more, so that the frame's updates see things as they were at the release.
  void Post(InputEvent event) { queue_.push_back(std::move(event)); }
  bool HasQueuedEvents() const { return !queue_.empty(); }

  /// Of the mouse, or of the first finger.
  Vector2 MousePosition() const { return mousePosition_; }
  bool IsMouseHeld() const { return mouseHeld_; }
  bool WasMousePressed() const { return mousePressed_; }
  bool WasMouseReleased() const { return mouseReleased_; }
  /// Keys that went to an input field don't count.
  bool WasKeyPressed(Key key) const;
  std::span<const Touch> Touches() const { return touches_; }

  /// The engine's call: takes the queued events and hands them to the `EventSystem`.
  void BeginFrame();

  /// Whether on-screen gestures, such as a joystick's, leave alone a press that lands on a control.
  bool gesturesYieldToUi = true;

 private:
  void ForgetLastFrame();
  void Track(const PointerInput& event);
  void TrackTouch(const PointerInput& event);

  std::deque<InputEvent> queue_;
  Vector2 mousePosition_;
  bool mouseHeld_ = false;
  bool mousePressed_ = false;
  bool mouseReleased_ = false;
  std::vector<Key> pressedKeys_;
  std::vector<Touch> touches_;
};

}  // namespace qiluan
