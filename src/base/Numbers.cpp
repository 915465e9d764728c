/*
 * Turns text into numbers and lists of numbers. `TryParse` does the reading, `Parse` turns its
 * empty result into an error, and the list readers let that error pass through.
 */
#include "base/Numbers.h"

#include <charconv>

#include "base/EntryList.h"
#include "base/Error.h"
#include "base/Strings.h"

namespace qiluan {

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus. In "+-5" the plus stays, so that the text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const char* const end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  // Refuses trailing text, as in "12a", and the "inf" and "nan" that `from_chars` accepts for
  // floating-point types.
  if (failure != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

template <class T>
T Parse(std::string_view text) {
  if (const auto number = TryParse<T>(text)) return *number;
  throw Error("\"{}\" is not {} in range", text, std::integral<T> ? "an integer" : "a number");
}

// The template bodies are in this source file, so each type that others use needs its line here.
template std::optional<int> TryParse(std::string_view);
template std::optional<uint32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template int Parse(std::string_view);
template uint32_t Parse(std::string_view);
template int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

std::vector<int> ParseIntList(std::string_view text, char separator) {
  const EntryList list{.entries = separator, .most = 1};
  // Never an empty optional: `IntField` throws instead of turning an entry down.
  return *ReadEntries(text, list, IntField);
}

OrderedMap<int, int> ParseIntPairs(std::string_view text, char separator) {
  // "7,1;8;7,5" gives only 7 with the value 1.
  const EntryList list{.entries = separator, .misshapen = BadEntry::Skip, .repeated = RepeatedKey::KeepFirst};
  return *ReadEntryMap(text, list, IntPair);
}

}  // namespace qiluan
