/*
 * Drives the UI controls with simulated pointer, wheel, key and text input and checks what they do
 * in answer. Controls are added under root, whose origin is the centre of the screen with y
 * upwards, so positions in the tests follow from the sizes given. Send posts one event and steps
 * the engine once, which lets a test look at the state between two frames. Buttons made by
 * CountingButton share the one counter, clicks.
 */
#include "base/Error.h"
#include "engine/ui/Controls.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "platform/Device.h"
#include "support/EngineTest.h"
#include "support/UiParts.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Notes what the pointer does to it, and lets hits through while it is dragged.
class Cell : public Component, public DragHandler, public HoverHandler, public HitFilter {
 public:
  void OnBeginDrag(const PointerEvent&) override { Note("begin", true); }
  void OnEndDrag(const PointerEvent&) override { Note("end", false); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter", dragged); }
  void OnPointerExit(const PointerEvent&) override { Note("exit", dragged); }
  // While dragged, the cell is no hit itself, so the pointer finds the slot beneath it.
  bool IsRaycastLocationValid(Vector2) const override { return !dragged; }

  std::vector<std::string> notes;
  bool dragged = false;

 private:
  // Enter and exit pass the present value of dragged, so that only begin and end change it.
  void Note(std::string note, bool isDragged) {
    notes.push_back(std::move(note));
    dragged = isDragged;
  }
};

class ControlsTest : public EngineTest, public UiParts {
 protected:
  Handle<Button> CountingButton(const Handle<Node>& parent, Vector2 size = {200, 100}) {
    const auto button = Add<Button>(parent, size);
    button->onClick.Add([this] { ++clicks; });
    return button;
  }

  /// Shows 300 units of ten buttons, 100 units each.
  Handle<ScrollView> List() {
    const auto view = Add<ScrollView>(root, {200, 300});
    view->content = NodeOf(Add<ColumnLayout>(NodeOf(view)));
    for (int i = 0; i < 10; ++i) CountingButton(view->content);
    return view;
  }

  void Send(InputEvent event) {
    Input::Instance().Post(std::move(event));
    engine.Step();
  }

  int clicks = 0;
};

TEST_F(ControlsTest, ButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
  const auto button = CountingButton(root);
  // The button reaches from -100 to 100 in x. Pressing on it and releasing at 500, or the reverse,
  // is no click; moving to 50 stays on it and is one.
  Drag({0, 0}, {500, 0});
  Drag({500, 0}, {0, 0});
  EXPECT_EQ(clicks, 0);
  Drag({0, 0}, {50, 0});
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  Tap(button->GetNode());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ButtonMayDestroyItsOwnWindowAndFail) {
  const auto window = NodeOf(Add<Image>(root, {500, 500}));
  const auto button = Add<Button>(window, {100, 100});
  button->onClick.Add([&] {
    // The handler destroys the window that holds its own button and then throws. The error must be
    // logged once, and the second tap must find no button left.
    window->Destroy();
    window->Child(7);
  });
  Tap(button->GetNode());
  Tap({0, 0});
  EXPECT_FALSE(button);
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no child 7")));
}

TEST_F(ControlsTest, WhatIsOnTopTakesTheHit) {
  const auto message = Add<Canvas>(root);
  const auto button = NodeOf(CountingButton(NodeOf(message)));
  const auto group = Add<Group>(root);
  const auto cover = Add<Image>(NodeOf(group), {500, 500});
  const auto reach = [&] { ReachablePoint(*button); };

  EXPECT_NO_THROW(reach());
  // The group was added after the message, so its cover lies on top, but it blocks only once it is
  // a hit target.
  cover->hitTarget = true;
  EXPECT_THAT(reach, ThrowsMessage<std::exception>(HasSubstr("covered")));
  group->takesClicks = false;
  EXPECT_NO_THROW(reach());
  group->takesClicks = true;
  // A higher order lifts the canvas above siblings added later, so the cover no longer matters.
  message->order = 1;
  EXPECT_NO_THROW(reach());
  button->anchoredPosition.x = 2000;
  EXPECT_THAT(reach, ThrowsMessage<std::exception>(HasSubstr("off screen")));
}

TEST_F(ControlsTest, CellInAListIsDraggedOntoTheSlotBelowIt) {
  const auto slot = Add<Cell>(root, {400, 400});
  const auto view = List();
  const auto cell = view->content->Child(1)->AddComponent<Cell>();

  // One unit below the threshold is still a tap, so the button on the same node clicks.
  Drag({0, 0}, {EventSystem::DragThreshold - 1, 0});
  EXPECT_EQ(clicks, 1);
  // The list ends at x = 100 and the slot at 200, so the cell is let go over the slot alone. The
  // cell takes the drag: the list does not scroll and no click follows.
  Drag({0, 0}, {150, 40});
  EXPECT_THAT(cell->notes, ElementsAre("enter", "begin", "exit", "end"));
  EXPECT_THAT(slot->notes, ElementsAre("enter"));
  EXPECT_EQ(view->offset, Vector2());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ListScrollsClipsAndNeverLosesItsContent) {
  const auto view = List();
  // The ten rows are 1000 units tall, but the view ends at y = -150, so the row at -200 is clipped
  // from hits.
  EXPECT_FALSE(HitTest({0, -200}));
  Drag({0, -100}, {0, 100});
  EXPECT_NEAR(view->offset.y, 200, 0.1);
  EXPECT_EQ(clicks, 0);
  Send(WheelInput{{0, -50}});
  // The furthest offset is 1000 - 300 = 700, where the wheel stops.
  EXPECT_EQ(view->offset.y, 700);

  view->movement = ScrollMovement::Unrestricted;
  Drag({0, 0}, {0, 500});
  // Unrestricted movement lets the drag pull past the end; once released, the content returns to
  // 700.
  EXPECT_GT(view->offset.y, 750);
  engine.Run(1);
  EXPECT_EQ(view->offset.y, 700);

  // At offset 700 rows 7 to 9 show, so row 2 cannot be tapped before it is scrolled into view.
  EXPECT_THROW(Tap(*view->content->Child(2)), Error);
  ScrollIntoView(*view->content->Child(2));
  Tap(*view->content->Child(2));
  EXPECT_EQ(clicks, 1);
  for (int i = 1; i < 10; ++i) view->content->Child(i)->SetActive(false);
  // With one row left the content is shorter than the view, so the offset must go back to 0, which
  // puts the row at the top, from y = 150 to 50.
  EXPECT_EQ(HitTest({0, 100}), view->content->Child(0));
}

TEST_F(ControlsTest, OneToggleOfAGroupStaysOn) {
  const auto group = NodeOf(Add<ToggleGroup>(root));
  const auto left = Add<Toggle>(group, {100, 100}, {-100, 0});
  const auto right = Add<Toggle>(group, {100, 100}, {100, 0});
  left->onLook = Node::Create("mark", NodeOf(left));
  std::vector<bool> changes;
  left->onValueChanged.Add([&](bool on) { changes.push_back(on); });

  for (const auto& toggle : {left, left, right}) Tap(toggle->GetNode());
  // The second tap on left changes nothing, since it is the one that is on; the tap on right turns
  // it off.
  EXPECT_THAT(changes, ElementsAre(true, false));
  EXPECT_TRUE(right->isOn);
  EXPECT_FALSE(left->onLook->IsActiveSelf());
}

TEST_F(ControlsTest, SliderFollowsThePointerWithinItsRange) {
  const auto slider = Add<Slider>(root, {400, 40});
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  Tap({-75, 0});
  // The track runs from -200 to 200, so -75 is 125 / 400 of it: 3.125, rounded to 3.
  EXPECT_EQ(slider->value, 3);
  Drag({0, 0}, {900, 300});
  EXPECT_EQ(slider->value, 10);
}

TEST_F(ControlsTest, FieldEditsByCharactersWithinItsLimit) {
  const auto field = Add<InputField>(root);
  field->characterLimit = 6;
  TypeInto(field->GetNode(), "修仙");
  PressKey({Key::Left});
  Send(CompositionInput{"zhen"});
  // During a composition Backspace must not delete from the field's own text.
  PressKey({Key::Backspace});
  EXPECT_EQ(field->text, "修仙");
  Send(TextInput{"真"});
  Device::Instance().SetClipboard("a\nb😀");
  PressKey({.key = Key::V, .control = true});
  // The caret stood between the two characters, so the typed and the pasted text go there. The
  // line break is left out of the paste.
  EXPECT_EQ(field->text, "修真ab仙");

  field->text = "短";
  // The caret stood after the fourth character of the old text, and must be brought within the
  // shorter one before it deletes.
  PressKey({Key::Backspace});
  EXPECT_EQ(field->text, "");
}

TEST_F(ControlsTest, MaskedFieldNeitherShowsNorCopiesItsText) {
  const auto field = Add<InputField>(root);
  field->masked = true;
  TypeInto(field->GetNode(), "密a");
  PressKey({.key = Key::A, .control = true});
  PressKey({.key = Key::C, .control = true});
  // One dot for each character, not for each byte: the text has two characters but four bytes in
  // UTF-8.
  EXPECT_EQ(field->ShownText(), "••");
  EXPECT_EQ(Device::Instance().Clipboard(), "");
}

TEST_F(ControlsTest, FocusedFieldTakesTheKeysUntilItIsHidden) {
  const auto first = Add<InputField>(root, {}, {0, 100});
  const auto second = Add<InputField>(root);
  std::string submitted;
  second->onSubmit.Add([&](const std::string& text) { submitted = text; });

  Tap(first->GetNode());
  PressKey({Key::G});
  // The focused field uses up the key, so the rest of the game does not see it as pressed.
  EXPECT_FALSE(Input::Instance().WasKeyPressed(Key::G));
  PressKey({Key::Tab});
  Send(TextInput{"好"});
  PressKey({Key::Enter});
  EXPECT_EQ(submitted, "好");

  NodeOf(second)->SetActive(false);
  PressKey({Key::G});
  // Hiding the field ends its focus, and keys reach the game again.
  EXPECT_TRUE(Input::Instance().WasKeyPressed(Key::G));
  EXPECT_FALSE(second->IsFocused());
}

TEST_F(ControlsTest, FingerGoesThroughItsPhasesAndHoversUntilAfterItLifts) {
  const auto slot = Add<Cell>(root, {100, 100}, {300, 0});
  const auto phase = [] { return Input::Instance().Touches().front().phase; };
  Send(PointerInput{PointerAction::Press, {0, 0}, 0});
  EXPECT_EQ(phase(), TouchPhase::Began);
  engine.Step();
  // Began lasts for one frame; a frame without an event makes the finger stationary.
  EXPECT_EQ(phase(), TouchPhase::Stationary);
  Send(PointerInput{PointerAction::Move, {100, 0}, 0});
  EXPECT_EQ(phase(), TouchPhase::Moved);
  Send(PointerInput{PointerAction::Release, {300, 0}, 0});
  EXPECT_EQ(phase(), TouchPhase::Ended);
  // The slot starts at x = 250, so the finger enters it only where it lifts. The exit comes a
  // frame later, when the touch is gone.
  EXPECT_THAT(slot->notes, ElementsAre("enter"));
  engine.Step();
  EXPECT_TRUE(Input::Instance().Touches().empty());
  EXPECT_THAT(slot->notes, ElementsAre("enter", "exit"));
}

}  // namespace
}  // namespace qiluan
