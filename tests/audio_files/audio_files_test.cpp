// The generated music and sound effects, decoded as the programme's sound layer would decode them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "decoded_audio.hpp"
#include "dsp/filter.hpp"
#include "music/score.hpp"
#include "music/songs/cut_times.hpp"
#include "music/songs/songs.hpp"

namespace {

const std::filesystem::path kAudioDir = TARNVALE_AUDIO_DIR;

constexpr float kClipLimit = 0.891f;    // -1 dBFS, after MP3 decoding
constexpr double kSilenceFloor = 0.01;  // -40 dBFS RMS over the whole file

struct ExpectedFile {
  const char* name;
  double minSeconds;
  double maxSeconds;
  bool stereo;
};

// Music runs at least 10 s past the part of the programme timed on it (20, 142.8 and 365.5 s), so
// the clock runs on if the pictures come late.
const ExpectedFile kFiles[] = {
    {"intro.wav", 30.0, 40.0, true},
    {"vorn-tessa.mp3", 152.8, 175.0, true},
    {"vorn-tessa-secondo2.mp3", 375.5, 400.0, true},
    {"SFX-BEEP.mp3", 0.3, 2.0, false},
    {"SFX-BLADE.mp3", 0.3, 3.0, false},
    {"SFX-SHUTTLE.mp3", 3.0, 8.5, false},
    {"SFX-LANDING.wav", 1.5, 8.5, false},
    {"SFX-ALARM2.mp3", 1.5, 8.5, false},
    {"SFX-DOOR.mp3", 0.5, 5.0, false},
    {"SFX_DOOR.mp3", 0.5, 5.0, false},
    {"SFX-CommandCenter.mp3", 5.0, 10.5, false},
    {"SFX-SPACESHIP.mp3", 5.0, 10.5, false},
    {"SFX-C64.mp3", 5.5, 8.5, false},
    {"SFX-FIRE2.mp3", 0.3, 5.0, false},
    {"SFX-PowerUP.mp3", 0.5, 5.0, false},
    {"SFX-AUTODEFENSE.mp3", 1.5, 8.5, false},
};

// Test listings name the file instead of dumping the row's bytes.
void PrintTo(const ExpectedFile& file, std::ostream* os) { *os << file.name; }

// Hyphens are dropped and other punctuation becomes '_', so "SFX-DOOR" and "SFX_DOOR" stay apart.
std::string testName(const testing::TestParamInfo<ExpectedFile>& info) {
  std::string name;
  for (const char c : std::string(info.param.name)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    else if (c != '-') name += '_';
  }
  return name;
}

class GeneratedFile : public testing::TestWithParam<ExpectedFile> {};

TEST_P(GeneratedFile, DecodesAtFullRateWithinItsLengthAudibleAndUnclipped) {
  const ExpectedFile& expected = GetParam();
  DecodedAudio audio;
  ASSERT_NO_THROW(audio = decodeAudioFile(kAudioDir / expected.name));

  EXPECT_EQ(audio.sampleRate, 44100);
  if (expected.stereo) EXPECT_EQ(audio.channels, 2);
  else EXPECT_TRUE(audio.channels == 1 || audio.channels == 2) << audio.channels;
  EXPECT_GE(audio.seconds(), expected.minSeconds);
  EXPECT_LE(audio.seconds(), expected.maxSeconds);
  EXPECT_GT(audio.rms(), kSilenceFloor);
  EXPECT_LT(audio.peak(), kClipLimit);
}

INSTANTIATE_TEST_SUITE_P(AllSixteen, GeneratedFile, testing::ValuesIn(kFiles), testName);

// The two door names differ by one character; each must hold its own sound.
TEST(GeneratedFiles, TheTwoDoorsAreDifferentSounds) {
  const DecodedAudio sliding = decodeAudioFile(kAudioDir / "SFX-DOOR.mp3");
  const DecodedAudio bulkhead = decodeAudioFile(kAudioDir / "SFX_DOOR.mp3");
  EXPECT_NE(sliding.samples, bulkhead.samples);
}

struct SoundtrackShape {
  const char* label;
  const char* name;
  double programmeSeconds;  // how much of it the programme plays
  // A busy passage and a calm one, in seconds; the calm one must be clearly quieter.
  double busyFrom, busyTo, calmFrom, calmTo;
};

const SoundtrackShape kSoundtracks[] = {
    {"first", "vorn-tessa.mp3", 142.8, 76.0, 100.0, 58.0, 76.0},
    {"second", "vorn-tessa-secondo2.mp3", 365.5, 120.0, 188.0, 200.0, 360.0},
};

void PrintTo(const SoundtrackShape& shape, std::ostream* os) { *os << shape.name; }

std::string soundtrackName(const testing::TestParamInfo<SoundtrackShape>& info) { return info.param.label; }

class Soundtrack : public testing::TestWithParam<SoundtrackShape> {
protected:
  void SetUp() override { audio_ = decodeAudioFile(kAudioDir / GetParam().name); }
  DecodedAudio audio_;
};

// A loop of one bar would keep every few seconds at the same level.
TEST_P(Soundtrack, LoudnessChangesBetweenSections) {
  std::vector<double> windows;
  for (double t = 10.0; t + 4.0 <= GetParam().programmeSeconds - 10.0; t += 4.0) windows.push_back(audio_.rms(t, t + 4.0));
  ASSERT_GT(windows.size(), 10u);
  const auto [quietest, loudest] = std::minmax_element(windows.begin(), windows.end());
  EXPECT_GT(20.0 * std::log10(*loudest / *quietest), 4.0);
}

TEST_P(Soundtrack, CalmPassageIsAtLeastThreeDecibelsBelowTheBusyOne) {
  const SoundtrackShape& shape = GetParam();
  const double busy = audio_.rms(shape.busyFrom, shape.busyTo);
  const double calm = audio_.rms(shape.calmFrom, shape.calmTo);
  EXPECT_GT(20.0 * std::log10(busy / calm), 3.0);
}

INSTANTIATE_TEST_SUITE_P(BothSoundtracks, Soundtrack, testing::ValuesIn(kSoundtracks), soundtrackName);

double decibels(double rms) { return 20.0 * std::log10(std::max(rms, 1e-9)); }

struct ScoredSoundtrack {
  const char* label;
  const char* name;
  audiogen::Song (*song)();
};

void PrintTo(const ScoredSoundtrack& soundtrack, std::ostream* os) { *os << soundtrack.name; }

const ScoredSoundtrack kScoredSoundtracks[] = {
    {"first", "vorn-tessa.mp3", audiogen::firstSoundtrack},
    {"second", "vorn-tessa-secondo2.mp3", audiogen::secondSoundtrack},
};

class HeardOnTime : public testing::TestWithParam<ScoredSoundtrack> {};

// Where the level jumps most within a quarter second of `seconds`: the 10 ms after a moment against
// the 30 ms before it. Returns the moment and the jump in decibels.
std::pair<double, double> sharpestRise(const DecodedAudio& audio, double seconds) {
  std::pair<double, double> best{seconds, -1e9};
  for (double t = seconds - 0.25; t <= seconds + 0.25; t += 0.001) {
    const double rise = decibels(audio.rms(t, t + 0.01)) - decibels(audio.rms(t - 0.03, t));
    if (rise > best.second) best = {t, rise};
  }
  return best;
}

// The score puts the impacts on cuts; the file must sound them there, encoder and decoder included.
TEST_P(HeardOnTime, EveryImpactStrikesWithinFiftyMillisecondsOfItsPlace) {
  const audiogen::Score score = audiogen::compose(GetParam().song());
  const DecodedAudio audio = decodeAudioFile(kAudioDir / GetParam().name);
  ASSERT_FALSE(score.impact.empty());
  for (const audiogen::NoteEvent& impact : score.impact) {
    const auto [heard, rise] = sharpestRise(audio, impact.start);
    EXPECT_NEAR(heard, impact.start, 0.05) << "impact at " << impact.start;
    EXPECT_GT(rise, 6.0) << "impact at " << impact.start << " is not a clear attack";
  }
}

INSTANTIATE_TEST_SUITE_P(BothSoundtracks, HeardOnTime, testing::ValuesIn(kScoredSoundtracks),
                         [](const auto& info) { return std::string(info.param.label); });

// The second soundtrack starts in the frame after row 27 comes on screen; the first must be over.
TEST(FirstSoundtrack, HasFadedOutAsRow27ComesOnScreen) {
  const DecodedAudio audio = decodeAudioFile(kAudioDir / "vorn-tessa.mp3");
  const double row26 = audiogen::cutSeconds(audiogen::kFirstSoundtrackCuts, 26);
  const double row27 = audiogen::cutSeconds(audiogen::kFirstSoundtrackCuts, 27);
  EXPECT_GT(decibels(audio.rms(row26, row26 + 4.0)), -30.0) << "the landing plays";
  EXPECT_LT(decibels(audio.rms(row27 - 0.1, row27)), -60.0);
  EXPECT_LT(decibels(audio.rms(row27, audio.seconds())), -80.0) << "the clock runs on in silence";
}

// The closing flight (row 52) carries a line high above its pads: a fair share of its energy lies
// above 2 kHz, as in the busy sections, where a dark pad alone leaves under half a percent.
TEST(SecondSoundtrack, TheClosingFlightIsBright) {
  const DecodedAudio audio = decodeAudioFile(kAudioDir / "vorn-tessa-secondo2.mp3");
  const double from = audiogen::cutSeconds(audiogen::kSecondSoundtrackCuts, 52);
  const double to = audiogen::cutSeconds(audiogen::kSecondSoundtrackCuts, 53);
  audiogen::StateVariableFilter highPass;
  highPass.set(2000.0, 0.0);
  double high = 0.0, all = 0.0;
  for (auto i = static_cast<std::size_t>(from * 44100.0); i < static_cast<std::size_t>(to * 44100.0); ++i) {
    float mono = 0.0f;
    for (int c = 0; c < audio.channels; ++c) mono += audio.samples[i * static_cast<std::size_t>(audio.channels) + static_cast<std::size_t>(c)];
    const float h = highPass.highpass(mono);
    high += h * h;
    all += mono * mono;
  }
  EXPECT_GT(high / all, 0.015);
}

}  // namespace
