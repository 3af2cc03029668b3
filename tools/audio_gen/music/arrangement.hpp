#pragma once
// How a song is written down: a tempo and a list of sections, each naming its chords and which
// parts play in it and how.
#include <cstdint>
#include <string_view>
#include <vector>

namespace audiogen {

// One bar of sixteenths per string: 'X' loud, 'x' normal, 'o' soft, '.' silent.
struct DrumGroove {
  std::string_view kick;
  std::string_view snare;
  std::string_view clap;
  std::string_view closedHat;
  std::string_view openHat;
};

enum class BassLine {
  none,
  held,      // the root held for the whole chord, soft
  eighths,   // driving eighths on the root, octave jumps on the offbeats
  offbeat,   // one note on each offbeat eighth
  rolling,   // sixteenths that leave the kick's steps free
};

enum class ArpShape {
  none,
  slowUp,    // eighths rising through the chord, long and soft
  up16,      // sixteenths rising over two octaves
  upDown16,  // sixteenths up and down over two octaves
};

// A value that moves linearly from `from` to `to` over a section.
struct Ramp {
  float from = 0.5f;
  float to = 0.5f;
};

struct Section {
  std::string_view name{};
  int bars = 4;
  std::vector<std::string_view> chords{};  // cycled, each lasting `barsPerChord` bars
  int barsPerChord = 1;
  const DrumGroove* drums = nullptr;     // none: no drums
  BassLine bass = BassLine::none;
  float pad = 0.0f;                      // pad level; 0 leaves it out
  ArpShape arp = ArpShape::none;
  float arpLevel = 1.0f;
  std::string_view lead{};               // melody text looped over the section; empty: no lead
  float leadLevel = 1.0f;
  int leadTranspose = 0;
  Ramp brightness{};                     // 0 dark to 1 open: filter cutoffs of bass, pad and arp
  bool riser = false;                    // a noise sweep over the last two bars
  bool impact = false;                   // a boom and a crash on the first beat
  bool fill = false;                     // a snare roll in the last half bar, the kick stops
};

struct Song {
  double bpm = 120.0;
  std::vector<Section> sections;
  double tailSeconds = 6.0;    // after the last bar, for releases and echoes to ring out
  double fadeOutSeconds = 8.0; // over the end of the last section and the tail
  std::uint64_t seed = 1;
};

}  // namespace audiogen
