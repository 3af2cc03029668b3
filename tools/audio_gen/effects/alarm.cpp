#include <cmath>

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/oscillator.hpp"
#include "dsp/reverb.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"

namespace audiogen {

// A two-tone klaxon, high then low, four times without a gap: a saw and a square pushed through
// a horn formant and hard saturation. The tones sit in the 1-3 kHz band the ear is keenest in,
// so the alarm cuts through the music even at the low volumes its cues play it at.
AudioBuffer alarmKlaxon() {
  constexpr int kCycles = 4;
  constexpr double kToneSeconds = 0.5;
  constexpr double kTones[2] = {1568.0, 1174.7};  // G6, D6
  constexpr double kSounding = kCycles * 2 * kToneSeconds;
  AudioBuffer dry(1, framesFor(kSounding));
  Oscillator saw, square;
  StateVariableFilter formant, body, top;
  formant.set(1500.0, 0.45);
  body.set(2600.0, 0.1);
  top.set(4500.0, 0.0);
  for (std::size_t i = 0; i < dry.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const int tone = static_cast<int>(t / kToneSeconds);
    const double local = t - tone * kToneSeconds;
    // The horn bends up into each pitch; the level dips for a moment where the tones change.
    const double hz = kTones[tone % 2] * (1.0 - 0.04 * std::exp(-local / 0.015));
    const double change = 1.0 - 0.35 * (1.0 - smoothStep(0.0, 0.03, local));
    const float raw = saw.saw(hz) * 0.6f + square.square(hz * 1.002) * 0.4f;
    const float horn = formant.bandpass(raw) * 1.6f + body.lowpass(raw) * 0.4f;
    dry.channel(0)[i] = top.lowpass(std::tanh(4.0f * horn)) * static_cast<float>(change);
  }
  fadeIn(dry, 0.006);
  fadeOut(dry, 0.03);

  // A hard corridor answers it; the dry horn stays centred.
  AudioBuffer out(2, framesFor(kSounding + 0.5));
  out.mix(dry, 1.0f);
  out.mix(reverberate(out, {0.72f, 0.35f, 0.012}), 0.25f);
  fadeOut(out, 0.2);
  return out;
}

}  // namespace audiogen
