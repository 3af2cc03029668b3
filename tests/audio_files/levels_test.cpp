// Loudness measurement, the peak limiter and mastering.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "assets/mastering.hpp"
#include "core/decibels.hpp"
#include "core/random.hpp"
#include "dsp/limiter.hpp"
#include "dsp/loudness.hpp"

namespace audiogen {
namespace {

AudioBuffer sine(int channels, double seconds, double hz, float amplitude, double silentTail = 0.0) {
  AudioBuffer out(channels, framesFor(seconds + silentTail));
  for (int c = 0; c < channels; ++c) {
    auto ch = out.channel(c);
    for (std::size_t i = 0; i < framesFor(seconds); ++i)
      ch[i] = amplitude * static_cast<float>(std::sin(kTwoPi * hz * static_cast<double>(i) / kSampleRate));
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

struct MasteringCase {
  const char* name;
  std::function<AudioBuffer()> make;
  bool reachesTarget;
};

class MasteringLevels : public testing::TestWithParam<MasteringCase> {};

TEST_P(MasteringLevels, ReachesTheTargetUnlessThatWouldSquashPeaks) {
  AudioBuffer audio = GetParam().make();
  const Mastering mastering{.targetLufs = -16.0f, .maxLimitingDb = 4.0f};
  const Levels levels = master(audio, mastering);
  EXPECT_LE(audio.peak(), dbToGain(kCeilingDb) * 1.0001f);
  EXPECT_NEAR(levels.lufs, integratedLoudness(audio), 1e-6);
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

}  // namespace
}  // namespace audiogen
