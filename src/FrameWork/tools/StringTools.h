#pragma once

#include <string_view>

#include "base/Describe.h"

namespace qiluan {

/// Checks of what the player types.
struct StringTools {
  /// A mainland mobile number of one of the three carriers, with nothing around it.
  static bool IsPhoneNumber(std::string_view userTelNum);
  /// True, and logged, unless the text is one or more Chinese characters, ASCII letters and digits.
  static bool IsHaveUnsafeString(std::string_view msg);
  /// A 32-bit integer.
  static bool IsNumber(std::string_view str);

  DESCRIBE(StringTools, ())
};

}  // namespace qiluan
