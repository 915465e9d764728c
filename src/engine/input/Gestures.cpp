/*
 * Plays user actions by posting input events and stepping the engine until the queue is empty.
 * Longer gestures are chains of `Perform`, so each event is dispatched before the next is posted.
 * A tap on a node first probes for a point whose hit leads to it, and throws the reason if there
 * is none.
 */
#include "engine/input/Gestures.h"

#include "base/Error.h"
#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stage.h"

namespace qiluan {
namespace {

constexpr int DragSteps = 6;
constexpr float Probes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};  // Fractions of a node's width and height.

/// Whether a press on `hit` is one on `node`: it is part of the node, or the node is a label on that control.
bool Reaches(const Node& hit, const Node& node) {
  if (!HasRunning<PressHandler>(node))
    return hit.IsWithin(node) || (node.IsWithin(hit) && HasRunning<PressHandler>(hit));
  if (&hit == &node) return true;
  // Climbs from the hit towards `node`, but gives up at another node that handles presses, since
  // that one would take the press.
  return !HasRunning<PressHandler>(hit) && hit.Parent() && Reaches(*hit.Parent(), node);
}

}  // namespace

void Perform(InputEvent event) {
  Input::Instance().Post(std::move(event));
  while (Input::Instance().HasQueuedEvents()) Engine::Current().Step();
}

std::string PathOf(const Node& node) { return node.Parent() ? PathOf(*node.Parent()) + "/" + node.name : node.name; }

void ScrollIntoView(Node& node) {
  // Inner views move first, so an outer one reveals the node where it has ended up.
  for (Handle<Node> above = node.Parent(); above; above = above->Parent()) {
    if (const auto view = above->GetComponent<ScrollView>()) view->Reveal(node);
  }
}

std::optional<Vector2> FindReachablePoint(const Stage& stage, const Node& node) {
  const Rect visible = stage.VisibleBoundsOf(node);
  if (IsEmpty(visible)) return std::nullopt;
  for (const float y : Probes) {
    for (const float x : Probes) {
      // For a visible area from (100, 200), 80 wide and 40 high, the first two points are (140,
      // 220) and (120, 220).
      const Vector2 point = visible.min + visible.Size() * Vector2(x, y);
      if (const Handle<Node> hit = stage.HitTest(point); hit && Reaches(*hit, node)) return point;
    }
  }
  return std::nullopt;
}

Vector2 ReachablePoint(Node& node) {
  if (!node.IsActiveInHierarchy()) throw Error("\"{}\" is hidden", PathOf(node));
  const Stage stage;
  if (IsEmpty(stage.BoundsOf(node))) throw Error("\"{}\" is hidden: it has no size, or no canvas", PathOf(node));
  const Rect visible = stage.VisibleBoundsOf(node);
  if (IsEmpty(visible)) throw Error("\"{}\" is off screen", PathOf(node));

  if (const auto point = FindReachablePoint(stage, node)) return *point;
  // The centre was among the failed probes, so a node found there is one that doesn't lead to
  // `node`.
  const Handle<Node> cover = stage.HitTest(visible.Centre());
  if (!cover || node.IsWithin(*cover)) throw Error("\"{}\" takes no clicks", PathOf(node));
  throw Error("\"{}\" is covered by \"{}\"", PathOf(node), PathOf(*cover));
}

void MoveMouse(Vector2 point) { Perform(PointerInput{PointerAction::Move, point}); }

void Tap(Vector2 point) {
  Perform(PointerInput{PointerAction::Press, point});
  Perform(PointerInput{PointerAction::Release, point});
}

void Drag(Vector2 from, Vector2 to) {
  Perform(PointerInput{PointerAction::Press, from});
  // From x = 0 to 60 the moves land on 10, 20 and so on; the second passes the drag threshold of
  // 12. The last is at `to`, so the release adds no movement.
  for (int step = 1; step <= DragSteps; ++step) MoveMouse(Lerp(from, to, static_cast<float>(step) / DragSteps));
  Perform(PointerInput{PointerAction::Release, to});
}

void PressKey(KeyInput key) { Perform(key); }

void TypeInto(Node& field, std::string_view text) {
  const Handle<Node> target = &field;
  // Taken before the tap, whose handlers might destroy the field.
  const std::string path = PathOf(field);
  Tap(field);
  if (EventSystem::Instance().Focused() != target) throw Error("\"{}\" takes no text", path);
  // Relies on the field to select everything on Ctrl+A, so that the text replaces it or Backspace
  // deletes it.
  PressKey({.key = Key::A, .control = true});
  Perform(text.empty() ? InputEvent(KeyInput{Key::Backspace}) : TextInput{std::string(text)});
}

}  // namespace qiluan
