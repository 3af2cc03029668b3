/*
 * Builds the power-up in a dry buffer (a sweep over the first 1.5 s, sparkle pings, and a chord at
 * 1.5 s), then adds the dry sound at full level to an empty buffer, mixes in a ping-pong echo of
 * the dry sound at 0.35 and fades the last 0.2 s.
 */
#include <array>

#include "core/random.hpp"
#include "dsp/delay.hpp"
#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/oscillator.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"
#include "music/pitch.hpp"

namespace audiogen {
namespace {

constexpr double kSweepSeconds = 1.5;

// A glide over three octaves, doubled by a square that steps up a major arpeggio.
void addSweep(AudioBuffer& out) {
  static constexpr std::array<int, 10> kArpeggio{48, 52, 55, 60, 64, 67, 72, 76, 79, 84};
  Oscillator glide, stepped, vibrato;
  StateVariableFilter filter;
  for (std::size_t i = 0; i < framesFor(kSweepSeconds); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double u = t / kSweepSeconds;
    if (i % 16 == 0) filter.set(800.0 + 7000.0 * u, 0.3);
    // 200 Hz times 2^(3u): 400 Hz a third of the way through, 1600 Hz at the end, with a 1%
    // vibrato.
    const double glideHz = 200.0 * std::pow(2.0, 3.0 * u) * (1.0 + 0.01 * vibrato.sine(9.0));
    // u × 10 picks the step, so each arpeggio note lasts 0.15 s; min keeps the index at 9 or
    // below.
    const int note = kArpeggio[std::min(kArpeggio.size() - 1, static_cast<std::size_t>(u * kArpeggio.size()))];
    const float raw = glide.saw(glideHz) * 0.5f + stepped.square(midiToHz(note)) * 0.35f;
    const float env = static_cast<float>(smoothStep(0.0, 0.1, t) * (0.5 + 0.5 * u));
    out.addPanned(i, filter.lowpass(raw) * env * 0.5f, 0.0f);
  }
}

// Glittering pings that grow denser with the sweep and linger after it.
void addSparkle(AudioBuffer& out) {
  Random random(0x9A0E);
  const double end = out.seconds() - 0.3;
  for (double t = 0.1; t < end;) {
    // The ping rate rises from 4 to 44 per second over the sweep, then decays; at t = 1.7 s it is
    // about 16.
    const double density = t < kSweepSeconds ? 4.0 + 40.0 * t / kSweepSeconds : 44.0 * std::exp(-(t - kSweepSeconds) * 5.0);
    const std::array<Mode, 1> ping{{{random.range(3000.0f, 9000.0f), random.range(0.03f, 0.09f), 1.0f}}};
    addModes(out, t, ping, random.range(0.05f, 0.12f), random.range(-0.8f, 0.8f));
    // Gaps scale with the inverse of the density, floored at 2 per second so the thinning tail
    // still steps on toward end.
    t += (0.5 + random.uniform()) / std::max(density, 2.0);
  }
}

// The charged state: a bright major chord that shimmers away.
void addArrival(AudioBuffer& out) {
  static constexpr std::array<Mode, 6> kChord{{
      {1046.5, 0.7, 1.0f}, {1049.0, 0.7, 0.7f}, {1318.5, 0.6, 0.8f},
      {1321.5, 0.6, 0.5f}, {1568.0, 0.5, 0.7f}, {2093.0, 0.4, 0.4f},
  }};
  addModes(out, kSweepSeconds, kChord, 0.12f, 0.0f);
}

}  // namespace

AudioBuffer powerUp() {
  AudioBuffer dry(2, framesFor(2.3));
  addSweep(dry);
  addSparkle(dry);
  addArrival(dry);
  AudioBuffer out(2, dry.frames());
  out.mix(dry, 1.0f);
  out.mix(pingPongEcho(dry, {0.12, 0.35f, 6000.0f}), 0.35f);
  fadeOut(out, 0.2);
  return out;
}

}  // namespace audiogen
