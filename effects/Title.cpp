#include "effects/Title.h"

#include <cstdio>

std::string formatTitle(std::uint32_t musicPosMs, double transStart, float concatTime,
                        std::int32_t effectIndex)
{
    // Fixed notation with six decimals; the program never leaves the C locale, so the decimal
    // separator is a point and there is no digit grouping.
    char text[160];
    std::snprintf(text, sizeof text, " Time = %u TransTime = %.6f Concat Time = %.6f  Effect = %d",
                  unsigned(musicPosMs), transStart, static_cast<double>(concatTime), int(effectIndex));
    return text;
}
