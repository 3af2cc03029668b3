#pragma once
// A melody written as text: notes and rests with lengths in sixteenth steps, e.g.
// "E5/4 D5/2 r/2 A4/8". A '!' after the length accents the note.
#include <string_view>
#include <vector>

namespace audiogen {

struct MelodyNote {
  int pitch;      // MIDI number, or kRest
  int steps;      // length in sixteenths
  float velocity;
};

inline constexpr int kRest = -1;

struct Melody {
  std::vector<MelodyNote> notes;
  int totalSteps() const;
};

Melody parseMelody(std::string_view text);
// A melody in phrases separated by ';', e.g. "A4/8 C5/8 ; E5/16". Empty phrases are dropped.
std::vector<Melody> parsePhrases(std::string_view text);

}  // namespace audiogen
