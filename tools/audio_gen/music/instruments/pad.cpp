/*
 * Renders one pad note as three detuned saws, each with its own stereo gains, summed per side and
 * filtered by one low-pass per side whose cutoff follows brightness squared and a slow sine. A
 * generator seeded from the note supplies the oscillators' constructor arguments and the sine's
 * rate and phase, so notes differ but every render repeats. Draws are taken in a fixed order, and
 * reordering them changes every note.
 */
#include <array>

#include "core/random.hpp"
#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/oscillator.hpp"
#include "music/instruments/tonal.hpp"
#include "music/pitch.hpp"

namespace audiogen {

// Three detuned saws spread across the stereo field, one slow-breathing low-pass per side.
void playPad(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem) {
  const Adsr amp{0.9, 1.5, 0.8, 1.8};
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(amp.length(note.length));
  const double hz = midiToHz(note.pitch);
  static constexpr std::array<double, 3> kDetuneCents{-9.0, 0.0, 8.0};
  static constexpr std::array<float, 3> kSpread{-0.45f, 0.0f, 0.45f};

  Random random(noteSeed(note, 11));
  std::array<Oscillator, 3> voices{Oscillator(random.uniform()), Oscillator(random.uniform()),
                                   Oscillator(random.uniform())};
  std::array<double, 3> voiceHz{};
  std::array<PanGains, 3> pans{};
  for (std::size_t v = 0; v < voices.size(); ++v) {
    // -9 cents is a ratio of 2^(-9/1200), about 0.9948.
    voiceHz[v] = hz * std::pow(2.0, kDetuneCents[v] / 1200.0);
    // A pan of 0.8 plus 0.45 clamps to 1.
    pans[v] = panGains(std::clamp(note.pan + kSpread[v], -1.0f, 1.0f));
  }
  const double lfoRate = 0.13 + 0.05 * random.uniform();
  const double lfoPhase = random.uniform();
  StateVariableFilter left, right;
  auto outLeft = stem.channel(0);
  auto outRight = stem.channel(stem.channels() - 1);
  // Indexes the channel arrays directly, so the loop itself stops at the buffer's end.
  for (std::size_t i = 0; i < length && begin + i < stem.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % kControlInterval == 0) {
      const double b = brightness.at(note.start + t);
      // breathe swings between 0.7 and 1.0, so at brightness 0.5 the cutoff moves between about
      // 889 and 1270 Hz.
      const double breathe = 0.85 + 0.15 * std::sin(kTwoPi * (lfoRate * t + lfoPhase));
      const double cutoff = (220.0 + 4200.0 * b * b) * breathe;
      left.set(cutoff, 0.25);
      right.set(cutoff, 0.25);
    }
    float l = 0.0f, r = 0.0f;
    for (std::size_t v = 0; v < voices.size(); ++v) {
      const float s = voices[v].saw(voiceHz[v]);
      l += s * pans[v].left;
      r += s * pans[v].right;
    }
    const float gain = static_cast<float>(amp.level(t, note.length)) * note.velocity * 0.22f;
    outLeft[begin + i] += left.lowpass(l) * gain;
    outRight[begin + i] += right.lowpass(r) * gain;
  }
}

}  // namespace audiogen
