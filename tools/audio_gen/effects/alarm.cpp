#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/oscillator.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"

namespace audiogen {

// Two horn tones, high then low, four times: a saw and a square pushed through a horn formant
// and a little saturation.
AudioBuffer alarmKlaxon() {
  constexpr int kCycles = 4;
  constexpr double kToneSeconds = 0.45;
  constexpr double kTones[2] = {784.0, 587.3};  // G5, D5
  AudioBuffer out(1, framesFor(kCycles * 2 * kToneSeconds + 0.15));
  Oscillator saw, square;
  StateVariableFilter formant, body;
  formant.set(1450.0, 0.55);
  body.set(3200.0, 0.1);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const int tone = static_cast<int>(t / kToneSeconds);
    const double local = t - tone * kToneSeconds;
    const bool sounding = tone < kCycles * 2;
    const double hz = kTones[tone % 2] * (1.0 - 0.03 * std::exp(-local / 0.02));  // the horn bends up into pitch
    const double env = sounding ? onsetRamp(local, 0.008) * (1.0 - smoothStep(kToneSeconds - 0.03, kToneSeconds, local)) : 0.0;
    const float raw = saw.saw(hz) * 0.6f + square.square(hz * 1.002) * 0.4f;
    const float horn = formant.bandpass(raw) * 1.4f + body.lowpass(raw) * 0.35f;
    out.channel(0)[i] = std::tanh(2.2f * horn) * static_cast<float>(env) * 0.7f;
  }
  return out;
}

}  // namespace audiogen
