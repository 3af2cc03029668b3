#pragma once
// Seeded PCG32: the same seed gives the same stream on every platform, unlike std distributions.
#include <cstdint>

namespace audiogen {

class Random {
public:
  explicit Random(std::uint64_t seed, std::uint64_t stream = 54) : inc_((stream << 1u) | 1u) {
    next();
    state_ += seed;
    next();
  }

  std::uint32_t next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // Uniform in [0, 1).
  float uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
  // Uniform in [-1, 1).
  float bipolar() { return uniform() * 2.0f - 1.0f; }
  float range(float low, float high) { return low + (high - low) * uniform(); }
  // Uniform integer in [0, count).
  int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }
  bool chance(float probability) { return uniform() < probability; }

private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_;
};

}  // namespace audiogen
