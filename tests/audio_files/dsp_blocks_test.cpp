// The generator's synthesis blocks: oscillators, filters, envelopes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/high_pass.hpp"
#include "dsp/oscillator.hpp"

namespace audiogen {
namespace {

// Amplitude of the component at `hz`, by correlation over the whole signal.
double amplitudeAt(const std::vector<float>& x, double hz) {
  // Correlates the signal with a cosine and a sine at `hz`, a single-frequency Fourier sum, so
  // other components cancel when the signal holds whole cycles of them, as the one-second renders
  // here do at whole-hertz tones.
  double re = 0.0, im = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double a = kTwoPi * hz * static_cast<double>(i) / kSampleRate;
    re += x[i] * std::cos(a);
    im -= x[i] * std::sin(a);
  }
  // Scaling by 2 / N turns the correlation into an amplitude: a 0.5 sine over whole cycles sums to
  // 0.25 N in magnitude, and 2 × 0.25 N / N gives back 0.5.
  return 2.0 * std::sqrt(re * re + im * im) / static_cast<double>(x.size());
}

// Calls `next` once per frame in order, so a generator that keeps phase or filter state advances
// sample by sample.
std::vector<float> render(std::size_t frames, const std::function<float()>& next) {
  std::vector<float> x(frames);
  for (float& s : x) s = next();
  return x;
}

struct AliasCase {
  const char* name;
  std::function<float(Oscillator&, double)> wave;
};

class BandLimitedOscillator : public testing::TestWithParam<AliasCase> {};

// A 5 kHz tone's 7th harmonic (35 kHz) folds back to 9.1 kHz; a naive wave puts it about 17 dB
// under the fundamental.
TEST_P(BandLimitedOscillator, FoldedHarmonicsStayThirtyDecibelsDown) {
  Oscillator osc;
  // One second of samples, each drawn from the same oscillator so its phase carries from call to
  // call.
  const auto x = render(kSampleRate, [&] { return GetParam().wave(osc, 5000.0); });
  const double fundamental = amplitudeAt(x, 5000.0);
  const double folded = amplitudeAt(x, 9100.0);
  // -30 dB means the folded component is under 10^-1.5, about 3.2 %, of the fundamental's
  // amplitude.
  EXPECT_LT(20.0 * std::log10(folded / fundamental), -30.0);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, BandLimitedOscillator,
    testing::Values(AliasCase{"saw", [](Oscillator& o, double hz) { return o.saw(hz); }},
                    AliasCase{"square", [](Oscillator& o, double hz) { return o.square(hz); }}),
    [](const auto& info) { return std::string(info.param.name); });

class PulseWidth : public testing::TestWithParam<double> {};

// High for `width` of each cycle and low for the rest, so the mean is 2 * width - 1.
TEST_P(PulseWidth, MeanFollowsTheDutyCycle) {
  Oscillator osc;
  const auto x = render(kSampleRate, [&] { return osc.pulse(220.5, GetParam()); });
  double mean = 0.0;
  for (float s : x) mean += s;
  mean /= static_cast<double>(x.size());
  // Width 0.25 gives 0.25 × 1 + 0.75 × -1 = -0.5; the 0.01 tolerance covers the half cycle left
  // over by 220.5 Hz in one second.
  EXPECT_NEAR(mean, 2.0 * GetParam() - 1.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Widths, PulseWidth, testing::Values(0.125, 0.25, 0.5, 0.75));

enum class Response { low, band, high };

struct FilterCase {
  const char* name;
  Response response;
  double resonance;
  double toneHz;
  double minGain;
  double maxGain;
};

class StateVariableResponse : public testing::TestWithParam<FilterCase> {};

TEST_P(StateVariableResponse, PassesAndStopsAroundAOneKilohertzCutoff) {
  const FilterCase& c = GetParam();
  StateVariableFilter filter;
  // The cutoff is fixed at 1 kHz, so the 100 Hz and 10 kHz tones sit a decade below and above it.
  filter.set(1000.0, c.resonance);
  Oscillator tone;
  const auto x = render(kSampleRate, [&] {
    // The filter yields low, band and high outputs together; the case picks one.
    const auto out = filter.process(tone.sine(c.toneHz));
    return c.response == Response::low ? out.low : c.response == Response::band ? out.band : out.high;
  });
  // The first tenth of a second is dropped so the filter's start-up transient stays out of the
  // measured gain.
  const double gain = amplitudeAt(std::vector<float>(x.begin() + kSampleRate / 10, x.end()), c.toneHz);
  EXPECT_GE(gain, c.minGain);
  EXPECT_LE(gain, c.maxGain);
}

INSTANTIATE_TEST_SUITE_P(
    Responses, StateVariableResponse,
    testing::Values(FilterCase{"lowPassesLow", Response::low, 0.0, 100.0, 0.95, 1.01},
                    FilterCase{"lowStopsHigh", Response::low, 0.0, 10000.0, 0.0, 0.02},
                    FilterCase{"highPassesHigh", Response::high, 0.0, 10000.0, 0.95, 1.01},
                    FilterCase{"highStopsLow", Response::high, 0.0, 100.0, 0.0, 0.02},
                    FilterCase{"bandPeaksAtCutoff", Response::band, 0.5, 1000.0, 0.95, 1.05},
                    FilterCase{"bandStopsFarAbove", Response::band, 0.5, 12000.0, 0.0, 0.1}),
    [](const auto& info) { return std::string(info.param.name); });

struct HighPassCase {
  const char* name;
  double toneHz;
  double minGain;
  double maxGain;
};

class HighPassResponse : public testing::TestWithParam<HighPassCase> {};

// Fourth order: 24 dB per octave under a 28 Hz cut-off, flat a few octaves above it.
TEST_P(HighPassResponse, StopsRumbleAndPassesTheAudibleBand) {
  const HighPassCase& c = GetParam();
  AudioBuffer audio(1, framesFor(4.0));
  Oscillator tone;
  for (float& s : audio.channel(0)) s = tone.sine(c.toneHz);
  highPass(audio, 28.0);
  const auto ch = audio.channel(0);
  // Skipping the first second lets the 28 Hz filter settle; the remaining three seconds hold whole
  // cycles of every tone here, even 7 Hz.
  const double gain = amplitudeAt(std::vector<float>(ch.begin() + kSampleRate, ch.end()), c.toneHz);
  EXPECT_GE(gain, c.minGain);
  EXPECT_LE(gain, c.maxGain);
}

// At 24 dB per octave, 14 Hz (one octave under) comes out near 0.063 and 7 Hz (two octaves) near
// 0.004; 0.707 at the cut-off is the half-power point.
INSTANTIATE_TEST_SUITE_P(
    Tones, HighPassResponse,
    testing::Values(HighPassCase{"stopsInfrasound", 7.0, 0.0, 0.006}, HighPassCase{"stopsBelowTwenty", 14.0, 0.04, 0.08},
                    HighPassCase{"halfPowerAtCutoff", 28.0, 0.68, 0.73}, HighPassCase{"passesBass", 100.0, 0.99, 1.01},
                    HighPassCase{"passesMidrange", 1000.0, 0.995, 1.005}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HighPass, SettlesAConstantOffsetToZero) {
  // A constant is zero frequency, which a high-pass removes entirely once its start-up has died
  // away.
  AudioBuffer audio(2, framesFor(2.0));
  for (int c = 0; c < 2; ++c)
    for (float& s : audio.channel(c)) s = 0.25f;
  highPass(audio, 28.0);
  for (int c = 0; c < 2; ++c)
    for (std::size_t i = framesFor(0.5); i < audio.frames(); ++i) ASSERT_LT(std::abs(audio.channel(c)[i]), 1e-4f) << i;
}

TEST(Adsr, RisesDecaysToSustainAndReleasesToSilence) {
  // The assertions read these as a 0.1 s attack, a 0.2 s decay, a sustain level of 0.6 and a 0.3 s
  // release, with the gate held for 2 s.
  const Adsr env{0.1, 0.2, 0.6, 0.3};
  const double gate = 2.0;
  EXPECT_EQ(env.level(-0.01, gate), 0.0);
  EXPECT_NEAR(env.level(0.05, gate), 0.5, 1e-9);
  EXPECT_NEAR(env.level(0.1, gate), 1.0, 1e-9);
  EXPECT_NEAR(env.level(1.5, gate), 0.6, 1e-3);
  EXPECT_NEAR(env.level(gate + 0.3, gate), 0.0, 1e-12);
  EXPECT_EQ(env.level(gate + 0.31, gate), 0.0);
  // Length is the gate plus the release: 2.0 + 0.3.
  EXPECT_DOUBLE_EQ(env.length(gate), 2.3);
}

// A jump at note-off would click.
TEST(Adsr, ReleaseStartsWhereTheHeldLevelWas) {
  const Adsr env{0.01, 0.5, 0.4, 0.5};
  // Gates fall in the attack (0.005 s), in the decay (0.1 s and 0.3 s) and in the sustain (2.0 s),
  // so release must pick up from each phase.
  for (double gate : {0.005, 0.1, 0.3, 2.0}) {
    EXPECT_NEAR(env.level(gate - 1e-6, gate), env.level(gate + 1e-6, gate), 1e-4) << "gate " << gate;
  }
}

}  // namespace
}  // namespace audiogen
