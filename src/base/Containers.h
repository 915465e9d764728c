#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace qiluan {

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// The values in their order, without those that came before.
template <class T>
std::vector<T> Distinct(const std::vector<T>& values) {
  std::set<T> seen;
  std::vector<T> distinct;
  std::ranges::copy_if(values, std::back_inserter(distinct), [&](const T& value) { return seen.insert(value).second; });
  return distinct;
}

/// Whether `index`, which may be negative, names an element.
template <class Range>
bool HasIndex(const Range& range, int index) {
  return index >= 0 && index < std::ssize(range);
}

/// The value under `key` in any map, or null.
template <class Map, class Key>
auto* FindValue(Map& map, const Key& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

/// A copy of the value under `key` in any map, or `fallback`.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
  const auto* value = FindValue(map, key);
  return value ? *value : std::move(fallback);
}

/// A map that is walked in insertion order. Look-ups scan, so it is for the small maps whose order a player sees.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = std::pair<Key, Mapped>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }

  auto begin() { return entries_.begin(); }
  auto begin() const { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  auto find(const Key& key) { return std::ranges::find(entries_, key, &value_type::first); }
  auto find(const Key& key) const { return std::ranges::find(entries_, key, &value_type::first); }
  bool contains(const Key& key) const { return find(key) != end(); }

  /// Adds the entry unless the key is there already: the first value wins.
  auto try_emplace(const Key& key, Mapped value = {}) {
    if (const auto entry = find(key); entry != end()) return std::pair(entry, false);
    return std::pair(entries_.emplace(end(), key, std::move(value)), true);
  }
  Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }

  void erase(const Key& key) {
    if (const auto entry = find(key); entry != end()) entries_.erase(entry);
  }
  void clear() { entries_.clear(); }

  friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace qiluan
