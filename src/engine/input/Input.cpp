/*
 * Drains the queue of posted events once a frame. An event is first folded into the mouse, touch
 * and key state and then dispatched to the `EventSystem`, so a handler that asks `Input` already
 * sees what its event did. The flags of the last frame are cleared before that, so what they say
 * comes from this frame's events alone.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/EventSystem.h"

namespace qiluan {
namespace {

bool IsPointer(const InputEvent& event, PointerAction action) {
  const auto* pointer = std::get_if<PointerInput>(&event);
  return pointer && pointer->action == action;
}

bool IsMouseMove(const InputEvent& event) {
  return IsPointer(event, PointerAction::Move) && std::get<PointerInput>(event).pointer == MousePointer;
}

}  // namespace

bool Input::WasKeyPressed(Key key) const { return std::ranges::count(pressedKeys_, key) > 0; }

void Input::BeginFrame() {
  ForgetLastFrame();
  EventSystem& events = EventSystem::Instance();
  events.BeginFrame();
  while (!queue_.empty()) {
    const InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    // A quick mouse reports many places in a frame, and each would cost a hit test.
    if (IsMouseMove(event) && !queue_.empty() && IsMouseMove(queue_.front())) continue;

    if (const auto* pointer = std::get_if<PointerInput>(&event)) Track(*pointer);
    // The focus is asked before the dispatch, so a key whose handler gives up the focus still
    // doesn't count as pressed.
    if (const auto* key = std::get_if<KeyInput>(&event); key && !key->repeat && !events.Focused()) {
      pressedKeys_.push_back(key->key);
    }
    std::visit([&](const auto& input) { events.Dispatch(input); }, event);
    if (IsPointer(event, PointerAction::Release)) break;
  }
}

void Input::ForgetLastFrame() {
  mousePressed_ = mouseReleased_ = false;
  pressedKeys_.clear();
  // Lifted fingers go first, since the loop below would turn them back into resting ones.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
}

void Input::Track(const PointerInput& event) {
  if (event.pointer != MousePointer) return TrackTouch(event);
  mousePosition_ = event.position;
  if (event.action == PointerAction::Move) return;
  mouseHeld_ = event.action == PointerAction::Press;
  (mouseHeld_ ? mousePressed_ : mouseReleased_) = true;
}

void Input::TrackTouch(const PointerInput& event) {
  auto touch = std::ranges::find(touches_, event.pointer, &Touch::finger);
  if (touch == touches_.end()) {
    if (event.action != PointerAction::Press) return;
    touch = touches_.insert(touch, {.finger = event.pointer});
  }
  touch->position = event.position;
  if (event.action == PointerAction::Release) touch->phase = TouchPhase::Ended;
  // A finger that lands and moves within one frame stays `Began`, so its start isn't missed.
  if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
  mousePosition_ = touches_.front().position;
}

}  // namespace qiluan
