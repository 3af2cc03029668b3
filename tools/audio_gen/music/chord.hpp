#pragma once
// Chord symbols such as "Am", "Bbmaj7" or "Dm9", as a root pitch class and intervals.
#include <string_view>
#include <vector>

namespace audiogen {

struct Chord {
  int rootPitchClass = 0;       // 0 = C
  std::vector<int> intervals;   // semitones above the root, ascending, starting with 0

  // The chord tones voiced inside [low, low + 12), each tone once.
  std::vector<int> voicedFrom(int low) const;
  // The root in the octave starting at `low`.
  int rootFrom(int low) const;
};

Chord parseChord(std::string_view symbol);

}  // namespace audiogen
