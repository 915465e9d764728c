/*
 * Turns pointer events into control state and raised events. The setters raise nothing for an
 * unchanged value, so a listener that sets the same value again starts no loop.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Actions.h"
#include "engine/ui/Box.h"
#include "engine/ui/Screen.h"

namespace qiluan {

void Control::Affect(const Box&, Appearance& appearance) const {
  // A disabled look carries down to controls below, whereas hover and press are replaced by each
  // control's own.
  if (!interactable || appearance.look == Look::Disabled) {
    appearance.look = Look::Disabled;
  } else if (highlights && hovered_) {
    appearance.look = pressed_ ? Look::Pressed : Look::Hovered;
  } else {
    appearance.look = Look::Normal;
  }
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!interactable) return;
  onClick.Raise();
  if (!action.empty()) CallAction(GetNode(), action);
}

void Toggle::SetIsOn(bool on) {
  if (std::exchange(isOn, on) == on) return;
  if (const auto group = GetNode().GetComponentInParent<ToggleGroup>(); group && on) {
    for (const Handle<Toggle>& other : group->GetNode().GetComponentsInChildren<Toggle>(Inactive::Include)) {
      // Comparing the nearest group spares toggles that belong to a group nested in this one. The
      // others switch off, and raise their events, before this toggle raises its own.
      if (other.Get() != this && other->GetNode().GetComponentInParent<ToggleGroup>() == group) other->SetIsOn(false);
    }
  }
  Refresh();
  onValueChanged.Raise(on);
}

void Toggle::Refresh() {
  if (onLook) onLook->SetActive(isOn);
  if (offLook) offLook->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const auto group = GetNode().GetComponentInParent<ToggleGroup>();
  const bool mustStayOn = isOn && group && !group->allowSwitchOff;
  if (interactable && !mustStayOn) SetIsOn(!isOn);
}

void Slider::SetValue(float newValue) {
  // The clamp below would turn NaN into `minValue`; `Follow` can produce one when the track has no
  // width.
  if (std::isnan(newValue)) return;
  newValue = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
  if (std::exchange(value, newValue) != newValue) onValueChanged.Raise(newValue);
}

void Slider::Refresh() {
  const float fraction =
      maxValue > minValue && value > minValue ? std::min((value - minValue) / (maxValue - minValue), 1.0f) : 0;
  if (fill) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = fraction;
  }
  if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  Follow(event);
}

void Slider::Follow(const PointerEvent& event) {
  if (!interactable) return;
  const Node& track = handle ? *handle->Parent() : GetNode();
  const Rect range = track.LocalRect();
  // On a track from -100 to 100, a pointer at 50 is at 0.75, which is 7.5 for values from 0 to 10.
  // Beyond the ends `lerp` extrapolates and `SetValue` clamps.
  SetValue(std::lerp(minValue, maxValue, (ScreenToLocal(track, event.position).x - range.min.x) / range.Size().x));
}

}  // namespace qiluan
