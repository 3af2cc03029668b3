// Loudness measurement, the peak limiter and mastering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "assets/cue_levels.hpp"
#include "assets/mastering.hpp"
#include "core/decibels.hpp"
#include "core/random.hpp"
#include "dsp/limiter.hpp"
#include "dsp/loudness.hpp"
#include "dsp/true_peak.hpp"

namespace audiogen {
namespace {

AudioBuffer sine(int channels, double seconds, double hz, float amplitude, double silentTail = 0.0,
                 double phaseDegrees = 0.0) {
  AudioBuffer out(channels, framesFor(seconds + silentTail));
  const double phase = phaseDegrees * kPi / 180.0;
  for (int c = 0; c < channels; ++c) {
    auto ch = out.channel(c);
    for (std::size_t i = 0; i < framesFor(seconds); ++i)
      ch[i] = amplitude * static_cast<float>(std::sin(kTwoPi * hz * static_cast<double>(i) / kSampleRate + phase));
  }
  return out;
}

struct LoudnessCase {
  const char* name;
  std::function<AudioBuffer()> make;
  double lufs;
  double tolerance;
};

class IntegratedLoudness : public testing::TestWithParam<LoudnessCase> {};

TEST_P(IntegratedLoudness, MatchesTheReferenceReading) {
  EXPECT_NEAR(integratedLoudness(GetParam().make()), GetParam().lufs, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, IntegratedLoudness,
    testing::Values(
        // The standard's calibration: a full-scale 997 Hz sine in one channel reads -3.01 LUFS.
        LoudnessCase{"fullScaleMono", [] { return sine(1, 5.0, 997.0, 1.0f); }, -3.01, 0.05},
        LoudnessCase{"stereoAtMinus20", [] { return sine(2, 5.0, 997.0, 0.1f); }, -20.0, 0.05},
        // Silence after the tone falls under the absolute gate; ungated it would read -23.
        LoudnessCase{"gatedSilence", [] { return sine(2, 5.0, 997.0, 0.1f, 5.0); }, -20.0, 0.3},
        LoudnessCase{"silence", [] { return AudioBuffer(2, framesFor(3.0)); }, -70.0, 1e-9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Limiter, HoldsTheCeilingAndLeavesDistantAudioAlone) {
  AudioBuffer audio = sine(2, 3.0, 440.0, 0.3f);
  const std::size_t burst = framesFor(1.0);
  for (int c = 0; c < 2; ++c)
    for (std::size_t i = burst; i < burst + framesFor(0.05); ++i) audio.channel(c)[i] *= 6.0f;
  const AudioBuffer original = audio;

  limitPeaks(audio, {.ceiling = 0.5f});
  EXPECT_LE(audio.peak(), 0.5f);
  for (std::size_t i = 0; i < framesFor(0.5); ++i) ASSERT_EQ(audio.channel(0)[i], original.channel(0)[i]) << i;
  // About 0.28 of the burst's 1.8 is allowed through at its middle.
  const std::size_t middle = burst + framesFor(0.025);
  float burstPeak = 0.0f;
  for (std::size_t i = middle; i < middle + 200; ++i) burstPeak = std::max(burstPeak, std::abs(audio.channel(0)[i]));
  EXPECT_NEAR(burstPeak, 0.5f, 0.02f);
  // Recovered well after the burst.
  const std::size_t later = framesFor(2.5);
  for (std::size_t i = later; i < later + 1000; ++i)
    ASSERT_NEAR(audio.channel(1)[i], original.channel(1)[i], 0.003f) << i;
}

struct TruePeakCase {
  const char* name;
  double hz;
  double phaseDegrees;
  float samplePeak;  // what the samples alone show, for a tone of amplitude 1
};

class TruePeak : public testing::TestWithParam<TruePeakCase> {};

// A steady tone's rebuilt waveform peaks at its amplitude wherever its samples happen to fall.
TEST_P(TruePeak, ReadsTheToneAmplitudeBetweenSamples) {
  const TruePeakCase& c = GetParam();
  AudioBuffer tone = sine(2, 1.0, c.hz, 0.8f, 0.0, c.phaseDegrees);
  // Faded in and out: a tone that starts or stops at full swing overshoots at its ends.
  const std::size_t fade = framesFor(0.02);
  for (int ch = 0; ch < 2; ++ch)
    for (std::size_t i = 0; i < fade; ++i) {
      const auto gain = static_cast<float>(i) / static_cast<float>(fade);
      tone.channel(ch)[i] *= gain;
      tone.channel(ch)[tone.frames() - 1 - i] *= gain;
    }
  EXPECT_NEAR(tone.peak(), 0.8f * c.samplePeak, 0.01f);
  EXPECT_NEAR(gainToDb(truePeak(tone)), gainToDb(0.8f), 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Tones, TruePeak,
    testing::Values(TruePeakCase{"lowOnTheSamples", 1000.0, 0.0, 1.0f},
                    // Samples at 45, 135, 225 and 315 degrees: all 3 dB under the crests.
                    TruePeakCase{"quarterRateBetweenSamples", kSampleRate / 4.0, 45.0, 0.7071f},
                    // Samples at 0, 120 and 240 degrees: 1.25 dB under.
                    TruePeakCase{"thirdRateBetweenSamples", kSampleRate / 3.0, 0.0, 0.8660f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Limiter, HoldsTheTruePeakWhereTheSamplesLookSafe) {
  // Samples reach 0.64 only; the waveform between them reaches 0.9.
  AudioBuffer audio = sine(2, 2.0, kSampleRate / 4.0, 0.9f, 0.0, 45.0);
  ASSERT_LT(audio.peak(), 0.7f);
  limitPeaks(audio, {.ceiling = 0.7f});
  EXPECT_LE(truePeak(audio), 0.7f * 1.01f);
  EXPECT_GT(truePeak(audio), 0.7f * 0.97f);
}

struct DcCase {
  const char* name;
  float left;
  float right;
  float reading;  // the mean furthest from zero, with its sign
};

class DcOffset : public testing::TestWithParam<DcCase> {};

TEST_P(DcOffset, ReportsTheChannelFurthestOffCentre) {
  AudioBuffer audio = sine(2, 2.0, 440.0, 0.5f);
  for (std::size_t i = 0; i < audio.frames(); ++i) {
    audio.channel(0)[i] += GetParam().left;
    audio.channel(1)[i] += GetParam().right;
  }
  EXPECT_NEAR(measureLevels(audio).dcOffset, GetParam().reading, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, DcOffset,
                         testing::Values(DcCase{"centred", 0.0f, 0.0f, 0.0f}, DcCase{"leftHigh", 0.02f, -0.01f, 0.02f},
                                         DcCase{"rightLow", 0.01f, -0.03f, -0.03f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CueCase {
  const char* name;
  std::vector<float> volumes;
};

class CueTarget : public testing::TestWithParam<CueCase> {};

// Heard at each of its volumes the effect stays inside the window, with as much room under the
// quietest cue as over the loudest.
TEST_P(CueTarget, EveryVolumeLandsInsideTheWindowWithEvenRoom) {
  const double music = -15.3;
  const double file = cueTargetLufs(music, GetParam().volumes);
  const auto [quietest, loudest] = std::minmax_element(GetParam().volumes.begin(), GetParam().volumes.end());
  for (float volume : GetParam().volumes) {
    const double heard = loudnessAtVolume(file, volume) - music;
    EXPECT_GE(heard, kCueFloorLu) << volume;
    EXPECT_LE(heard, kCueCeilingLu) << volume;
  }
  const double roomUnder = loudnessAtVolume(file, *quietest) - music - kCueFloorLu;
  const double roomOver = kCueCeilingLu - (loudnessAtVolume(file, *loudest) - music);
  EXPECT_NEAR(roomUnder, roomOver, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Volumes, CueTarget,
                         testing::Values(CueCase{"full", {1.0f}}, CueCase{"half", {0.5f}}, CueCase{"faint", {0.1f}},
                                         CueCase{"twoLevels", {0.2f, 0.1f}}, CueCase{"threeLevels", {0.3f, 0.8f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CueTarget, RefusesVolumesNoFileLevelSuits) {
  const std::vector<std::vector<float>> refused{{}, {0.5f, 0.0f}, {-0.5f}, {0.1f, 0.8f}};
  for (const auto& volumes : refused)
    EXPECT_THROW(cueTargetLufs(-15.0, volumes), std::invalid_argument) << volumes.size() << " volumes";
}

struct MasteringCase {
  const char* name;
  std::function<AudioBuffer()> make;
  bool reachesTarget;
};

class MasteringLevels : public testing::TestWithParam<MasteringCase> {};

TEST_P(MasteringLevels, ReachesTheTargetUnlessThatWouldSquashPeaks) {
  AudioBuffer audio = GetParam().make();
  const Mastering mastering{.targetLufs = -16.0f, .maxLimitingDb = 4.0f};
  master(audio, mastering);
  const Levels levels = measureLevels(audio);
  EXPECT_LE(gainToDb(truePeak(audio)), kCeilingDb + 0.05f);
  if (GetParam().reachesTarget) EXPECT_NEAR(levels.lufs, -16.0, 0.3);
  else EXPECT_LT(levels.lufs, -17.0);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, MasteringLevels,
    testing::Values(MasteringCase{"quietTone", [] { return sine(2, 4.0, 440.0, 0.01f); }, true},
                    MasteringCase{"loudTone", [] { return sine(1, 4.0, 440.0, 0.99f); }, true},
                    // Sparse clicks: reaching -16 LUFS would need far more than 4 dB of limiting.
                    MasteringCase{"sparseClicks",
                                  [] {
                                    AudioBuffer a(1, framesFor(4.0));
                                    Random random(3);
                                    for (std::size_t i = 0; i < a.frames(); i += kSampleRate / 4)
                                      for (std::size_t k = 0; k < 40; ++k) a.channel(0)[i + k] = random.bipolar();
                                    return a;
                                  },
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// An effect with an offset and a sub-audible wobble comes out centred, its tone untouched.
TEST(Mastering, HighPassTakesOutOffsetAndRumbleFirst) {
  AudioBuffer audio = sine(1, 4.0, 440.0, 0.2f);
  for (std::size_t i = 0; i < audio.frames(); ++i)
    audio.channel(0)[i] += 0.1f + 0.3f * static_cast<float>(std::sin(kTwoPi * 8.0 * static_cast<double>(i) / kSampleRate));
  master(audio, {.targetLufs = -20.0f, .maxLimitingDb = 0.0f, .highPassHz = 28.0f});
  const Levels levels = measureLevels(audio);
  EXPECT_LT(std::abs(levels.dcOffset), 0.002f);
  EXPECT_NEAR(levels.lufs, -20.0, 0.3);
  // Once the filter has settled only the tone is left: a 440 Hz sine reads -20 LUFS at 0.153.
  const auto settled = audio.channel(0).subspan(framesFor(1.0));
  const float peak = std::abs(*std::max_element(settled.begin(), settled.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
  EXPECT_NEAR(peak, 0.153f, 0.006f);
}

}  // namespace
}  // namespace audiogen
