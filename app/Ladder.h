#pragma once
// The display-mode ladder of this build: the sizes tried at start-up, in order. Each executable
// links its own definition (ladder.cpp, compiled once per deliverable).

#include <cstdint>
#include <span>

struct DisplayModeSize {
    std::int32_t width;
    std::int32_t height;
};

std::span<const DisplayModeSize> displayModeLadder();
