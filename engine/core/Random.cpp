#include "engine/core/Random.h"

namespace engine {

void Random::InitState(uint32_t seed) {
  state_ = seed;
}

uint32_t Random::Next() {
  // splitmix64: small, fast and good enough for game choices; the high half is the better one.
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

float Random::value() {
  return static_cast<float>(Next() / 4294967295.0);
}

float Random::Range(float min, float max) {
  if (max < min) return min;
  return min + (max - min) * value();
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  return min + static_cast<int>(Next() % span);
}

}  // namespace engine
