#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/Log.h"

namespace qiluan {

/// What the project throws: `throw Error("{} is no colour", text)`.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The failure boundary: runs `action`, and logs what it throws instead of passing it on. Tells whether it finished.
/// The engine puts it around every call into game code, which therefore needs no `try` of its own.
template <class Action>
bool Guarded(std::string_view what, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& failure) {
    LogError("{} failed: {}", what, failure.what());
    return false;
  }
}

}  // namespace qiluan
