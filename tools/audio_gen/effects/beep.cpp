#include "dsp/envelope.hpp"
#include "dsp/oscillator.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"

namespace audiogen {
namespace {

// A pure sine blip with a touch of its octave and a quick upward chirp into pitch.
void addBlip(AudioBuffer& out, double start, double seconds, double hz, float level) {
  Oscillator fundamental, octave;
  const std::size_t begin = frameAt(start);
  const std::size_t length = framesFor(seconds);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double chirp = 1.0 - 0.06 * std::exp(-t / 0.006);
    const double env = onsetRamp(t, 0.003) * (1.0 - smoothStep(seconds * 0.55, seconds, t));
    const float s = fundamental.sine(hz * chirp) * 0.8f + octave.sine(2.0 * hz * chirp) * 0.2f;
    out.addPanned(begin + i, s * static_cast<float>(env) * level, 0.0f);
  }
}

}  // namespace

AudioBuffer uiBeep() {
  AudioBuffer dry(1, framesFor(0.5));
  addBlip(dry, 0.0, 0.07, 1318.5, 0.8f);   // E6
  addBlip(dry, 0.085, 0.16, 1975.5, 0.9f); // B6
  // A faint slap-back off a console's glass to one side; the beep itself stays centred.
  AudioBuffer out(2, dry.frames());
  out.mix(dry, 1.0f);
  const auto source = dry.channel(0);
  for (std::size_t i = 0; i < source.size(); ++i) out.addPanned(frameAt(0.11) + i, source[i] * 0.25f, 0.5f);
  fadeOut(out, 0.02);
  return out;
}

}  // namespace audiogen
