/*
 * Builds two door sounds from shared layers: a pneumatic hiss of band-passed noise, filtered noise
 * and oscillators for the moving panel, and resonant modes for impacts. Each sound is written
 * additively into one stereo buffer at fixed start times, so later layers overlap earlier ones.
 * The reverb is applied last so that it carries every layer, and a short fade ends each sound.
 */
#include <array>

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/noise.hpp"
#include "dsp/oscillator.hpp"
#include "dsp/reverb.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"

namespace audiogen {
namespace {

// Band-passed air whose centre falls from `fromHz` to `toHz`: a pneumatic release.
void addHiss(AudioBuffer& out, double start, double seconds, double fromHz, double toHz, float level,
             std::uint64_t seed) {
  const std::size_t begin = frameAt(start);
  for (int side = 0; side < out.channels(); ++side) {
    // Seed plus side gives each channel a different noise stream, which makes the hiss wide.
    WhiteNoise air(seed + static_cast<std::uint64_t>(side));
    StateVariableFilter band;
    auto ch = out.channel(side);
    // Writes go straight into the channel span, so this bound stops a hiss that starts near the
    // end from running past the buffer.
    for (std::size_t i = 0; i < framesFor(seconds) && begin + i < out.frames(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // The centre is recomputed only every 16 samples and eases from fromHz to toHz along
      // smoothStep.
      if (i % 16 == 0) band.set(fromHz + (toHz - fromHz) * smoothStep(0.0, seconds, t), 0.35);
      const double env = onsetRamp(t, 0.008) * decayEnvelope(t, seconds);
      ch[begin + i] += band.bandpass(air.next()) * static_cast<float>(env) * level;
    }
  }
}

}  // namespace

// A hiss of air, the panel gliding across with a light motor tone, a soft stop.
AudioBuffer slidingDoor() {
  AudioBuffer out(2, framesFor(1.5));
  addHiss(out, 0.0, 0.55, 4200.0, 1800.0, 0.8f, 0xD00A);

  WhiteNoise track(0xD00B);
  StateVariableFilter trackFilter;
  trackFilter.set(650.0, 0.3);
  Oscillator motor;
  const double slideStart = 0.05, slideSeconds = 0.75;
  for (std::size_t i = 0; i < framesFor(slideSeconds); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = smoothStep(0.0, 0.12, t) * (1.0 - smoothStep(slideSeconds - 0.1, slideSeconds, t));
    // The motor pitch rises from 95 Hz to 110 Hz over the 0.75 s slide.
    const float value = trackFilter.lowpass(track.next()) * 0.5f + motor.triangle(95.0 + 20.0 * t) * 0.15f;
    // Pan sweeps from -0.5 to 0.5 as t goes from 0 to 0.75 s, so the panel crosses from left to
    // right.
    const float pan = static_cast<float>(-0.5 + t / slideSeconds);
    out.addPanned(frameAt(slideStart) + i, value * static_cast<float>(env), pan);
  }

  static constexpr std::array<Mode, 3> kStop{{{110.0, 0.25, 1.0f}, {182.0, 0.15, 0.6f}, {264.0, 0.1, 0.4f}}};
  // The stop lands 0.01 s after the slide ends, at 0.81 s, and the settling hiss follows 0.01 s
  // later.
  addModes(out, slideStart + slideSeconds + 0.01, kStop, 0.35f, 0.5f);
  addHiss(out, slideStart + slideSeconds + 0.02, 0.4, 2500.0, 1500.0, 0.2f, 0xD00C);
  out.mix(reverberate(out, {0.75f, 0.4f, 0.01}), 0.3f);
  fadeOut(out, 0.1);
  return out;
}

// The latch lets go, a motor grinds the slab along its track, and it lands with a heavy clunk.
AudioBuffer bulkheadDoor() {
  AudioBuffer out(2, framesFor(3.0));
  static constexpr std::array<Mode, 3> kLatch{{{1820.0, 0.05, 1.0f}, {2630.0, 0.04, 0.7f}, {3910.0, 0.03, 0.5f}}};
  addModes(out, 0.05, kLatch, 0.3f, 0.1f);

  Oscillator motor, motorHigh;
  WhiteNoise scrape(0xB0D1), roughness(0xB0D2);
  StateVariableFilter motorFilter, scrapeFilter;
  OnePole roughFilter;
  motorFilter.set(520.0, 0.3);
  scrapeFilter.set(820.0, 0.6);
  roughFilter.setCutoff(18.0);
  const double grindStart = 0.2, grindSeconds = 1.85;
  for (std::size_t i = 0; i < framesFor(grindSeconds); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = smoothStep(0.0, 0.25, t) * (1.0 - smoothStep(grindSeconds - 0.15, grindSeconds, t));
    // An 18 Hz low-pass turns the noise into a slow random wobble that scales the scrape around
    // 0.7.
    const float rough = 0.7f + 3.0f * roughFilter.lowpass(roughness.next());
    const double hz = 48.0 + 6.0 * smoothStep(0.0, 0.4, t);
    // The second saw sits slightly above the octave, so the two beat against each other.
    const float grind = motorFilter.lowpass(motor.saw(hz) + 0.4f * motorHigh.saw(hz * 2.01)) * 0.5f;
    const float scraping = scrapeFilter.bandpass(scrape.next()) * 0.6f * rough;
    out.addPanned(frameAt(grindStart) + i, (grind + scraping) * static_cast<float>(env), 0.0f);
  }

  const double clunk = grindStart + grindSeconds;
  Oscillator boom;
  for (std::size_t i = 0; i < framesFor(1.0); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Pitch starts at 58 Hz and falls toward 40 Hz with a 0.05 s time constant.
    const double hz = 40.0 + 18.0 * std::exp(-t / 0.05);
    const float value = boom.sine(hz) * static_cast<float>(decayEnvelope(t, 0.75) * onsetRamp(t, 0.001));
    out.addPanned(frameAt(clunk) + i, std::tanh(1.4f * value), 0.0f);
  }
  static constexpr std::array<Mode, 6> kSlab{{
      {96.0, 0.9, 1.0f}, {171.0, 0.7, 0.8f}, {263.0, 0.55, 0.6f},
      {402.0, 0.4, 0.45f}, {588.0, 0.3, 0.3f}, {870.0, 0.2, 0.2f},
  }};
  addModes(out, clunk, kSlab, 0.3f, 0.0f);
  // Reuses the opening latch modes 0.16 s after the clunk, slightly to the left.
  addModes(out, clunk + 0.16, kLatch, 0.25f, -0.2f);
  out.mix(reverberate(out, {0.84f, 0.35f, 0.015}), 0.4f);
  fadeOut(out, 0.2);
  return out;
}

}  // namespace audiogen
