#include <array>

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/noise.hpp"
#include "dsp/reverb.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"

namespace audiogen {

AudioBuffer bladeSwish() {
  constexpr double kSeconds = 1.6;
  constexpr double kPeak = 0.34;  // the blade passes closest here
  AudioBuffer out(2, framesFor(kSeconds));

  // Air: band-passed noise whose centre and level swell as the blade passes, left to right.
  WhiteNoise noise(0xB1AD);
  StateVariableFilter band;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double width = t < kPeak ? 0.11 : 0.2;  // quick approach, slower departure
    const double closeness = std::exp(-((t - kPeak) / width) * ((t - kPeak) / width));
    if (i % 16 == 0) band.set(450.0 * std::pow(2.0, 3.2 * closeness), 0.55);
    const float pan = static_cast<float>(std::clamp((t - kPeak) * 4.0, -0.85, 0.85));
    out.addPanned(i, band.bandpass(noise.next()) * static_cast<float>(closeness) * 0.9f, pan);
  }

  // Steel: inharmonic partials in detuned pairs, so the ring shimmers as it fades.
  static constexpr std::array<Mode, 10> kSteel{{
      {2210.0, 0.9, 1.0f},   {2213.5, 0.9, 0.8f},  {3150.0, 0.7, 0.7f},  {3154.0, 0.7, 0.55f},
      {4470.0, 0.5, 0.5f},   {4476.0, 0.5, 0.4f},  {5930.0, 0.35, 0.35f}, {7320.0, 0.25, 0.25f},
      {1487.0, 0.6, 0.3f},   {8810.0, 0.15, 0.2f},
  }};
  addModes(out, kPeak - 0.02, kSteel, 0.07f, 0.35f);

  // A short scrape where the edge bites.
  WhiteNoise grit(0x5C4A);
  StateVariableFilter high;
  high.set(3500.0, 0.2);
  for (std::size_t i = 0; i < framesFor(0.06); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out.addPanned(frameAt(kPeak - 0.03) + i, high.highpass(grit.next()) * static_cast<float>(decayEnvelope(t, 0.06)) * 0.35f, 0.2f);
  }

  out.mix(reverberate(out, {0.78f, 0.3f, 0.01}), 0.5f);
  fadeOut(out, 0.1);
  return out;
}

}  // namespace audiogen
