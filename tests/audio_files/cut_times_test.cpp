// The cut table beside the songs, against the program's own schedule played frame by frame with
// the program's clock and take rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "effects/ClockState.h"
#include "effects/Schedule.h"
#include "music/songs/cut_times.hpp"

namespace audiogen {
namespace {

constexpr int kFramesPerSecond = 60;

float durationOf(int row) { return kSchedule[static_cast<std::size_t>(row - 1)].duration; }

// One soundtrack from the frame its cue starts it, `startRow` on screen and the switch time at that
// row's duration, until `lastRow` has come on screen. Each frame runs update's take (in the frame
// after a switch: the clock plus the duration of the row on screen) and then draw's switch test.
std::vector<Cut> playSoundtrack(int startRow, int lastRow) {
  std::vector<Cut> cuts;
  int row = startRow;
  double switchTime = static_cast<double>(0.0f + durationOf(row));
  bool waiting = true;
  for (int frame = 0; row < lastRow; ++frame) {
    const auto clockMs = static_cast<std::uint32_t>(frame * 1000 / kFramesPerSecond);
    const float now = clockSeconds(clockMs);
    if (!waiting) {
      switchTime = static_cast<double>(now + durationOf(row));
      waiting = true;
    }
    if (static_cast<double>(now) >= switchTime) {
      ++row;
      waiting = false;
      cuts.push_back({row, frame, clockMs});
    }
  }
  return cuts;
}

struct Soundtrack {
  const char* name;
  std::span<const Cut> table;
  int startRow;  // its cue starts it while this row is on screen
  int lastRow;   // the last row that comes on screen on its clock
};

void PrintTo(const Soundtrack& soundtrack, std::ostream* os) { *os << soundtrack.name; }

// Each soundtrack's rows form one group of the schedule; the first row of a group starts it.
const Soundtrack kSoundtracks[] = {
    {"first", kFirstSoundtrackCuts, kGroupEndRows[0] + 1, kGroupEndRows[1] + 1},
    {"second", kSecondSoundtrackCuts, kGroupEndRows[1] + 1, kScheduledRows},
};

class CutTable : public testing::TestWithParam<Soundtrack> {};

TEST_P(CutTable, IsWhatTheProgramMakesOfItsSchedule) {
  const std::vector<Cut> played = playSoundtrack(GetParam().startRow, GetParam().lastRow);
  const std::span<const Cut> table = GetParam().table;
  ASSERT_EQ(table.size(), played.size());
  for (std::size_t i = 0; i < played.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << played[i].row);
    EXPECT_EQ(table[i].row, played[i].row);
    EXPECT_EQ(table[i].frame, played[i].frame);
    EXPECT_EQ(table[i].clockMs, played[i].clockMs);
  }
}

INSTANTIATE_TEST_SUITE_P(BothSoundtracks, CutTable, testing::ValuesIn(kSoundtracks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CutTable, LooksUpEveryRowItHoldsAndNoOther) {
  for (const Cut& cut : kFirstSoundtrackCuts)
    EXPECT_EQ(cutSeconds(kFirstSoundtrackCuts, cut.row), cut.clockMs / 1000.0);
  // Row 2 is on screen as the first soundtrack starts; row 28 belongs to the second.
  EXPECT_THROW(cutSeconds(kFirstSoundtrackCuts, 2), std::out_of_range);
  EXPECT_THROW(cutSeconds(kFirstSoundtrackCuts, 28), std::out_of_range);
}

}  // namespace
}  // namespace audiogen
