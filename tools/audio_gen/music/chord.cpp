/*
 * Turns chord symbols into a root pitch class and intervals, and voices them: parseChord reads a
 * letter, an optional sharp or flat, and a suffix that must match one entry of the quality table
 * exactly; voicedFrom and rootFrom then place the tones from a given low note.
 */
#include "music/chord.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace audiogen {
namespace {

struct Quality {
  std::string_view suffix;
  std::vector<int> intervals;
};

const std::array<Quality, 11>& qualities() {
  static const std::array<Quality, 11> table{{
      {"", {0, 4, 7}},
      {"m", {0, 3, 7}},
      {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},
      {"7", {0, 4, 7, 10}},
      {"add9", {0, 2, 4, 7}},
      {"madd9", {0, 2, 3, 7}},
      {"m9", {0, 2, 3, 7, 10}},
      {"maj9", {0, 2, 4, 7, 11}},
      {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},
  }};
  return table;
}

}  // namespace

std::vector<int> Chord::voicedFrom(int low) const {
  std::vector<int> notes;
  for (int interval : intervals) {
    const int pc = (rootPitchClass + interval) % 12;
    // The double modulo keeps the offset in 0..11 even when pc is below low: with low 40 and A
    // (9), (9 - 40) % 12 is -7, giving 40 + 5 = 45.
    notes.push_back(low + ((pc - low) % 12 + 12) % 12);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

int Chord::rootFrom(int low) const { return low + ((rootPitchClass - low) % 12 + 12) % 12; }

Chord parseChord(std::string_view symbol) {
  static constexpr int kLetterPitch[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G')
    throw std::invalid_argument("bad chord " + std::string(symbol));
  int root = kLetterPitch[symbol[0] - 'A'];
  std::size_t pos = 1;
  if (pos < symbol.size() && symbol[pos] == '#') ++root, ++pos;
  else if (pos < symbol.size() && symbol[pos] == 'b') --root, ++pos;
  const std::string_view suffix = symbol.substr(pos);
  for (const auto& quality : qualities()) {
    // Adding 12 then taking % 12 wraps Cb (-1) to 11 and B# (12) to 0.
    if (quality.suffix == suffix) return Chord{(root + 12) % 12, quality.intervals};
  }
  throw std::invalid_argument("unknown chord quality in " + std::string(symbol));
}

}  // namespace audiogen
