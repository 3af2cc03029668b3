/*
 * Renders a nine-second control-room ambience. Steady filtered noise and mains hum are added to
 * both channels. Seeded random console blips, chatter, beeps and chirps are scattered across the
 * stereo field. Both layers add into one buffer, so the reverb must run after them to carry them,
 * and the fades come last.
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

constexpr std::array<double, 7> kConsoleTones{1568.0, 1760.0, 2093.0, 2349.3, 2637.0, 3136.0, 3520.0};

void addTone(AudioBuffer& out, double start, double seconds, double fromHz, double toHz, float level, float pan) {
  Oscillator osc;
  const std::size_t begin = frameAt(start);
  for (std::size_t i = 0; i < framesFor(seconds); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Frequency moves linearly from fromHz to toHz across the tone, so equal ends give a steady
    // pitch.
    const double hz = fromHz + (toHz - fromHz) * t / seconds;
    // Each tone has a 3 ms onset and fades out over its last 40 %.
    const double env = onsetRamp(t, 0.003) * (1.0 - smoothStep(seconds * 0.6, seconds, t));
    out.addPanned(begin + i, osc.sine(hz) * static_cast<float>(env) * level, pan);
  }
}

void addRoomTone(AudioBuffer& out) {
  for (int side = 0; side < 2; ++side) {
    // Each side gets its own seeds, so the two channels' noise is uncorrelated.
    PinkNoise air(0xCC01 + static_cast<std::uint64_t>(side));
    WhiteNoise vent(0xCC11 + static_cast<std::uint64_t>(side));
    StateVariableFilter airFilter, ventFilter;
    airFilter.set(350.0, 0.1);
    ventFilter.set(1100.0, 0.2);
    Oscillator hum, humOctave;
    auto ch = out.channel(side);
    for (std::size_t i = 0; i < out.frames(); ++i) {
      ch[i] += airFilter.lowpass(air.next()) * 0.35f + ventFilter.bandpass(vent.next()) * 0.03f +
               hum.sine(50.0) * 0.02f + humOctave.sine(100.0) * 0.012f;
    }
  }
}

// Consoles talk at random moments: single blips, bursts of data chatter, double beeps and chirps.
void addConsoles(AudioBuffer& out, double seconds) {
  // The fixed seed makes the scattering identical on every run.
  Random random(0xCC64);
  double t = 0.2;
  // No event starts within 0.4 s of the end.
  while (t < seconds - 0.4) {
    const float pan = random.range(-0.7f, 0.7f);
    const float level = random.range(0.12f, 0.3f);
    switch (random.below(4)) {
      case 0: {
        const double hz = kConsoleTones[static_cast<std::size_t>(random.below(static_cast<int>(kConsoleTones.size())))];
        addTone(out, t, random.range(0.04f, 0.09f), hz, hz, level, pan);
        break;
      }
      case 1: {
        const int count = 4 + random.below(6);
        for (int k = 0; k < count; ++k) {
          const double hz = kConsoleTones[static_cast<std::size_t>(random.below(static_cast<int>(kConsoleTones.size())))];
          addTone(out, t + k * 0.035, 0.028, hz, hz, level * 0.7f, pan);
        }
        // The burst's length is added before the usual gap, so the next event follows it. For
        // example, six blips advance t by 0.21 s.
        t += count * 0.035;
        break;
      }
      case 2:
        addTone(out, t, 0.07, 1046.5, 1046.5, level, pan);
        // The second beep starts 0.11 s after the first, and each lasts 0.07 s, which leaves a
        // 0.04 s gap.
        addTone(out, t + 0.11, 0.07, 1046.5, 1046.5, level, pan);
        break;
      default: addTone(out, t, 0.06, 1200.0, 2400.0, level * 0.8f, pan); break;
    }
    t += random.range(0.18f, 0.65f);
  }
}

}  // namespace

AudioBuffer commandCenter() {
  constexpr double kSeconds = 9.0;
  AudioBuffer out(2, framesFor(kSeconds));
  addRoomTone(out);
  addConsoles(out, kSeconds);
  out.mix(reverberate(out, {0.7f, 0.5f, 0.008}), 0.35f);
  fadeIn(out, 0.3);
  fadeOut(out, 0.5);
  return out;
}

}  // namespace audiogen
