#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"

// Text is UTF-8 throughout. The fields returned here point into the text that was split.

namespace qiluan {

/// The fields between separators, empty ones included: the empty text has one field.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The fields, when there are exactly `N`.
template <size_t N>
std::optional<std::array<std::string_view, N>> TrySplit(std::string_view text, char separator) {
  const auto fields = Split(text, separator);
  if (fields.size() != N) return std::nullopt;
  std::array<std::string_view, N> result;
  std::ranges::copy(fields, result.begin());
  return result;
}

/// As `TrySplit`, but a text that doesn't fit is logged as an error, after `complaint`.
template <size_t N>
std::optional<std::array<std::string_view, N>> SplitExactly(std::string_view text, char separator,
                                                            std::string_view complaint = "数据异常:") {
  const auto fields = TrySplit<N>(text, separator);
  if (!fields) LogError("{}{}", complaint, text);
  return fields;
}

template <class Range>
std::string Join(const Range& items, std::string_view separator) {
  return fmt::format("{}", fmt::join(items, separator));
}

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Each byte that is no part of a well-formed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Outside text for a message: in quotes, with escapes, at most `most` characters, and an ill-formed byte as U+FFFD.
/// The formatter's own quoting must only be given well-formed text, since it trips on a sequence cut short.
std::string Quoted(std::string_view text, size_t most = 100);

/// The length that limits on player text refer to.
int Utf16Length(std::string_view text);

}  // namespace qiluan
