/*
 * Two subtractive voices: a saw and a pulse summed through a state-variable low-pass whose cutoff
 * follows the brightness curve and is re-set every kControlInterval samples, with the level taken
 * from an Adsr over the note's gate.
 */
#include <algorithm>

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/oscillator.hpp"
#include "music/instruments/tonal.hpp"
#include "music/pitch.hpp"

namespace audiogen {

// Saw and narrow pulse with delayed vibrato: a singing synth lead.
void playLead(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem) {
  const Adsr amp{0.012, 0.35, 0.75, 0.28};
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(amp.length(note.length));
  const double hz = midiToHz(note.pitch);
  Oscillator saw, pulse(0.4), vibrato;
  StateVariableFilter filter;
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % kControlInterval == 0) {
      const double b = brightness.at(note.start + t);
      // The cutoff starts 2200 Hz above its base and settles within about half a second; at
      // brightness 0 it starts at 3600 Hz and ends at 1400 Hz.
      filter.set(1400.0 + 3600.0 * b + 2200.0 * std::exp(-t / 0.18), 0.3);
    }
    // Vibrato fades in between 0.18 s and 0.6 s to 0.22 semitones, turned into a frequency ratio
    // by 2^(semitones/12).
    const double depth = 0.22 * smoothStep(0.18, 0.6, t);  // semitones
    const double bend = std::pow(2.0, depth * vibrato.sine(5.4) / 12.0);
    const float raw = saw.saw(hz * bend) * 0.6f + pulse.pulse(hz * bend * 1.003, 0.32) * 0.4f;
    stem.addPanned(begin + i, filter.lowpass(raw) * static_cast<float>(amp.level(t, note.length)) * note.velocity * 0.5f,
                   note.pan);
  }
}

// Short bright attack that closes quickly: the arpeggio voice.
void playPluck(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem) {
  // Release is 1.5 times the gate, clamped to 0.12 to 0.9 s: a 0.1 s note gets 0.15 s.
  const Adsr amp{0.002, 0.2, 0.3, std::clamp(note.length * 1.5, 0.12, 0.9)};
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(amp.length(note.length));
  const double hz = midiToHz(note.pitch);
  Oscillator saw, pulse(0.5);
  StateVariableFilter filter;
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % kControlInterval == 0) {
      const double b = brightness.at(note.start + t);
      // Squaring brightness keeps the cutoff dark until it nears 1: at 1 the strike opens at 5950
      // Hz, at 0.5 at 2050 Hz, both closing toward 250 Hz within a few hundred milliseconds.
      filter.set(250.0 + (500.0 + 5200.0 * b * b) * std::exp(-t / 0.09), 0.45);
    }
    const float raw = saw.saw(hz) * 0.5f + pulse.pulse(hz, 0.25) * 0.5f;
    stem.addPanned(begin + i, filter.lowpass(raw) * static_cast<float>(amp.level(t, note.length)) * note.velocity * 0.45f,
                   note.pan);
  }
}

}  // namespace audiogen
