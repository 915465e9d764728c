#pragma once

#include <exception>
#include <filesystem>

#include "base/Log.h"

namespace qiluan {

/// The rule of the serialisers and folder tools: what `action` throws is logged, with the file it concerns, and thrown
/// again.
template <class Action>
auto Logged(const std::filesystem::path& path, const Action& action) {
  try {
    return action();
  } catch (const std::exception& failure) {
    LogError("{}: {}", path.string(), failure.what());
    throw;
  }
}

}  // namespace qiluan
