/*
 * Converts between note names, MIDI numbers and equal-tempered frequency, with MIDI 69 at 440 Hz.
 */
#include "music/pitch.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace audiogen {

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

int noteNumber(std::string_view name) {
  static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + std::string(name));
  int semitone = kLetterSemitones[name[0] - 'A'];
  std::size_t pos = 1;
  if (name[pos] == '#') ++semitone, ++pos;
  else if (name[pos] == 'b') --semitone, ++pos;
  // Exactly one octave digit from 0 to 8 must follow the letter and accidental.
  if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '8')
    throw std::invalid_argument("bad note " + std::string(name));
  const int octave = name[pos] - '0';
  // C is semitone 0 of octave + 1: "C#5" gives 12·6 + 1 = 73, and "Cb4" gives 59.
  return 12 * (octave + 1) + semitone;
}

}  // namespace audiogen
