// The diagnostic window title: the pieces, their separators and how each number is written.
#include "effects/Title.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// One call's inputs and the exact string expected. The position is an unsigned 32-bit value and
// the effect index a signed one, so the cases at 2^31, at the maximum and below zero check how
// each sign is written.
struct TitleCase {
    const char* name;
    std::uint32_t musicPosMs;
    double transStart;
    float concatTime;
    std::int32_t effectIndex;
    std::string title;
};

// Both times are written with six decimals of the stored value. 55.3f is stored as 55.29999923…,
// which rounds to 55.299999, while 3.8f is stored as 3.79999995…, which rounds up to 3.800000.
const TitleCase kCases[] = {
    {"every piece in order", 12345, 29.0, 20.0f, 1,
     " Time = 12345 TransTime = 29.000000 Concat Time = 20.000000  Effect = 1"},
    {"the float nearest 55.3 keeps its error", 0, 0.0, 55.3f, 11,
     " Time = 0 TransTime = 0.000000 Concat Time = 55.299999  Effect = 11"},
    {"the float nearest 3.8 rounds up to it", 0, 0.0, 3.8f, 11,
     " Time = 0 TransTime = 0.000000 Concat Time = 3.800000  Effect = 11"},
    {"2^31 is a position, not a sign", 2147483648u, 0.0, 0.0f, 0,
     " Time = 2147483648 TransTime = 0.000000 Concat Time = 0.000000  Effect = 0"},
    {"the largest position", 4294967295u, 0.0, 0.0f, 0,
     " Time = 4294967295 TransTime = 0.000000 Concat Time = 0.000000  Effect = 0"},
    {"a negative effect index keeps its sign", 7, 1.5, 0.25f, -3,
     " Time = 7 TransTime = 1.500000 Concat Time = 0.250000  Effect = -3"},
    {"a negative switch time keeps its sign", 7, -0.125, 365.5f, 53,
     " Time = 7 TransTime = -0.125000 Concat Time = 365.500000  Effect = 53"},
};

TEST(Title, FormatsEachPieceAsTheTableSays)
{
    for (const TitleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatTitle(c.musicPosMs, c.transStart, c.concatTime, c.effectIndex), c.title);
    }
}

} // namespace
