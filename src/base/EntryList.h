#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Containers.h"
#include "base/Numbers.h"

// Lists such as "4001,2;4005,1": entries between one separator, each entry's fields between another. Each reader of
// such a list says what it does with an entry that doesn't read and with a key that comes again, since the lists that
// come from the server and from the tables are not all treated alike.

namespace qiluan {

/// What a list does with an entry that doesn't read.
enum class BadEntry {
  Skip,    ///< Leaves it out.
  Log,     ///< Leaves it out, and logs the entry as an error after the list's complaint.
  Stop,    ///< Ends the list there: the entries before it are kept.
  Refuse,  ///< Reads nothing of the text. The caller says what it logs.
};

/// What a keyed list does with a key that comes again.
enum class RepeatedKey {
  KeepFirst,
  KeepLast,  ///< The value is replaced, but the key keeps its first place.
  Sum,       ///< The values are added; integers saturate.
  Refuse,    ///< Reads nothing of the text. The caller says what it logs.
};

/// The shape of a list, and what to do with what doesn't fit it.
struct EntryList {
  static constexpr size_t AnyNumber = SIZE_MAX;

  char entries = ';';
  char fields = ',';
  size_t least = 2;  ///< An entry with fewer fields is misshapen.
  size_t most = 2;   ///< An entry with more fields is misshapen. With 1 the entry is not split, but is the field.
  BadEntry misshapen = BadEntry::Refuse;   ///< An entry whose number of fields is out of bounds.
  BadEntry unreadable = BadEntry::Refuse;  ///< An entry whose fields the reader turns down.
  RepeatedKey repeated = RepeatedKey::Refuse;
  /// The text that stands for no entries. Without one, the empty text is one empty entry, as `Split` gives it.
  std::optional<std::string_view> none = "";
  std::string_view complaint = "数据异常:";  ///< Before an entry that `BadEntry::Log` logs.
};

/// The fields of one entry.
using EntryFields = std::span<const std::string_view>;

/// Calls `read` on each entry that fits the shape, in order, until the list ends or is refused. `read` tells whether
/// it could read the entry. False when the list is refused. Whatever `read` throws passes through.
bool ReadEachEntry(std::string_view text, const EntryList& list, const std::function<bool(EntryFields)>& read);

/// What `read` makes of each entry that it reads, in order: it returns an optional value, empty for an entry that
/// doesn't read. Nothing when the list is refused.
template <class Read>
auto ReadEntries(std::string_view text, const EntryList& list, Read read)
    -> std::optional<std::vector<typename std::invoke_result_t<Read&, EntryFields>::value_type>> {
  std::vector<typename std::invoke_result_t<Read&, EntryFields>::value_type> entries;
  const bool whole = ReadEachEntry(text, list, [&](EntryFields fields) {
    auto entry = read(fields);
    if (entry) entries.push_back(std::move(*entry));
    return entry.has_value();
  });
  if (!whole) return std::nullopt;
  return entries;
}

/// As `ReadEntries`, where `read` gives a key and a value, and a repeated key is treated as the list says.
template <class Read>
auto ReadEntryMap(std::string_view text, const EntryList& list, Read read) {
  using Entry = typename std::invoke_result_t<Read&, EntryFields>::value_type;
  using Map = OrderedMap<typename Entry::first_type, typename Entry::second_type>;
  auto entries = ReadEntries(text, list, read);
  if (!entries) return std::optional<Map>();
  Map map;
  for (auto& [key, value] : *entries) {
    const auto [place, added] = map.try_emplace(key, value);
    if (added || list.repeated == RepeatedKey::KeepFirst) continue;
    if (list.repeated == RepeatedKey::Refuse) return std::optional<Map>();
    if (list.repeated == RepeatedKey::KeepLast) {
      place->second = std::move(value);
    } else if constexpr (std::is_same_v<typename Map::mapped_type, int>) {
      place->second = SaturatingAdd(place->second, value);
    } else if constexpr (requires { place->second += value; }) {
      place->second += value;
    } else {
      return std::optional<Map>();  // Values that cannot be added cannot be summed.
    }
  }
  return std::optional<Map>(std::move(map));
}

// Readers for the common entries. Those named "Try" turn down a field that is no integer; the others throw, as
// `ParseInt` does, so that nothing of the text is kept.

/// The first `N` fields as integers, when they are.
template <size_t N>
std::optional<std::array<int, N>> TryIntFields(EntryFields fields) {
  std::array<int, N> numbers{};
  for (size_t i = 0; i < N; ++i) {
    const auto number = TryParse<int>(fields[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

inline std::optional<int> TryIntField(EntryFields fields) { return TryParse<int>(fields[0]); }
inline std::optional<int> IntField(EntryFields fields) { return ParseInt(fields[0]); }

/// The first two fields as an integer key and an integer value.
inline std::optional<std::pair<int, int>> TryIntPair(EntryFields fields) {
  const auto numbers = TryIntFields<2>(fields);
  if (!numbers) return std::nullopt;
  return std::pair((*numbers)[0], (*numbers)[1]);
}
inline std::optional<std::pair<int, int>> IntPair(EntryFields fields) {
  return std::pair(ParseInt(fields[0]), ParseInt(fields[1]));
}

}  // namespace qiluan
