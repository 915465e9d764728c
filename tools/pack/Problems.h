#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/Strings.h"

namespace qiluan {

/// An error that says already where in the content it is.
class ContentError : public Error {
 public:
  /// `where` is "file" or "file:line".
  ContentError(std::string_view where, std::string_view what) : Error("{}: {}", where, what) {}
};

/// Runs `action`, and puts `where` before whatever it throws that has no place yet.
template <class Action>
decltype(auto) At(std::string_view where, Action&& action) {
  try {
    return action();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& failure) {
    throw ContentError(where, failure.what());
  }
}

/// Gathers errors, so that one run reports those of many files.
class Problems {
 public:
  template <class Action>
  void Check(std::string_view where, Action&& action) {
    try {
      At(where, action);
    } catch (const ContentError& failure) {
      if (lines_.size() < MaxLines) lines_.emplace_back(failure.what());
    }
  }

  void ThrowIfAny() const {
    if (!lines_.empty()) throw Error("{}", Join(lines_, "\n"));
  }

 private:
  static constexpr size_t MaxLines = 40;

  std::vector<std::string> lines_;
};

}  // namespace qiluan
