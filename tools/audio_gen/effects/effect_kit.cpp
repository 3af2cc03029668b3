/*
 * Shared pieces for the effects: addModes sums one decaying sine per Mode into a buffer from a
 * start time, and fade multiplies the first or last frames of every channel by a raised-cosine
 * ramp, reached through fadeIn and fadeOut.
 */
#include "effects/effect_kit.hpp"

#include <algorithm>
#include <cmath>

#include "dsp/envelope.hpp"
#include "dsp/oscillator.hpp"

namespace audiogen {

void addModes(AudioBuffer& out, double start, std::span<const Mode> modes, float gain, float pan) {
  const std::size_t begin = frameAt(start);
  for (const Mode& mode : modes) {
    Oscillator osc;
    // Each mode sounds for 1.1 times its decay with a fresh oscillator, so a 0.5 s mode writes
    // 0.55 s of frames.
    const std::size_t length = framesFor(mode.decaySeconds * 1.1);
    for (std::size_t i = 0; i < length; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double env = decayEnvelope(t, mode.decaySeconds) * onsetRamp(t, 0.0005);
      out.addPanned(begin + i, osc.sine(mode.hz) * static_cast<float>(env) * mode.level * gain, pan);
    }
  }
}

namespace {

void fade(AudioBuffer& audio, double seconds, bool atStart) {
  const std::size_t frames = audio.frames();
  const std::size_t length = std::min(frames, framesFor(seconds));
  for (int c = 0; c < audio.channels(); ++c) {
    auto ch = audio.channel(c);
    for (std::size_t i = 0; i < length; ++i) {
      // Gain is 0 at i = 0 and 0.5 at the midpoint; a fade-out indexes from the end, so the last
      // frame is silenced, and min above keeps a long fade inside the buffer.
      const float gain = static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(length)));
      ch[atStart ? i : frames - 1 - i] *= gain;
    }
  }
}

}  // namespace

void fadeIn(AudioBuffer& audio, double seconds) { fade(audio, seconds, true); }
void fadeOut(AudioBuffer& audio, double seconds) { fade(audio, seconds, false); }

}  // namespace audiogen
