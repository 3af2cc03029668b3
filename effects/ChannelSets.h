#pragma once
// Texture channel sets: for each set, the texture slot bound to units 1 to 7 (-1 leaves the unit
// as it is). A set without an entry binds nothing beyond unit 0.

#include <array>
#include <cstdint>

inline constexpr int kChannelUnits = 7;  // units 1 to 7
using ChannelSet = std::array<std::int8_t, kChannelUnits>;

// The set's slots, or null when the value names no set.
const ChannelSet* findChannelSet(std::int32_t channelSet);
