#include <array>

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/noise.hpp"
#include "dsp/oscillator.hpp"
#include "dsp/reverb.hpp"
#include "music/pitch.hpp"
#include "music/songs/songs.hpp"

namespace audiogen {

// An open fifth on A with a slowly swelling minor third and a breath of filtered wind.
AudioBuffer introDrone() {
  constexpr double kSeconds = 32.0;
  const std::size_t frames = framesFor(kSeconds);
  AudioBuffer out(2, frames);

  struct Partial {
    int note;
    float level;
    float pan;
    double swellHz;  // how fast it breathes
  };
  static constexpr std::array<Partial, 5> kPartials{{
      {45, 0.50f, 0.0f, 0.05},   // A2
      {33, 0.45f, 0.0f, 0.031},  // A1
      {52, 0.30f, -0.4f, 0.07},  // E3
      {60, 0.14f, 0.4f, 0.043},  // C4
      {64, 0.10f, -0.2f, 0.09},  // E4
  }};
  std::array<Oscillator, kPartials.size()> tones;
  std::array<Oscillator, kPartials.size()> fundamentals;
  std::array<Oscillator, kPartials.size()> beats;
  std::array<PanGains, kPartials.size()> pans;
  for (std::size_t p = 0; p < kPartials.size(); ++p) pans[p] = panGains(kPartials[p].pan);

  PinkNoise wind(0x1D7);
  StateVariableFilter windFilter;
  Oscillator windSweep;
  auto left = out.channel(0);
  auto right = out.channel(1);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    float l = 0.0f, r = 0.0f;
    for (std::size_t p = 0; p < kPartials.size(); ++p) {
      const Partial& partial = kPartials[p];
      const double hz = midiToHz(partial.note);
      // A triangle blended with its fundamental: warm, with few overtones.
      const float swell = 0.65f + 0.35f * beats[p].sine(partial.swellHz);
      const float s = (tones[p].triangle(hz) * 0.4f + fundamentals[p].sine(hz) * 0.6f) * partial.level * swell;
      l += s * pans[p].left;
      r += s * pans[p].right;
    }
    // The sweep oscillator advances once per 32 samples, so its rate is scaled up to 0.06 Hz.
    if (i % 32 == 0) windFilter.set(500.0 + 300.0 * windSweep.sine(0.06 * 32), 0.4);
    const float air = windFilter.bandpass(wind.next()) * 0.35f;
    const float env = static_cast<float>(smoothStep(0.0, 4.0, t) * (1.0 - smoothStep(kSeconds - 5.0, kSeconds, t)));
    left[i] = (l + air) * env;
    right[i] = (r + air) * env;
  }
  out.mix(reverberate(out, {0.9f, 0.4f, 0.03}), 0.8f);
  return out;
}

}  // namespace audiogen
