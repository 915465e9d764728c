/*
 * Draws integers and fractions from a seeded 64-bit state.
 */
#include "base/Random.h"

namespace qiluan {

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // The width is taken in 64 bits, since from -2000000000 to 2000000000 it would overflow an int.
  return static_cast<int>(low + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{high} - low)));
}

float Random::Range(float low, float high) {
  constexpr int Steps = 1 << 24;  // As many as a float tells apart.
  // The upper bound is exclusive, so the extra step lets the fraction reach 1.
  return low + (high - low) * (static_cast<float>(Range(0, Steps + 1)) / Steps);
}

uint64_t Random::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

}  // namespace qiluan
