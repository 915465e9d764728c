#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "base/Describe.h"
#include "base/Singleton.h"

namespace qiluan {

/// The text of countdowns.
class QLTimeTools : public Singleton<QLTimeTools> {
 public:
  /// Seconds as "01:01:01". Fewer than none read as none.
  std::string GetChangGuiTime(int timeValue) const {
    const int seconds = std::max(timeValue, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
  }

  DESCRIBE(QLTimeTools, ())
};

}  // namespace qiluan
