#pragma once

#include <initializer_list>

#include "base/Event.h"
#include "engine/input/Handlers.h"
#include "engine/ui/Widget.h"

namespace qiluan {

/// What the player operates. It is hit over its node's rectangle, and all that is drawn on and below that node is
/// lighter under the pointer, darker while pressed, and grey while it is not interactable.
class Control : public Widget, public PressHandler, public HoverHandler {
 public:
  void Affect(const Box& box, Appearance& appearance) const override;
  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }

  bool interactable = true;
  bool highlights = true;  ///< Whether it shows hover and press. Off for a backdrop that takes clicks.
  DESCRIBE(Control, (Widget), interactable, highlights)

 protected:
  void OnDisable() override { pressed_ = hovered_ = false; }

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

/// A control that is clicked.
class Button : public Control {
 public:
  void OnPointerClick(const PointerEvent&) override;

  Event<> onClick;
  std::string action;  ///< For `CallAction` after the listeners; empty for none.
  DESCRIBE(Button, (Control), onClick, action)
};

/// Takes `owner`'s click listeners off each of the buttons that is there.
inline void RemoveListeners(const Object* owner, std::initializer_list<Handle<Button>> buttons) {
  for (const auto& button : buttons) {
    if (button) button->onClick.Remove(owner);
  }
}

/// Of the toggles below its node, at most one is on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;  ///< Whether a click may switch off the one that is on.
  DESCRIBE(ToggleGroup, (Component), allowSwitchOff)
};

/// A control that a click switches on and off: a switch, a check box or a tab, as its two looks have it.
class Toggle : public Control {
 public:
  /// Also switches the rest of its group off and raises `onValueChanged`, which setting `isOn` does not.
  void SetIsOn(bool on);

  void Refresh() override;
  void OnPointerClick(const PointerEvent&) override;

  bool isOn = false;
  Handle<Node> onLook;   ///< A node below, active while it is on; may be none.
  Handle<Node> offLook;  ///< Likewise while it is off.
  Event<bool> onValueChanged;
  DESCRIBE(Toggle, (Control), isOn, onLook, offLook, onValueChanged)
};

/// A value picked along the width of its node.
class Slider : public Control, public DragHandler {
 public:
  /// Also clamps and rounds it and raises `onValueChanged`, which setting `value` does not.
  void SetValue(float newValue);

  void Refresh() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { Follow(event); }

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Handle<Node> fill;    ///< Its x anchors are set to run from 0 to the value; may be none.
  Handle<Node> handle;  ///< Its x anchors are set to the value; may be none. Its parent's width is the range.
  Event<float> onValueChanged;
  DESCRIBE(Slider, (Control), value, minValue, maxValue, wholeNumbers, fill, handle, onValueChanged)

 private:
  void Follow(const PointerEvent& event);
};

}  // namespace qiluan
