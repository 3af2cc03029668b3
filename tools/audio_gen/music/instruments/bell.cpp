#include <algorithm>
#include <cmath>

#include "dsp/envelope.hpp"
#include "dsp/oscillator.hpp"
#include "music/instruments/tonal.hpp"
#include "music/pitch.hpp"

namespace audiogen {
namespace {

// A sine carrier whose phase a modulator pushes around: one operator pair of FM synthesis.
class FmPair {
public:
  FmPair(double hz, double ratio) : hz_(hz), ratio_(ratio) {}
  float next(double index) {
    const double value = std::sin(kTwoPi * carrierPhase_ + index * modulator_.sine(hz_ * ratio_));
    carrierPhase_ += hz_ / kSampleRate;
    carrierPhase_ -= std::floor(carrierPhase_);
    return static_cast<float>(value);
  }

private:
  double hz_;
  double ratio_;
  double carrierPhase_ = 0.0;
  Oscillator modulator_;
};

}  // namespace

// Struck and left to ring, whatever the note's length: the strike's inharmonic overtones (a 3.5
// ratio) die within a few hundred milliseconds and the body within seconds, sooner the higher the
// note. A second pair 0.6 Hz above beats slowly against the first. Brightness opens the strike.
void playBell(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem) {
  constexpr double kRingSeconds = 5.0;
  constexpr double kRatio = 3.5;
  const std::size_t begin = startFrame(note);
  if (begin >= stem.frames()) return;
  const std::size_t length = std::min(framesFor(kRingSeconds), stem.frames() - begin);
  const double hz = midiToHz(note.pitch);
  const double decayScale = std::pow(440.0 / hz, 0.3);
  // High notes get less modulation, which keeps their strongest sidebands under the Nyquist limit.
  const double reach = std::min(1.0, 880.0 / hz);
  FmPair main(hz, kRatio), shimmer(hz + 0.6, kRatio);
  double index = 0.0;
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % kControlInterval == 0) {
      const double open = (1.0 + 3.0 * brightness.at(note.start + t)) * reach;
      index = open * std::exp(-t / (0.25 * decayScale)) + 0.3;
    }
    const double strike = std::exp(-t / (0.3 * decayScale));
    const double body = std::exp(-t / (1.6 * decayScale));
    const double amp = (0.55 * strike + 0.45 * body) * onsetRamp(t, 0.0015);
    const float value = (main.next(index) + 0.5f * shimmer.next(index)) / 1.5f;
    stem.addPanned(begin + i, value * static_cast<float>(amp) * note.velocity * 0.4f, note.pan);
  }
}

}  // namespace audiogen
