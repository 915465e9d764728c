#pragma once

#include <string>
#include <string_view>

#include "engine/draw/TextShape.h"
#include "engine/ui/Controls.h"

namespace qiluan {

/// One line of text that the player edits. It draws its own text, placeholder and caret, and needs no nodes below
/// it; for a background, put an `Image` before it on the same node.
class InputField : public Control, public DragHandler, public KeyboardHandler {
 public:
  /// Also cuts it to the limit and raises `onValueChanged`, which setting `text` does not.
  void SetText(std::string_view newText);
  /// Gives it the keys.
  void Focus();
  bool IsFocused() const { return focused_; }
  /// What the player sees of `text`.
  std::string ShownText() const;

  float Measure(const Box& box, int axis) override;
  void Draw(const Box& box, Painter& painter) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool CanTakeFocus() const override { return interactable; }
  void OnFocusChanged(bool focused) override;
  void OnKey(const KeyInput& key) override;
  void OnText(std::string_view typed) override;
  void OnComposition(std::string_view composed) override;

  std::string text;
  std::string placeholder;  ///< Shown faintly while it is empty.
  bool masked = false;      ///< As a password, which also cannot be copied.
  int characterLimit = 0;   ///< In UTF-16 units; 0 for none.
  float fontSize = 32;
  Color color;
  float padding = 20;  ///< Left and right.
  Event<std::string> onValueChanged;
  Event<std::string> onSubmit;   ///< Enter was pressed.
  Event<std::string> onEndEdit;  ///< The focus has left.
  DESCRIBE(InputField, (Control), text, placeholder, masked, characterLimit, fontSize, color, padding, onValueChanged,
           onSubmit, onEndEdit)

 private:
  /// `text` as characters. Keeps the caret within it, whoever has changed it.
  std::u32string Characters();
  void ReplaceSelection(std::string_view replacement);
  void MoveCaret(size_t index, bool select);
  void OnShortcut(Key key);
  size_t IndexAt(Vector2 screenPoint);
  /// Of the shown text, with the composition at the caret.
  const std::shared_ptr<const TextShape>& Shape();

  bool focused_ = false;
  size_t caret_ = 0;
  size_t anchor_ = 0;  ///< The other end of the selection.
  std::u32string composition_;
  float scroll_ = 0;
  double blinkStart_ = 0;
  CachedTextShape shape_;
  CachedTextShape placeholderShape_;
};

}  // namespace qiluan
