/*
 * Edits one line of UTF-8 text, with the caret and the other end of the selection counted in
 * decoded characters. Keys, typed text and pointer events either move these two indices or go
 * through ReplaceSelection, which ends in SetText. The input method's composition stays out of the
 * text and is merged in only when the line is shaped for drawing or for finding the character
 * under the pointer. Anything may assign the public text, so the indices are pulled back into
 * range by Characters before they are used on it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Box.h"
#include "engine/ui/Screen.h"
#include "platform/Device.h"

namespace qiluan {
namespace {

constexpr char32_t MaskCharacter = U'•';
constexpr int LongestText = 4096;   // Whatever the field's own limit.
constexpr float NaturalWidth = 10;  // These two in font sizes.
constexpr float NaturalHeight = 2;
constexpr float CaretWidth = 3;
constexpr double BlinkPeriod = 1.0;
constexpr float PlaceholderOpacity = 0.45f;
constexpr float SelectionOpacity = 0.25f;

bool IsControlCharacter(char32_t character) { return character < U' ' || character == 0x7F; }

/// The printable characters from the start of `text` that fit into `room` UTF-16 units.
std::u32string Admit(std::string_view text, int room) {
  std::u32string admitted;
  for (const char32_t character : DecodeUtf8(text)) {
    if (IsControlCharacter(character)) continue;
    // Characters above U+FFFF take two UTF-16 units. With a room of 1, such a character ends the
    // loop, and nothing after it is admitted either. A negative room admits nothing.
    room -= character > 0xFFFF ? 2 : 1;
    if (room < 0) break;
    admitted += character;
  }
  return admitted;
}

int LimitOf(const InputField& field) { return field.characterLimit > 0 ? field.characterLimit : LongestText; }

/// Where the caret stands before the glyph at `index`.
float EdgeAt(const TextShape& shape, size_t index) {
  // Callers pass character indices, so this relies on one glyph per character, in order. An index
  // past the last glyph gives the end of the line.
  if (index < shape.glyphs.size()) return shape.glyphs[index].pen.x;
  return shape.glyphs.empty() ? 0 : shape.glyphs.back().pen.x + shape.glyphs.back().advance;
}

Color Faded(Color color, float opacity) { return {color.r, color.g, color.b, color.a * opacity}; }

}  // namespace

void InputField::SetText(std::string_view newText) {
  const std::string admitted = EncodeUtf8(Admit(newText, LimitOf(*this)));
  // The new text is in place before the event is raised, and an unchanged text raises none.
  if (std::exchange(text, admitted) != admitted) onValueChanged.Raise(admitted);
}

void InputField::Focus() { EventSystem::Instance().SetFocus(&GetNode()); }

std::string InputField::ShownText() const {
  std::u32string shown = DecodeUtf8(text);
  // Text that was assigned directly may hold control characters. Each is replaced rather than
  // removed, so that shown and stored characters keep the same indices; masking keeps their number
  // too.
  std::ranges::replace_if(shown, IsControlCharacter, U' ');
  if (masked) std::ranges::fill(shown, MaskCharacter);
  return EncodeUtf8(shown);
}

float InputField::Measure(const Box&, int axis) { return fontSize * (axis == 0 ? NaturalWidth : NaturalHeight); }

void InputField::Draw(const Box& box, Painter& painter) {
  const Rect rect = box.LocalRect();
  const Rect inner{rect.min + Vector2(padding, 0), rect.max - Vector2(padding, 0)};
  const auto& shape = Shape();
  // The caret stands behind the composition: at 2, with three composed characters, it is drawn
  // before glyph 5.
  const float caret = EdgeAt(*shape, caret_ + composition_.size());
  const float room = inner.Size().x - CaretWidth;
  const float farthest = std::max(EdgeAt(*shape, shape->glyphs.size()) - room, 0.0f);
  // Scrolls no more than it takes to keep the caret in view, and never so far that space opens up
  // behind the text. With a room of 100, text 250 wide and the caret at 180, a scroll of 0 becomes
  // 80.
  scroll_ = focused_ ? std::min({std::max(scroll_, caret - room), caret, farthest}) : 0;

  Painter clipped = painter.Clipped(inner);
  const Vector2 topLeft(inner.min.x - scroll_, inner.Centre().y + shape->size.y / 2);
  const auto band = [&](float a, float b, float height) {
    const Vector2 bottomLeft = topLeft - Vector2(0, shape->size.y);
    return Rect{bottomLeft + Vector2(std::min(a, b), 0), bottomLeft + Vector2(std::max(a, b), height)};
  };
  if (shape->glyphs.empty()) {
    clipped.Write(placeholderShape_.Get(placeholder, {.fontSize = fontSize}), topLeft,
                  Faded(color, PlaceholderOpacity));
  }
  clipped.Write(shape, topLeft, color);
  if (!focused_) return;

  if (composition_.empty()) {
    // Without a selection both edges coincide and the band has no width. During a composition a
    // thin line under the composed characters takes its place.
    clipped.Fill(band(EdgeAt(*shape, anchor_), caret, shape->size.y), Faded(color, SelectionOpacity));
  } else {
    clipped.Fill(band(EdgeAt(*shape, caret_), caret, CaretWidth), color);
  }
  // Lit for the first half of each period. MoveCaret restarts the period, so the caret shows at
  // once wherever it goes.
  if (std::fmod(Engine::Current().Time() - blinkStart_, BlinkPeriod) < BlinkPeriod / 2) {
    clipped.Fill(band(caret, caret + CaretWidth, shape->size.y), color);
  }
}

// A press sets both ends of the selection; a drag then moves only the caret and leaves the anchor
// at the press.
void InputField::OnPointerDown(const PointerEvent& event) { MoveCaret(IndexAt(event.position), false); }

void InputField::OnDrag(const PointerEvent& event) { MoveCaret(IndexAt(event.position), true); }

void InputField::OnFocusChanged(bool focused) {
  focused_ = focused;
  composition_.clear();
  MoveCaret(Characters().size(), false);
  if (!focused) onEndEdit.Raise(std::string(text));
}

void InputField::OnKey(const KeyInput& key) {
  if (!composition_.empty()) return;  // The keys are the input method's.
  if (key.control) return OnShortcut(key.key);
  // Has to come before the caret is read, since Characters also clamps it to the current text.
  const size_t length = Characters().size();
  const size_t before = caret_ > 0 ? caret_ - 1 : 0;
  const size_t after = std::min(caret_ + 1, length);
  // Without Shift, an arrow key drops a selection by going to its edge, not a step beyond. From a
  // selection of 2 to 5, Left goes to 2 and Right to 5.
  const bool collapses = anchor_ != caret_ && !key.shift;
  switch (key.key) {
    case Key::Left:
      return MoveCaret(collapses ? std::min(anchor_, caret_) : before, key.shift);
    case Key::Right:
      return MoveCaret(collapses ? std::max(anchor_, caret_) : after, key.shift);
    case Key::Home:
      return MoveCaret(0, key.shift);
    case Key::End:
      return MoveCaret(length, key.shift);
    case Key::Backspace:
    case Key::Delete:
      // With nothing selected, the neighbouring character is selected first, so both cases are
      // removed in the same way. At the start of the text Backspace selects nothing.
      if (anchor_ == caret_) anchor_ = key.key == Key::Backspace ? before : after;
      return ReplaceSelection("");
    case Key::Enter:
      if (!key.repeat) onSubmit.Raise(std::string(text));
      return;
    case Key::Tab:
      return EventSystem::Instance().MoveFocus(key.shift);
    case Key::Escape:
      return EventSystem::Instance().SetFocus(nullptr);
    default:
      return;
  }
}

void InputField::OnText(std::string_view typed) {
  // Typed text ends the composition. Were it kept, OnKey would go on ignoring the keys.
  composition_.clear();
  ReplaceSelection(typed);
}

// The field's own limit is not applied here but when the finished text arrives through OnText.
void InputField::OnComposition(std::string_view composed) { composition_ = Admit(composed, LongestText); }

std::u32string InputField::Characters() {
  std::u32string characters = DecodeUtf8(text);
  caret_ = std::min(caret_, characters.size());
  anchor_ = std::min(anchor_, characters.size());
  return characters;
}

void InputField::ReplaceSelection(std::string_view replacement) {
  std::u32string characters = Characters();
  const size_t begin = std::min(anchor_, caret_);
  characters.erase(begin, std::max(anchor_, caret_) - begin);
  // The room is counted after the selection is erased, so a full field can still be overwritten.
  // With a limit of 5 and "bc" selected in "abcde", two units are free and pasting "xyz" gives
  // "axyde".
  const std::u32string inserted = Admit(replacement, LimitOf(*this) - Utf16Length(EncodeUtf8(characters)));
  // Moved before SetText, so that a handler of onValueChanged already finds the caret behind the
  // insertion.
  MoveCaret(begin + inserted.size(), false);
  SetText(EncodeUtf8(characters.insert(begin, inserted)));
}

void InputField::MoveCaret(size_t index, bool select) {
  caret_ = index;
  if (!select) anchor_ = index;
  blinkStart_ = Engine::Current().Time();
}

void InputField::OnShortcut(Key key) {
  const std::u32string characters = Characters();
  if (key == Key::A) {
    anchor_ = 0;
    MoveCaret(characters.size(), true);
  } else if (key == Key::V) {
    ReplaceSelection(Device::Instance().Clipboard());
  } else if ((key == Key::C || key == Key::X) && !masked && anchor_ != caret_) {
    // These are references to the two members, so they have to be used before ReplaceSelection
    // moves the caret.
    const auto [begin, end] = std::minmax(anchor_, caret_);
    Device::Instance().SetClipboard(EncodeUtf8(characters.substr(begin, end - begin)));
    if (key == Key::X) ReplaceSelection("");
  }
}

size_t InputField::IndexAt(Vector2 screenPoint) {
  // Undoes the padding and scroll that Draw applies, which leaves the distance from the start of
  // the text.
  const float x = ScreenToLocal(GetNode(), screenPoint).x - GetNode().LocalRect().min.x - padding + scroll_;
  // A glyph counts once the point is past its middle. With two glyphs 10 wide, x = 12 passes the
  // middle at 5 but not the one at 15, so the caret goes to 1.
  const auto isBefore = [x](const TextShape::Glyph& glyph) { return glyph.pen.x + glyph.advance / 2 < x; };
  return std::ranges::count_if(Shape()->glyphs, isBefore);
}

const std::shared_ptr<const TextShape>& InputField::Shape() {
  // Called for its clamping alone: insert throws if the caret lies past the end.
  Characters();
  return shape_.Get(EncodeUtf8(DecodeUtf8(ShownText()).insert(caret_, composition_)), {.fontSize = fontSize});
}

}  // namespace qiluan
