// The generated music and sound effects, decoded as the programme's sound layer would decode them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "decoded_audio.hpp"
#include "file_test_name.hpp"
#include "dsp/true_peak.hpp"

namespace {

const std::filesystem::path kAudioDir = TARNVALE_AUDIO_DIR;

constexpr float kClipLimit = 0.891f;    // -1 dBTP, after MP3 decoding
constexpr double kSilenceFloor = 0.01;  // -40 dBFS RMS over the whole file
constexpr double kDcLimit = 0.005;      // a larger offset thumps when a file starts or stops

struct ExpectedFile {
  const char* name;
  double minSeconds;
  double maxSeconds;
  bool stereo;
};

// Music runs at least 10 s past the part of the programme timed on it (20, 142.8 and 365.5 s).
const ExpectedFile kFiles[] = {
    {"intro.wav", 30.0, 40.0, true},
    {"vorn-tessa.mp3", 152.8, 175.0, true},
    {"vorn-tessa-secondo2.mp3", 375.5, 400.0, true},
    // The effects too: a mono file plays on both speakers and is heard 3 dB louder than it
    // measures, so they are written in stereo for their loudness to read as it is heard.
    {"SFX-BEEP.mp3", 0.3, 2.0, true},
    {"SFX-BLADE.mp3", 0.3, 3.0, true},
    {"SFX-SHUTTLE.mp3", 3.0, 8.5, true},
    {"SFX-LANDING.wav", 1.5, 8.5, true},
    {"SFX-ALARM2.mp3", 1.5, 8.5, true},
    {"SFX-DOOR.mp3", 0.5, 5.0, true},
    {"SFX_DOOR.mp3", 0.5, 5.0, true},
    {"SFX-CommandCenter.mp3", 5.0, 10.5, true},
    {"SFX-SPACESHIP.mp3", 5.0, 10.5, true},
    {"SFX-C64.mp3", 5.5, 10.5, true},
    {"SFX-FIRE2.mp3", 0.3, 5.0, true},
    {"SFX-PowerUP.mp3", 0.5, 5.0, true},
    {"SFX-AUTODEFENSE.mp3", 1.5, 8.5, true},
};

// Test listings name the file instead of dumping the row's bytes.
void PrintTo(const ExpectedFile& file, std::ostream* os) { *os << file.name; }

std::string testName(const testing::TestParamInfo<ExpectedFile>& info) { return fileTestName(info.param.name); }

class GeneratedFile : public testing::TestWithParam<ExpectedFile> {};

// Unclipped as a player's output stage rebuilds the waveform: the true peak, between samples too.
TEST_P(GeneratedFile, DecodesAtFullRateWithinItsLengthAudibleCentredAndUnclipped) {
  const ExpectedFile& expected = GetParam();
  DecodedAudio audio;
  ASSERT_NO_THROW(audio = decodeAudioFile(kAudioDir / expected.name));

  EXPECT_EQ(audio.sampleRate, 44100);
  if (expected.stereo) EXPECT_EQ(audio.channels, 2);
  else EXPECT_TRUE(audio.channels == 1 || audio.channels == 2) << audio.channels;
  EXPECT_GE(audio.seconds(), expected.minSeconds);
  EXPECT_LE(audio.seconds(), expected.maxSeconds);
  EXPECT_GT(audio.rms(), kSilenceFloor);
  for (int c = 0; c < audio.channels; ++c) EXPECT_LT(std::abs(audio.mean(c)), kDcLimit) << "channel " << c;
  ASSERT_EQ(audio.sampleRate, audiogen::kSampleRate);
  EXPECT_LT(audiogen::truePeak(audio.buffer()), kClipLimit);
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

}  // namespace
