/*
 * Renders one bass note into a stem, reading the brightness automation at the note's absolute time
 * so the tone follows its section's ramp, with the amplitude envelope and velocity scaling the
 * whole sum.
 */
#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/oscillator.hpp"
#include "music/instruments/tonal.hpp"
#include "music/pitch.hpp"

namespace audiogen {

// Saw and square through a plucked low-pass, over a clean sine sub that carries the weight.
void playBass(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem) {
  const Adsr amp{0.003, 0.2, 0.8, 0.06};
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(amp.length(note.length));
  const double hz = midiToHz(note.pitch);
  Oscillator saw, square(0.25), sub;
  StateVariableFilter filter;
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % kControlInterval == 0) {
      const double b = brightness.at(note.start + t);
      // A floor set by brightness plus a pluck that decays with a 0.09 s time constant and scales
      // with velocity; at b = 0.5, velocity 1 and t = 0 the cutoff is 110 + 550 + 1400 = 2060 Hz.
      const double cutoff = 110.0 + 2200.0 * b * b + (500.0 + 1800.0 * b) * std::exp(-t / 0.09) * note.velocity;
      filter.set(cutoff, 0.35);
    }
    const float raw = saw.saw(hz) * 0.55f + square.square(hz * 1.004) * 0.3f;
    // The sub is added after the filter, so its weight stays whatever the brightness.
    const float value = filter.lowpass(raw) + sub.sine(hz) * 0.65f;
    stem.addPanned(begin + i, value * static_cast<float>(amp.level(t, note.length)) * note.velocity, note.pan);
  }
}

}  // namespace audiogen
