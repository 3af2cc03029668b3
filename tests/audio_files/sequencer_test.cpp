// The sequencer's placement of drums, bass, lead and transitions on the timeline.
#include <gtest/gtest.h>

#include <vector>

#include "music/score.hpp"

namespace audiogen {
namespace {

constexpr DrumGroove kFour{"X...X...X...X...", "", "....X.......X...", "", ""};

std::vector<double> startsOf(const std::vector<NoteEvent>& notes) {
  std::vector<double> starts;
  for (const auto& n : notes) starts.push_back(n.start);
  return starts;
}

// 120 bpm: a bar is 2 s, a sixteenth 0.125 s.
Song twoSectionSong() {
  Song song;
  song.bpm = 120.0;
  song.tailSeconds = 3.0;
  song.sections = {
      {.name = "a", .bars = 2, .chords = {"Am", "C"}, .drums = &kFour, .bass = BassLine::offbeat,
       .lead = "A4/16", .brightness = {0.2f, 0.6f}},
      {.name = "b", .bars = 1, .chords = {"F"}, .drums = &kFour, .pad = 0.5f, .brightness = {0.9f, 0.9f},
       .riser = false, .impact = true, .fill = true},
  };
  return song;
}

TEST(Sequencer, SectionsFollowEachOtherBarByBar) {
  const Score score = compose(twoSectionSong());
  EXPECT_DOUBLE_EQ(score.musicSeconds, 6.0);
  EXPECT_DOUBLE_EQ(score.totalSeconds, 9.0);
}

TEST(Sequencer, KickFollowsThePatternAndStopsForTheFill) {
  const Score score = compose(twoSectionSong());
  const std::vector<double> expected{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5};
  EXPECT_EQ(startsOf(score.kick), expected);
}

TEST(Sequencer, FillIsAGrowingSnareRollOverTheLastHalfBar) {
  const Score score = compose(twoSectionSong());
  ASSERT_EQ(score.snare.size(), 8u);
  for (std::size_t i = 0; i < score.snare.size(); ++i) {
    EXPECT_DOUBLE_EQ(score.snare[i].start, 5.0 + 0.125 * static_cast<double>(i));
    if (i > 0) {
      EXPECT_GT(score.snare[i].velocity, score.snare[i - 1].velocity);
    }
  }
  // The claps of the last half bar give way to the roll too.
  EXPECT_EQ(startsOf(score.clap), (std::vector<double>{0.5, 1.5, 2.5, 3.5, 4.5}));
}

TEST(Sequencer, OffbeatBassPlaysEachBarsChordRoot) {
  const Score score = compose(twoSectionSong());
  ASSERT_EQ(score.bass.size(), 8u);  // the second section has no bass
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(score.bass[i].pitch, 33);  // A1 under Am
  for (std::size_t i = 4; i < 8; ++i) EXPECT_EQ(score.bass[i].pitch, 36);  // C2 under C
  EXPECT_EQ(startsOf(score.bass), (std::vector<double>{0.25, 0.75, 1.25, 1.75, 2.25, 2.75, 3.25, 3.75}));
}

TEST(Sequencer, MelodyLoopsToFillItsSection) {
  const Score score = compose(twoSectionSong());
  EXPECT_EQ(startsOf(score.lead), (std::vector<double>{0.0, 2.0}));
  for (const auto& n : score.lead) EXPECT_EQ(n.pitch, 69);
}

TEST(Sequencer, PadHoldsTheChordAndTheImpactMarksTheSection) {
  const Score score = compose(twoSectionSong());
  ASSERT_EQ(score.pad.size(), 4u);  // F A C and the root an octave up
  for (const auto& n : score.pad) {
    EXPECT_DOUBLE_EQ(n.start, 4.0);
    EXPECT_DOUBLE_EQ(n.length, 2.0);
  }
  EXPECT_EQ(startsOf(score.impact), (std::vector<double>{4.0}));
  EXPECT_EQ(startsOf(score.crash), (std::vector<double>{4.0}));
  EXPECT_TRUE(score.riser.empty());
}

TEST(Sequencer, BrightnessRampsAcrossEachSection) {
  const Score score = compose(twoSectionSong());
  EXPECT_NEAR(score.brightness.at(0.0), 0.2f, 1e-6);
  EXPECT_NEAR(score.brightness.at(2.0), 0.4f, 1e-6);
  EXPECT_NEAR(score.brightness.at(5.0), 0.9f, 1e-6);
}

TEST(Sequencer, SoftCrashesMarkEveryEightBarPhraseOfDrums) {
  Song song;
  song.sections = {{.name = "long", .bars = 17, .chords = {"Am"}, .drums = &kFour},
                   {.name = "quiet", .bars = 9, .chords = {"Am"}}};
  const Score score = compose(song);
  EXPECT_EQ(startsOf(score.crash), (std::vector<double>{16.0, 32.0}));
  for (const auto& n : score.crash) EXPECT_LT(n.velocity, 1.0f);
}

TEST(Sequencer, RejectsMalformedPatterns) {
  constexpr DrumGroove kShort{"X...X...", "", "", "", ""};
  Song song = twoSectionSong();
  song.sections[0].drums = &kShort;
  EXPECT_THROW(compose(song), std::invalid_argument);
}

}  // namespace
}  // namespace audiogen
