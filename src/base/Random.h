#pragma once

#include <cstdint>

namespace qiluan {

/// A random source whose sequence depends on its seed alone (SplitMix64). Not for secrets.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  /// From `low` up to but not including `high`; `low` when that range is empty.
  int Range(int low, int high);
  /// From `low` to `high`, both included.
  float Range(float low, float high);

 private:
  uint64_t Next();

  uint64_t state_;
};

}  // namespace qiluan
