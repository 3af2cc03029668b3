#pragma once
// The diagnostic window title, rewritten every frame.

#include <cstdint>
#include <string>

std::string formatTitle(std::uint32_t musicPosMs, double transStart, float concatTime,
                        std::int32_t effectIndex);
