/*
 * Routes input events to handlers on scene nodes. A pointer event is hit-tested, and the search
 * climbs from the hit node to the nearest one with a running handler of the wanted kind; keys and
 * text go to the focused node. What a pointer has pressed, dragged and hovered is kept between
 * events, so that ups, drag ends and exits reach the nodes that had the matching start. Handlers
 * can change the scene or the focus, so the state is updated before they are told.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "base/Error.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Stage.h"

namespace qiluan {
namespace {

/// From `node` upwards, the first with a running handler of this kind.
template <class Handler>
Handle<Node> Nearest(Handle<Node> node) {
  while (node && !HasRunning<Handler>(*node)) node = node->Parent();
  return node;
}

/// Calls the node's handlers of one kind, if it is still there, each inside the failure boundary.
template <class Handler, class... Parameters, class... Args>
void Send(const Handle<Node>& node, void (Handler::*method)(Parameters...), const Args&... args) {
  if (!node) return;
  for (Handler* handler : RunningOn<Handler>(*node)) {
    Guarded("Input to \"" + node->name + "\"", [&] { (handler->*method)(args...); });
  }
}

bool CanTakeFocus(const Handle<Node>& node) {
  return node && std::ranges::any_of(RunningOn<KeyboardHandler>(*node), &KeyboardHandler::CanTakeFocus);
}

}  // namespace

void EventSystem::SetFocus(Handle<Node> node) {
  if (!CanTakeFocus(node)) node = nullptr;
  // The new focus is stored before either side is told. If the old handler moves the focus again
  // when it hears of the loss, the check at the end fails, and `node` isn't told of a focus it no
  // longer has.
  const Handle<Node> previous = std::exchange(focused_, node);
  if (previous == node) return;
  // Not through `Send`: a field that has been hidden must hear of it too.
  if (auto* handler = previous ? previous->FindComponent<KeyboardHandler>() : nullptr) handler->OnFocusChanged(false);
  if (focused_ == node) Send(node, &KeyboardHandler::OnFocusChanged, true);
}

void EventSystem::MoveFocus(bool backwards) {
  const Stage stage;
  std::vector<Handle<Node>> fields = stage.Nodes();
  // A field stays only if a hit at its centre leads up to that same field.
  std::erase_if(fields, [&](const Handle<Node>& node) {
    return !CanTakeFocus(node) || Nearest<KeyboardHandler>(stage.HitTest(stage.BoundsOf(*node).Centre())) != node;
  });
  if (fields.empty()) return;
  if (backwards) std::ranges::reverse(fields);
  const auto current = std::ranges::find(fields, focused_);
  // With fields A, B and C, B leads to C, and C wraps round to A. With no field focused, `current`
  // is the end, so the front one is taken: A, or C when reversed.
  SetFocus(fields.end() - current > 1 ? current[1] : fields.front());
}

void EventSystem::BeginFrame() {
  if (focused_ != Handle<Node>() && !CanTakeFocus(focused_)) SetFocus(nullptr);
  // Lifted fingers leave what they hovered here, since erasing the entry alone would tell no
  // handler.
  for (auto& [id, pointer] : pointers_) {
    if (pointer.lifted) Hover(pointer, nullptr);
  }
  std::erase_if(pointers_, [](const auto& entry) { return entry.second.lifted; });
  if (!std::exchange(hoverStale_, false)) return;
  for (auto& [id, pointer] : pointers_) Hover(pointer, HitTest(pointer.event.position));
}

void EventSystem::RefreshHover(const Stage& stage) {
  hoverStale_ = false;
  // All are looked up before any is told, since what a pointer's hover does may change the scene.
  std::vector<std::pair<Pointer*, Handle<Node>>> hits;
  for (auto& [id, pointer] : pointers_) hits.emplace_back(&pointer, stage.HitTest(pointer.event.position));
  for (auto& [pointer, hit] : hits) Hover(*pointer, hit);
}

void EventSystem::Dispatch(const PointerInput& input) {
  Pointer& pointer = pointers_[input.pointer];
  pointer.event.pointer = input.pointer;
  pointer.event.delta = input.position - std::exchange(pointer.event.position, input.position);

  // The drag comes first: once it has begun, a hit filter may let the pointer through to what lies below.
  if (pointer.held) Drag(pointer);
  const Handle<Node> hit = HitTest(input.position);
  Hover(pointer, hit);
  if (input.action == PointerAction::Move) return;

  // `Hover` has run by now, so a drop target is entered before the drag ends. An action other than
  // a release passes no hit, which rules out a click.
  if (pointer.held) Release(pointer, input.action == PointerAction::Release ? hit : nullptr);
  if (input.action == PointerAction::Press) {
    Press(pointer, hit);
  } else {
    pointer.lifted = input.pointer != MousePointer;
  }
}

void EventSystem::Dispatch(const WheelInput& input) {
  const Handle<Node> hit = HitTest(pointers_[MousePointer].event.position);
  Send(Nearest<WheelHandler>(hit), &WheelHandler::OnWheel, input.notches);
}

void EventSystem::Dispatch(const KeyInput& input) {
  // Tab moves the focus only while no node holds it; a focused node gets the key itself.
  if (!focused_ && input.key == Key::Tab) return MoveFocus(input.shift);
  Send(focused_, &KeyboardHandler::OnKey, input);
}

void EventSystem::Dispatch(const TextInput& input) { Send(focused_, &KeyboardHandler::OnText, input.text); }

void EventSystem::Dispatch(const CompositionInput& input) {
  Send(focused_, &KeyboardHandler::OnComposition, input.text);
}

void EventSystem::Press(Pointer& pointer, Handle<Node> hit) {
  pointer.held = true;
  pointer.event.pressPosition = pointer.event.position;
  pointer.pressed = Nearest<PressHandler>(hit);
  pointer.dragged = Nearest<DragHandler>(hit);
  SetFocus(Nearest<KeyboardHandler>(hit));
  Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void EventSystem::Drag(Pointer& pointer) {
  if (!pointer.dragged) return;
  if (!pointer.dragging) {
    // At exactly 12 units it is still a press. At 13 the drag begins, and it goes on even if the
    // pointer comes back.
    if (glm::distance(pointer.event.position, pointer.event.pressPosition) <= DragThreshold) return;
    pointer.dragging = true;
    // A button inside a draggable list gets its up now and is forgotten, so the release brings it
    // neither a second up nor a click.
    if (pointer.pressed != pointer.dragged) {
      Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.event);
    }
    Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
  }
  Send(pointer.dragged, &DragHandler::OnDrag, pointer.event);
}

void EventSystem::Release(Pointer& pointer, Handle<Node> hit) {
  pointer.held = false;
  Send(pointer.pressed, &PressHandler::OnPointerUp, pointer.event);
  if (std::exchange(pointer.dragging, false)) {
    Send(pointer.dragged, &DragHandler::OnEndDrag, pointer.event);
  } else if (Nearest<PressHandler>(hit) == pointer.pressed) {
    Send(pointer.pressed, &PressHandler::OnPointerClick, pointer.event);
  }
}

void EventSystem::Hover(Pointer& pointer, Handle<Node> hit) {
  std::vector<Handle<Node>> now;
  for (Handle<Node> node = hit; node; node = node->Parent()) now.push_back(node);
  const std::vector<Handle<Node>> before = std::exchange(pointer.hovered, now);
  // Going from icon, button, panel to label, button, panel tells only icon and label. The loops
  // run over local lists, so a handler that causes another hover can't disturb them.
  for (const Handle<Node>& node : before) {
    if (std::ranges::count(now, node) == 0) Send(node, &HoverHandler::OnPointerExit, pointer.event);
  }
  for (const Handle<Node>& node : now) {
    if (std::ranges::count(before, node) == 0) Send(node, &HoverHandler::OnPointerEnter, pointer.event);
  }
}

}  // namespace qiluan
