// The sequencer's placement of sections, drums, bass, melodies and transitions on the timeline,
// and the mix's fade at the song's end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "music/mixdown.hpp"
#include "music/score.hpp"

namespace audiogen {
namespace {

// The first pattern puts a kick on every beat and the third gives claps on steps 4 and 12, as the
// kick and clap tests below expect.
constexpr DrumGroove kFour{"X...X...X...X...", "", "....X.......X...", "", ""};
constexpr double kStep = 0.125;  // a sixteenth at 120 bpm

// Start times in the order the score holds them, for exact comparison against lists such as those
// from steps.
std::vector<double> startsOf(const std::vector<NoteEvent>& notes) {
  std::vector<double> starts;
  for (const auto& n : notes) starts.push_back(n.start);
  return starts;
}

// Turns sixteenth indices into seconds: index 12 becomes 1.5 at the default 0.125 s.
std::vector<double> steps(std::initializer_list<int> indices, double step = kStep) {
  std::vector<double> times;
  for (int i : indices) times.push_back(i * step);
  return times;
}

// 120 bpm: a bar is 2 s, a sixteenth 0.125 s.
Song twoSectionSong() {
  // Section a fills 0–4 s with two bars, one chord each. b is one bar from 4 s to the 6 s end,
  // with a fill and an impact but no riser, and the 3 s tail makes 9 s.
  Song song;
  song.bpm = 120.0;
  song.end = 6.0;
  song.tailSeconds = 3.0;
  song.sections = {
      {.name = "a", .at = 0.0, .bars = 2, .chords = {"Am", "C"}, .drums = &kFour, .bass = BassLine::offbeat,
       .lead = {.phrases = "A4/16"}, .brightness = {0.2f, 0.6f}},
      {.name = "b", .at = 4.0, .bars = 1, .chords = {"F"}, .drums = &kFour, .pad = 0.5f, .brightness = {0.9f, 0.9f},
       .riser = false, .impact = true, .fill = true},
  };
  return song;
}

TEST(Sequencer, SectionsLastUntilTheNextStartsAndTheSongUntilItsEnd) {
  const Score score = compose(twoSectionSong());
  ASSERT_EQ(score.sections.size(), 2u);
  EXPECT_DOUBLE_EQ(score.sections[0].start, 0.0);
  EXPECT_DOUBLE_EQ(score.sections[0].end, 4.0);
  EXPECT_DOUBLE_EQ(score.sections[1].start, 4.0);
  EXPECT_DOUBLE_EQ(score.sections[1].end, 6.0);
  // musicSeconds stops at song.end; the tail adds only to totalSeconds.
  EXPECT_DOUBLE_EQ(score.musicSeconds, 6.0);
  EXPECT_DOUBLE_EQ(score.totalSeconds, 9.0);
}

TEST(Sequencer, BarsShareTheSpanToTheNextSectionEvenly) {
  Song song = twoSectionSong();
  song.sections[1].at = 4.1;  // two bars in 4.1 s: about 117 bpm
  song.end = 6.1;
  const Score score = compose(song);
  // Thirty-two sixteenths share 4.1 s, so every step stretches by the same factor, as does the
  // tempo, 120 × 4/4.1 ≈ 117.07 bpm.
  const double step = 4.1 / 32;
  EXPECT_NEAR(score.sections[0].bpm, 120.0 * 4.0 / 4.1, 1e-9);
  const std::vector<double> kicks = startsOf(score.kick);
  // Eight kicks fall in section a, then 4.1 and 4.6 s in b before its fill takes the last half
  // bar.
  ASSERT_EQ(kicks.size(), 10u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(kicks[i], 4.0 * step * static_cast<double>(i), 1e-9);
  EXPECT_NEAR(kicks[8], 4.1, 1e-9) << "the next section starts on time";
}

struct OddBarCase {
  const char* name;
  int lastBarBeats;
  std::vector<double> kicks;
};

void PrintTo(const OddBarCase& c, std::ostream* os) { *os << c.name; }

class OddLastBar : public testing::TestWithParam<OddBarCase> {};

TEST_P(OddLastBar, KeepsTheStepAndPlaysTheGrooveFromItsStart) {
  Song song;
  song.sections = {{.name = "odd", .at = 0.0, .bars = 2, .lastBarBeats = GetParam().lastBarBeats,
                    .chords = {"Am"}, .drums = &kFour}};
  // One full bar plus the odd one at 120 bpm, so the tempo need not bend: for three beats, (16 +
  // 12) × 0.125 = 3.5 s.
  song.end = (16 + 4 * GetParam().lastBarBeats) * kStep;
  const Score score = compose(song);
  EXPECT_NEAR(score.sections[0].bpm, 120.0, 1e-9);
  EXPECT_EQ(startsOf(score.kick), GetParam().kicks);
}

// With five beats the last bar runs 20 steps, and its step 16 falls back to the groove's first
// step, adding a kick at 32.
INSTANTIATE_TEST_SUITE_P(
    Lengths, OddLastBar,
    testing::Values(OddBarCase{"twoBeats", 2, steps({0, 4, 8, 12, 16, 20})},
                    OddBarCase{"threeBeats", 3, steps({0, 4, 8, 12, 16, 20, 24})},
                    OddBarCase{"fiveBeats", 5, steps({0, 4, 8, 12, 16, 20, 24, 28, 32})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sequencer, KickFollowsThePatternAndStopsForTheFill) {
  const Score score = compose(twoSectionSong());
  // Kicks run through 4.5 s; the roll over 5.0–6.0 s replaces those at 5.0 and 5.5.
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
  EXPECT_FLOAT_EQ(score.snare.back().velocity, 1.0f);
  // The claps of the last half bar give way to the roll too.
  EXPECT_EQ(startsOf(score.clap), (std::vector<double>{0.5, 1.5, 2.5, 3.5, 4.5}));
}

TEST(Sequencer, FillRunsIntoAShortLastBar) {
  Song song;
  song.sections = {{.name = "short end", .at = 0.0, .bars = 2, .lastBarBeats = 1, .chords = {"Am"}, .drums = &kFour,
                    .fill = true}};
  song.end = 20 * kStep;
  const Score score = compose(song);
  // Two bars with a one-beat last bar end at step 20. The fill's eight steps, counted back from
  // there, start at 12 inside the full bar and take its kicks at 12 and 16.
  EXPECT_EQ(startsOf(score.snare), steps({12, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(startsOf(score.kick), steps({0, 4, 8}));
}

TEST(Sequencer, OffbeatBassPlaysEachBarsChordRoot) {
  const Score score = compose(twoSectionSong());
  ASSERT_EQ(score.bass.size(), 8u);  // the second section has no bass
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(score.bass[i].pitch, 33);  // A1 under Am
  for (std::size_t i = 4; i < 8; ++i) EXPECT_EQ(score.bass[i].pitch, 36);  // C2 under C
  // Each bar sounds its root on the four offbeats, 0.25 s after each beat.
  EXPECT_EQ(startsOf(score.bass), (std::vector<double>{0.25, 0.75, 1.25, 1.75, 2.25, 2.75, 3.25, 3.75}));
}

TEST(Sequencer, HeldBassAndPadLastTheWholeChordIncludingAnOddLastBar) {
  Song song;
  // Chords change every two bars, so Am takes bars 1–2 and F only the two-beat bar 3, from 4.0 to
  // 5.0 s.
  song.sections = {{.name = "held", .at = 0.0, .bars = 3, .lastBarBeats = 2, .chords = {"Am", "F"},
                    .barsPerChord = 2, .bass = BassLine::held, .pad = 0.5f}};
  song.end = 40 * kStep;
  const Score score = compose(song);
  ASSERT_EQ(score.bass.size(), 2u);
  EXPECT_DOUBLE_EQ(score.bass[1].start, 4.0);
  EXPECT_DOUBLE_EQ(score.bass[1].length, 7 * kStep);  // the half bar of F, less a step
  // Unlike the bass, the pad runs to the very end of its chord.
  for (const auto& n : score.pad) EXPECT_DOUBLE_EQ(n.start + n.length, n.start == 0.0 ? 4.0 : 5.0);
}

struct LineCase {
  const char* name;
  std::string_view phrases;
  std::string_view cadence;
  int bars;
  int lastBarBeats;
  std::vector<double> starts;
  std::vector<int> pitches;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class MelodyLine : public testing::TestWithParam<LineCase> {};

TEST_P(MelodyLine, PlaysWholePhrasesThenRestsThenTheCadenceWithinItsSection) {
  const LineCase& c = GetParam();
  // The section's length in seconds. A second section starts there, so any note sounding past it
  // is caught.
  const double end = ((c.bars - 1) * 16 + 4 * c.lastBarBeats) * kStep;
  Song song;
  song.sections = {{.name = "line", .at = 0.0, .bars = c.bars, .lastBarBeats = c.lastBarBeats, .chords = {"Am"},
                    .lead = {.phrases = c.phrases, .cadence = c.cadence, .transpose = 12}},
                   {.name = "after", .at = end, .chords = {"Am"}}};
  song.end = end + 8.0;
  const Score score = compose(song);
  EXPECT_EQ(startsOf(score.lead), c.starts);
  std::vector<int> pitches;
  for (const auto& n : score.lead) {
    pitches.push_back(n.pitch - 12);
    EXPECT_LE(n.start + n.length, end) << "sounds past its section";
  }
  EXPECT_EQ(pitches, c.pitches);
}

// Phrases repeat whole from step 0, and one that would overrun is not begun; the cadence ends at
// the section's end. A4/4 B4/8 (12 steps) in 32 leaves 24–32 at rest, since a third copy would
// reach 36. With C5/4 at 28, B4/8 at 24 would overlap it and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, MelodyLine,
    testing::Values(
        LineCase{"onePhraseRepeatsWhole", "A4/16", "", 2, 4, steps({0, 16}), {69, 69}},
        LineCase{"aPhraseThatNoLongerFitsLeavesARest", "A4/4 B4/8", "", 2, 4, steps({0, 4, 12, 16}), {69, 71, 69, 71}},
        LineCase{"phrasesInTurnThenTheCadence", "A4/8 ; B4/8", "C5/4", 2, 4, steps({0, 8, 16, 28}), {69, 71, 69, 72}},
        LineCase{"restsInsideAPhraseStayRests", "A4/4 r/4", "E5/8", 2, 4, steps({0, 8, 16, 24}), {69, 69, 69, 76}},
        LineCase{"aShortLastBarMovesTheCadenceIn", "A4/8", "E5/4", 2, 3, steps({0, 8, 16, 24}), {69, 69, 69, 76}},
        LineCase{"onlyACadence", "", "A4/4 E5/12", 1, 4, steps({0, 4}), {69, 76}},
        LineCase{"nothing", "", "", 2, 4, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sequencer, BellsFollowTheirOwnLine) {
  Song song = twoSectionSong();
  // E6/8 sounds at 0 and 1 s, then the cadence A6/16 (93) takes the second bar from 2 s. The level
  // scales the default 0.8 velocity to 0.4.
  song.sections[0].bells = {.phrases = "E6/8", .cadence = "A6/16", .level = 0.5f};
  const Score score = compose(song);
  EXPECT_EQ(startsOf(score.bells), (std::vector<double>{0.0, 1.0, 2.0}));
  EXPECT_EQ(score.bells.back().pitch, 93);
  EXPECT_FLOAT_EQ(score.bells.front().velocity, 0.8f * 0.5f);
}

TEST(Sequencer, PadHoldsTheChordAndTheImpactMarksTheSection) {
  const Score score = compose(twoSectionSong());
  // Pad notes span all of section b, from 4.0 to 6.0 s, and the impact brings a crash at its
  // start.
  ASSERT_EQ(score.pad.size(), 4u);  // F A C and the root an octave up
  for (const auto& n : score.pad) {
    EXPECT_DOUBLE_EQ(n.start, 4.0);
    EXPECT_DOUBLE_EQ(n.length, 2.0);
  }
  EXPECT_EQ(startsOf(score.impact), (std::vector<double>{4.0}));
  EXPECT_EQ(startsOf(score.crash), (std::vector<double>{4.0}));
  EXPECT_TRUE(score.riser.empty());
}

TEST(Sequencer, ASectionCanOpenWithASoftCrashAlone) {
  Song song = twoSectionSong();
  song.sections[1].impact = false;
  song.sections[1].crash = true;
  const Score score = compose(song);
  EXPECT_TRUE(score.impact.empty());
  ASSERT_EQ(startsOf(score.crash), (std::vector<double>{4.0}));
  // Without an impact the crash plays below full velocity.
  EXPECT_LT(score.crash[0].velocity, 1.0f);
}

TEST(Sequencer, TheRiserEndsWhereItsSectionEnds) {
  Song song = twoSectionSong();
  song.sections[0].at = 0.0;
  song.sections[0].bars = 3;
  song.sections[0].riser = true;
  // Three bars are placed over 6.1 s instead of 6 s. The riser covers the last two stretched bars,
  // 2 × 6.1/3 ≈ 4.067 s, and ends as section b begins.
  song.sections[1].at = 6.1;
  song.end = 8.1;
  const Score score = compose(song);
  ASSERT_EQ(score.riser.size(), 1u);
  EXPECT_NEAR(score.riser[0].start + score.riser[0].length, 6.1, 1e-9);
  EXPECT_NEAR(score.riser[0].length, 6.1 * 2.0 / 3.0, 1e-9);
}

TEST(Sequencer, BrightnessRampsAcrossEachSection) {
  const Score score = compose(twoSectionSong());
  EXPECT_NEAR(score.brightness.at(0.0), 0.2f, 1e-6);
  // Linear from 0.2 to 0.6 over section a's 4 s, so 2 s is halfway; section b holds 0.9.
  EXPECT_NEAR(score.brightness.at(2.0), 0.4f, 1e-6);
  EXPECT_NEAR(score.brightness.at(5.0), 0.9f, 1e-6);
}

TEST(Sequencer, SoftCrashesMarkEveryEightBarPhraseOfDrums) {
  Song song;
  // Seventeen bars at 2 s fill 0–34 s, and crashes fall at bars 9 and 17, not on the first. The
  // quiet section reaches 50 s, eight bars in, yet gets none because it has no drums.
  song.sections = {{.name = "long", .at = 0.0, .bars = 17, .chords = {"Am"}, .drums = &kFour},
                   {.name = "quiet", .at = 34.0, .bars = 9, .chords = {"Am"}}};
  song.end = 52.0;
  const Score score = compose(song);
  EXPECT_EQ(startsOf(score.crash), (std::vector<double>{16.0, 32.0}));
  for (const auto& n : score.crash) EXPECT_LT(n.velocity, 1.0f);
}

// spoil breaks one rule of an otherwise composable song.
struct RefusalCase {
  const char* name;
  std::function<void(Song&)> spoil;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, ComposingThrows) {
  Song song = twoSectionSong();
  GetParam().spoil(song);
  EXPECT_THROW(compose(song), std::invalid_argument);
}

// Half the length of kFour's sixteen steps; this groove is refused below.
constexpr DrumGroove kShort{"X...X...", "", "", "", ""};

// The one-bar section b holds 16 steps, so a 20-step cadence cannot fit. An end of 3 s falls
// before b starts at 4 s.
INSTANTIATE_TEST_SUITE_P(
    Songs, Refusal,
    testing::Values(
        RefusalCase{"noSections", [](Song& s) { s.sections.clear(); }},
        RefusalCase{"aFirstSectionAfterZero", [](Song& s) { s.sections[0].at = 0.5; }},
        RefusalCase{"sectionsOutOfOrder", [](Song& s) { s.sections[1].at = 0.0; }},
        RefusalCase{"anEndBeforeTheLastSection", [](Song& s) { s.end = 3.0; }},
        // Two bars in 4.2 s would be 114 bpm, 5 % slow; in 3.8 s 126 bpm.
        RefusalCase{"aTempoTooSlow", [](Song& s) { s.sections[1].at = 4.2; }},
        RefusalCase{"aTempoTooFast", [](Song& s) { s.sections[1].at = 3.8; }},
        RefusalCase{"aLastBarOfNoBeats", [](Song& s) { s.sections[0].lastBarBeats = 0; }},
        RefusalCase{"aLastBarOfEightBeats", [](Song& s) { s.sections[0].lastBarBeats = 8; }},
        RefusalCase{"noBars", [](Song& s) { s.sections[0].bars = 0; }},
        RefusalCase{"noChords", [](Song& s) { s.sections[1].chords.clear(); }},
        RefusalCase{"chordsOfNoBars", [](Song& s) { s.sections[0].barsPerChord = 0; }},
        RefusalCase{"aCadenceLongerThanItsSection", [](Song& s) { s.sections[1].lead.cadence = "A4/20"; }},
        RefusalCase{"aMalformedPhrase", [](Song& s) { s.sections[0].bells.phrases = "A4/4 ; B4"; }},
        RefusalCase{"aDrumPatternOfEightSteps", [](Song& s) { s.sections[0].drums = &kShort; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mixdown, TheFadeIsCompleteAtTheEndAndTheTailIsSilent) {
  Song song;
  song.sections = {{.name = "held", .at = 0.0, .bars = 2, .chords = {"Am"}, .bass = BassLine::held, .pad = 0.8f}};
  song.end = 4.0;
  // The fade takes 3–4 s and the tail adds 1.5 s, for 5.5 s of frames in all.
  song.fadeOutSeconds = 1.0;
  song.tailSeconds = 1.5;
  const AudioBuffer mix = renderSong(song);
  ASSERT_EQ(mix.frames(), framesFor(5.5));
  // Root mean square of both channels together between two times.
  auto rms = [&](double from, double to) {
    double sum = 0.0;
    for (int c = 0; c < 2; ++c)
      for (std::size_t i = framesFor(from); i < framesFor(to); ++i) sum += mix.channel(c)[i] * mix.channel(c)[i];
    return std::sqrt(sum / (2.0 * static_cast<double>(framesFor(to) - framesFor(from))));
  };
  EXPECT_GT(rms(2.0, 3.0), 0.01) << "the held chord before the fade";
  EXPECT_LT(rms(3.9, 4.0), rms(2.0, 3.0) * 0.05) << "nearly faded out";
  // Every sample after the end must be exactly zero, not merely quiet.
  for (int c = 0; c < 2; ++c)
    for (std::size_t i = framesFor(4.0); i < mix.frames(); ++i) ASSERT_EQ(mix.channel(c)[i], 0.0f) << i;
}

}  // namespace
}  // namespace audiogen
