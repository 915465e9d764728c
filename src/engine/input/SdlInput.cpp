/*
 * Turns a window event into at most one input event, with places mapped from the window to the
 * game's screen and fingers given small, steady ids. A finger takes its slot with its first event
 * and frees it when it lifts, so finger events must come through here in their order.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/draw/Renderer.h"

namespace qiluan {
namespace {

constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_SPACE, Key::Space},    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}};

std::optional<Key> KeyOf(SDL_Keycode code) {
  // SDL's letter codes run on without a gap, as do the letters of `Key`, which must stay in this
  // order: `SDLK_c` is 2 past `SDLK_a` and becomes `Key::C`.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  for (const auto& [named, key] : NamedKeys) {
    if (named == code) return key;
  }
  return std::nullopt;
}

PointerAction ActionOf(uint32_t type) {
  if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) return PointerAction::Press;
  if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) return PointerAction::Release;
  return PointerAction::Move;
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, glm::ivec2 windowSize) {
  const Letterbox letterbox(windowSize);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return PointerInput{PointerAction::Move, letterbox.ToScreen({event.motion.x, event.motion.y})};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return PointerInput{ActionOf(event.type), letterbox.ToScreen({event.button.x, event.button.y})};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL gives finger places as fractions of the window, so 0.5 in a window 800 wide becomes
      // 400 before the letterbox is applied.
      return PointerInput{ActionOf(event.type),
                          letterbox.ToScreen(Vector2(event.tfinger.x, event.tfinger.y) * Vector2(windowSize)),
                          FingerIndex(event.tfinger.fingerId, event.type == SDL_FINGERUP)};
    case SDL_MOUSEWHEEL:
      return WheelInput{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
      if (const auto key = KeyOf(event.key.keysym.sym)) {
        const int modifiers = event.key.keysym.mod;
        return KeyInput{*key, (modifiers & KMOD_CTRL) != 0, (modifiers & KMOD_SHIFT) != 0, event.key.repeat != 0};
      }
      break;
    case SDL_TEXTINPUT:
      return TextInput{event.text.text};
    case SDL_TEXTEDITING:
      return CompositionInput{event.edit.text};
    case SDL_TEXTEDITING_EXT: {
      // The receiver of this event owns its text, so it is freed here once copied, and the same
      // event must not be translated twice.
      const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, &SDL_free);
      return CompositionInput{text.get()};
    }
  }
  return std::nullopt;
}

int SdlInput::FingerIndex(int64_t finger, bool lifts) {
  auto slot = std::ranges::find(fingers_, std::optional(finger));
  if (slot == fingers_.end()) slot = std::ranges::find(fingers_, std::optional<int64_t>());
  // Slots are emptied but not removed, as that would shift the ids of other fingers. With fingers
  // in 0 and 1, lifting the first lets the next one take 0 while the second keeps 1.
  if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  *slot = lifts ? std::nullopt : std::optional(finger);
  return static_cast<int>(slot - fingers_.begin());
}

}  // namespace qiluan
