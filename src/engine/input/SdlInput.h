#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace qiluan {

/// Translates the window's events into those of `Input`.
class SdlInput {
 public:
  /// Nothing for an event that is no input, or none that the game knows.
  std::optional<InputEvent> Translate(const SDL_Event& event, glm::ivec2 windowSize);

 private:
  /// The system's finger ids are arbitrary; ours are the lowest that are free.
  int FingerIndex(int64_t finger, bool lifts);

  std::vector<std::optional<int64_t>> fingers_;
};

}  // namespace qiluan
