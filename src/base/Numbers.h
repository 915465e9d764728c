#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Containers.h"

namespace qiluan {

/// A whole decimal number with an optional sign and white space around it. Nothing for any other text, or for a
/// number that `T` cannot hold. `T` is `int`, `uint32_t`, `int64_t`, or `float` or `double` for finite fractions.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// As `TryParse`, but throws an error that quotes the text.
template <class T>
T Parse(std::string_view text);

inline int ParseInt(std::string_view text) { return Parse<int>(text); }
inline float ParseFloat(std::string_view text) { return Parse<float>(text); }

/// Every field as an integer; throws at the first that is none.
template <size_t N>
std::array<int, N> ParseInts(const std::array<std::string_view, N>& fields) {
  std::array<int, N> numbers{};
  std::ranges::transform(fields, numbers.begin(), ParseInt);
  return numbers;
}

/// The integers of a list such as "7;8;9". The empty text is the empty list.
std::vector<int> ParseIntList(std::string_view text, char separator);

/// The pairs of a list such as "7,1;8,2", in order. An entry that hasn't two fields is skipped, and the first of a
/// repeated key wins.
OrderedMap<int, int> ParseIntPairs(std::string_view text, char separator);

/// The nearest number that fits 32 bits.
constexpr int SaturateToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return SaturateToInt(int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return SaturateToInt(int64_t{a} - b); }
constexpr int SaturatingMultiply(int a, int b) { return SaturateToInt(int64_t{a} * b); }

/// Drops the fraction. Saturates, and NaN gives 0.
template <std::floating_point Float>
int TruncateToInt(Float value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace qiluan
