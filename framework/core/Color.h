/*
 * Two colour types, one with float channels and one with byte channels from 0 to 255; both default
 * to opaque black and compare member by member.
 */
#pragma once
#include <cstdint>

namespace fw {

struct ColorA {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const ColorA&, const ColorA&) = default;
};

struct ColorA8u {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const ColorA8u&, const ColorA8u&) = default;
};

} // namespace fw
