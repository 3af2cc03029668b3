/*
 * Builds the landing-gear effect from three layers written into one stereo buffer: a touchdown
 * thud with strut resonances at kTouchdown, hydraulic hiss with a pump winding down, and creaks at
 * fixed times drawn from a seeded Random. landingGear adds them in that order, then mixes in a
 * reverb of the whole sum and fades the end.
 */
#include <array>

#include "core/random.hpp"
#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/noise.hpp"
#include "dsp/oscillator.hpp"
#include "dsp/reverb.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"

namespace audiogen {
namespace {

constexpr double kTouchdown = 0.15;

void addThud(AudioBuffer& out) {
  Oscillator body;
  BrownNoise dirt(0x1A4D);
  OnePole dirtFilter;
  dirtFilter.setCutoff(220.0);
  const std::size_t begin = frameAt(kTouchdown);
  for (std::size_t i = 0; i < framesFor(1.2); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The body pitch falls from 72 Hz toward 38 Hz, reaching about 50 Hz after 0.08 s.
    const double hz = 38.0 + 34.0 * std::exp(-t / 0.08);
    const float value = body.sine(hz) * static_cast<float>(decayEnvelope(t, 0.9)) +
                        dirtFilter.lowpass(dirt.next()) * static_cast<float>(decayEnvelope(t, 0.35)) * 4.0f;
    // tanh soft-clips the summed body and dirt, with a 1 ms ramp against a click at the start.
    out.addPanned(begin + i, std::tanh(1.5f * value * static_cast<float>(onsetRamp(t, 0.001))), 0.0f);
  }
  static constexpr std::array<Mode, 6> kStruts{{
      {143.0, 0.8, 1.0f}, {229.0, 0.6, 0.8f}, {387.0, 0.5, 0.6f},
      {611.0, 0.35, 0.45f}, {1012.0, 0.25, 0.3f}, {1580.0, 0.15, 0.2f},
  }};
  addModes(out, kTouchdown + 0.01, kStruts, 0.12f, -0.1f);
}

// The hydraulics bleed off: a loud hiss that narrows and darkens, and the pump winding down.
void addHiss(AudioBuffer& out) {
  const std::size_t begin = frameAt(0.5);
  for (int side = 0; side < out.channels(); ++side) {
    WhiteNoise air(0x1A55 + static_cast<std::uint64_t>(side));
    StateVariableFilter band;
    OnePole edge;
    edge.setCutoff(1800.0);
    auto ch = out.channel(side);
    // The channel is indexed directly, so the loop also stops at the buffer's end.
    for (std::size_t i = 0; i < framesFor(2.2) && begin + i < out.frames(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // The band centre glides from 6000 to 2500 Hz over 1.8 s, retuned every 16 frames.
      if (i % 16 == 0) band.set(6000.0 - 3500.0 * smoothStep(0.0, 1.8, t), 0.3);
      const double env = onsetRamp(t, 0.02) * decayEnvelope(t, 1.9);
      ch[begin + i] += band.bandpass(edge.highpass(air.next())) * static_cast<float>(env) * 0.6f;
    }
  }
  Oscillator pump, flutter;
  const std::size_t pumpBegin = frameAt(0.4);
  for (std::size_t i = 0; i < framesFor(1.6); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = 220.0 - 60.0 * smoothStep(0.0, 1.6, t);
    // The pump fades between 0.8 and 1.6 s, so it is silent when its 1.6 s loop ends.
    const float env = static_cast<float>(onsetRamp(t, 0.05) * (1.0 - smoothStep(0.8, 1.6, t)));
    out.addPanned(pumpBegin + i, pump.saw(hz) * (0.7f + 0.3f * flutter.sine(30.0)) * env * 0.04f, 0.2f);
  }
}

// Creaks and ticks as the frame takes the weight, each quieter than the last.
void addSettling(AudioBuffer& out) {
  Random random(0x5E77);
  static constexpr std::array<double, 5> kTimes{2.2, 2.85, 3.4, 4.1, 4.6};
  float level = 0.5f;
  for (double when : kTimes) {
    // Draw order (three pitches, then the pan below) fixes every creak; reordering the draws
    // changes the whole sequence.
    const std::array<Mode, 3> creak{{
        {random.range(90.0f, 140.0f), 0.22, 1.0f},
        {random.range(210.0f, 320.0f), 0.15, 0.6f},
        {random.range(900.0f, 1400.0f), 0.05, 0.4f},
    }};
    addModes(out, when, creak, level * 0.25f, random.range(-0.6f, 0.6f));
    // Creak levels run 0.5, 0.35, 0.245, 0.17, 0.12, each scaled by 0.25 when added.
    level *= 0.7f;
  }
}

}  // namespace

AudioBuffer landingGear() {
  AudioBuffer out(2, framesFor(5.5));
  addThud(out);
  addHiss(out);
  addSettling(out);
  out.mix(reverberate(out, {0.8f, 0.45f, 0.02}), 0.35f);
  fadeOut(out, 0.4);
  return out;
}

}  // namespace audiogen
