// The two soundtracks against the cut table: their sections, impacts, crashes and risers fall on
// the cuts, and their tempo gives way only a little to put them there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <span>
#include <string>

#include "music/score.hpp"
#include "music/songs/cut_times.hpp"
#include "music/songs/songs.hpp"

namespace audiogen {
namespace {

struct Soundtrack {
  const char* name;
  Song (*song)();
  std::span<const Cut> cuts;
};

void PrintTo(const Soundtrack& soundtrack, std::ostream* os) { *os << soundtrack.name; }

const Soundtrack kSoundtracks[] = {
    {"first", firstSoundtrack, kFirstSoundtrackCuts},
    {"second", secondSoundtrack, kSecondSoundtrackCuts},
};

class SongOnTheCuts : public testing::TestWithParam<Soundtrack> {
protected:
  void SetUp() override { score_ = compose(GetParam().song()); }

  // The row that comes on screen at `seconds`, or 0 if none does (within a microsecond).
  int rowAt(double seconds) const {
    for (const Cut& cut : GetParam().cuts)
      if (std::abs(cut.seconds() - seconds) < 1e-6) return cut.row;
    return 0;
  }

  Score score_;
};

TEST_P(SongOnTheCuts, EverySectionAfterTheFirstStartsAsARowComesOnScreen) {
  ASSERT_FALSE(score_.sections.empty());
  EXPECT_EQ(score_.sections.front().start, 0.0) << "with the soundtrack";
  for (std::size_t i = 1; i < score_.sections.size(); ++i)
    EXPECT_NE(rowAt(score_.sections[i].start), 0) << score_.sections[i].name << " at " << score_.sections[i].start;
}

TEST_P(SongOnTheCuts, ImpactsStrikeAndRisersStopOnCuts) {
  for (const NoteEvent& impact : score_.impact) EXPECT_NE(rowAt(impact.start), 0) << "impact at " << impact.start;
  for (const NoteEvent& riser : score_.riser)
    EXPECT_NE(rowAt(riser.start + riser.length), 0) << "riser ending at " << riser.start + riser.length;
}

// A crash within 50 ms of a cut goes with it; a little further off it looks like a missed cut; far
// from any it is only drumming.
TEST_P(SongOnTheCuts, NoCrashNearlyMissesACut) {
  for (const NoteEvent& crash : score_.crash) {
    double nearest = 1e9;
    for (const Cut& cut : GetParam().cuts) nearest = std::min(nearest, std::abs(cut.seconds() - crash.start));
    EXPECT_TRUE(nearest < 0.05 || nearest > 0.25) << "crash at " << crash.start << ", " << nearest << " s off a cut";
  }
}

TEST_P(SongOnTheCuts, EverySectionKeepsWithinOneAndAHalfPercentOfTheSongsTempo) {
  const double bpm = GetParam().song().bpm;
  for (const SectionSpan& section : score_.sections)
    EXPECT_NEAR(section.bpm / bpm, 1.0, 0.015) << section.name << " at " << section.bpm << " bpm";
}

INSTANTIATE_TEST_SUITE_P(BothSoundtracks, SongOnTheCuts, testing::ValuesIn(kSoundtracks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace audiogen
