#pragma once
// When each row of the programme comes on screen, on the clock of the soundtrack playing under it:
// the times at which the songs change section and strike their impacts.
//
// How the program makes a cut. A soundtrack's cue (rows 2 and 27) starts the stream in frame 0 with
// the clock at 0 and the switch time at that row's duration. The update of the frame after each
// switch takes the next program and sets the switch time to that frame's clock plus the duration
// of the row on screen; draw switches in the first frame whose clock has reached the switch time.
// Frames come 60 a second, frame k of a soundtrack reads floor(k * 1000 / 60) whole milliseconds,
// and the sums are single-precision as in the program. So a row stays on screen one frame longer
// than its duration (its take comes a frame after its switch), and a sum that rounds up in single
// precision costs one frame more (row 53). cut_times_test recomputes this table from the program's
// own schedule.
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace audiogen {

struct Cut {
  int row;                // comes on screen
  int frame;              // frames since the soundtrack started
  std::uint32_t clockMs;  // the clock in that frame

  constexpr double seconds() const { return clockMs / 1000.0; }
};

// Rows 3 to 27 on the first soundtrack's clock; its stream gives way to the second one in the
// frame after row 27 comes on screen. Comments: the sum of the durations before the row.
inline constexpr std::array<Cut, 25> kFirstSoundtrackCuts{{
    {3, 540, 9000},      // 9.0 s
    {4, 901, 15016},     // 15.0 s
    {5, 1262, 21033},    // 21.0 s
    {6, 1623, 27050},    // 27.0 s
    {7, 1894, 31566},    // 31.5 s
    {8, 2285, 38083},    // 38.0 s
    {9, 2616, 43600},    // 43.5 s
    {10, 2857, 47616},   // 47.5 s
    {11, 3098, 51633},   // 51.5 s
    {12, 3327, 55450},   // 55.3 s
    {13, 3538, 58966},   // 58.8 s
    {14, 4619, 76983},   // 76.8 s
    {15, 4740, 79000},   // 78.8 s
    {16, 4861, 81016},   // 80.8 s
    {17, 4982, 83033},   // 82.8 s
    {18, 5223, 87050},   // 86.8 s
    {19, 5404, 90066},   // 89.8 s
    {20, 5495, 91583},   // 91.3 s
    {21, 5736, 95600},   // 95.3 s
    {22, 5857, 97616},   // 97.3 s
    {23, 5978, 99633},   // 99.3 s
    {24, 6339, 105650},  // 105.3 s
    {25, 6700, 111666},  // 111.3 s
    {26, 7631, 127183},  // 126.8 s
    {27, 8592, 143200},  // 142.8 s
}};

// Rows 28 to 53 on the second soundtrack's clock. Row 27 lasts no time, so row 28 comes on screen
// in the frame that starts the stream. Row 53 is the last: nothing follows it.
inline constexpr std::array<Cut, 26> kSecondSoundtrackCuts{{
    {28, 0, 0},          // 0.0 s
    {29, 781, 13016},    // 13.0 s
    {30, 1982, 33033},   // 33.0 s
    {31, 2373, 39550},   // 39.5 s
    {32, 2794, 46566},   // 46.5 s
    {33, 3155, 52583},   // 52.5 s
    {34, 3876, 64600},   // 64.5 s
    {35, 4597, 76616},   // 76.5 s
    {36, 4838, 80633},   // 80.5 s
    {37, 5319, 88650},   // 88.5 s
    {38, 5560, 92666},   // 92.5 s
    {39, 6281, 104683},  // 104.5 s
    {40, 6462, 107700},  // 107.5 s
    {41, 7183, 119716},  // 119.5 s
    {42, 7544, 125733},  // 125.5 s
    {43, 8085, 134750},  // 134.5 s
    {44, 8266, 137766},  // 137.5 s
    {45, 8447, 140783},  // 140.5 s
    {46, 9108, 151800},  // 151.5 s
    {47, 9289, 154816},  // 154.5 s
    {48, 9710, 161833},  // 161.5 s
    {49, 9831, 163850},  // 163.5 s
    {50, 10252, 170866}, // 170.5 s
    {51, 10733, 178883}, // 178.5 s
    {52, 11394, 189900}, // 189.5 s
    {53, 19796, 329933}, // 329.5 s
}};

// Seconds on the table's clock at which `row` comes on screen.
constexpr double cutSeconds(std::span<const Cut> cuts, int row) {
  for (const Cut& cut : cuts)
    if (cut.row == row) return cut.seconds();
  throw std::out_of_range("no cut brings this row on screen");
}

}  // namespace audiogen
