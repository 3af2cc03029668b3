#pragma once
// Integer hashes that turn lattice coordinates and a seed into well-mixed bits. Every random
// choice in the pictures goes through these or Rng, so the output never depends on run or thread.

#include <cstdint>

namespace imagegen {

inline std::uint32_t mix32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

inline std::uint32_t hash2(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return mix32(static_cast<std::uint32_t>(x) * 0x8da6b343U ^
                 mix32(static_cast<std::uint32_t>(y) * 0xd8163841U ^ seed * 0x9e3779b9U));
}

inline std::uint32_t hash3(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) {
    return mix32(static_cast<std::uint32_t>(x) * 0x8da6b343U ^
                 mix32(static_cast<std::uint32_t>(y) * 0xd8163841U ^ static_cast<std::uint32_t>(z) * 0xcb1ab31fU ^
                       seed * 0x9e3779b9U));
}

// Maps hash bits onto [0, 1).
inline float unitFloat(std::uint32_t bits) { return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f); }

}  // namespace imagegen
