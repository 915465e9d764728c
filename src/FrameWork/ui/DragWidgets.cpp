/*
 * Turns raw pointer and touch input into drag and hover events. Both drag components start in
 * OnBeginDrag, then poll the input in each Update through ContinueDrag until the release.
 * UIPointMono raises its enter event for a finger that lifts on or near it, and the exit event
 * shortly after.
 */
#include "FrameWork/ui/DragWidgets.h"

#include "engine/input/Input.h"
#include "engine/ui/Screen.h"

namespace qiluan {
namespace {

constexpr double LingerSeconds = 0.1;

// The step comes before the release test, so the listeners have followed the pointer to its last
// place when the end is raised. The flag falls only after the end listeners have run. Without
// touches the mouse decides; with two or more fingers down the drag goes on.
void ContinueDrag(bool& dragging, const Event<>& step, const Event<>& end) {
  if (!dragging) return;
  step.Raise();
  const Input& input = Input::Instance();
  const auto touches = input.Touches();
  const bool released =
      touches.empty() ? input.WasMouseReleased() : touches.size() == 1 && touches.front().phase == TouchPhase::Ended;
  if (!released) return;
  end.Raise();
  dragging = false;
}

}  // namespace

void UIDragMono::OnBeginDrag(const PointerEvent&) {
  if (isDrag || !OnMyDragStart.HasListeners()) return;
  OnMyDragStart.Raise();
  // A start listener may stop this component, and a flag set after that would stay up with no
  // Update to end the drag.
  isDrag = IsRunning();
}

void UIDragMono::Update() { ContinueDrag(isDrag, OnMyDraging, OnMyDragEnd); }

void UIDragA::OnBeginDrag(const PointerEvent&) {
  if (!propItem || propItem->GetPanelDrag()) return;
  OnMyBeginDrag.Raise();
  isDraging = true;
  propItem->SetPanelDrag(true);
}

void UIDragA::Start() {
  isDraging = false;
  propItem = GetNode().FindComponent<PanelDragLock>();
}

void UIDragA::Update() { ContinueDrag(isDraging, OnMyDrag, OnMyEndDrag); }

void UIPointMono::Start() {
  posSelf = {ScreenRect(GetNode()).Centre(), 0};
  _mapWidth = GetNode().Size().x;
  _mapHight = GetNode().Size().y;
}

void UIPointMono::Update() {
  const auto touches = Input::Instance().Touches();
  if (touches.empty() || touches.front().phase != TouchPhase::Ended) return;
  if (Catches(touches.front().position)) StartRoutine(Linger());
}

bool UIPointMono::Catches(Vector2 touch) const {
  const bool near = posSelf.x - _mapHight < touch.x && touch.x <= posSelf.x + _mapHight &&
                    posSelf.y - _mapHight < touch.y && touch.y <= posSelf.y + _mapWidth;
  if (!near) return false;
  // That box reaches over the neighbours, whose drops it must not take.
  const Handle<Node> hit = HitTest(touch);
  // Only a hit inside another slot is turned away. A touch that hits nothing, or a node outside
  // any slot, still counts for this one.
  const Handle<UIPointMono> touched = hit ? hit->GetComponentInParent<UIPointMono>() : nullptr;
  return !touched || touched.Get() == this;
}

Routine UIPointMono::Linger() {
  OnMyPointEnter.Raise();
  co_await Seconds(LingerSeconds);
  OnMyPointExit.Raise();
}

void UICompatibility::SetCompatibility(bool value) { Input::Instance().gesturesYieldToUi = value; }

}  // namespace qiluan
