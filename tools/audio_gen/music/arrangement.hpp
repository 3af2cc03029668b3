#pragma once
// How a song is written down: a tempo and a list of sections, each starting at a set time and naming
// its chords and which parts play in it and how.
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

// A melody over a section. Its phrases (melody text split at ';') follow each other, starting
// over after the last, as long as the next whole phrase fits before the cadence; what is left
// rests. The cadence, if any, ends the section.
struct Line {
  std::string_view phrases{};
  std::string_view cadence{};
  float level = 1.0f;
  int transpose = 0;  // semitones
};

struct Section {
  std::string_view name{};
  double at = 0.0;        // seconds into the song where it starts: a cut of the programme
  int bars = 4;
  int lastBarBeats = 4;   // the last bar may be shorter or longer, to fit the section to its cut
  std::vector<std::string_view> chords{};  // cycled, each lasting `barsPerChord` bars
  int barsPerChord = 1;
  const DrumGroove* drums = nullptr;     // none: no drums
  BassLine bass = BassLine::none;
  float pad = 0.0f;                      // pad level; 0 leaves it out
  ArpShape arp = ArpShape::none;
  float arpLevel = 1.0f;
  Line lead{};                           // the synth lead
  Line bells{};                          // a bell voice above it
  Ramp brightness{};                     // 0 dark to 1 open: filter cutoffs of bass, pad and arp
  bool riser = false;                    // a noise sweep over the last two bars
  bool impact = false;                   // a boom and a crash on the first beat
  bool crash = false;                    // a soft crash on the first beat, as at each eight-bar phrase
  bool fill = false;                     // a snare roll in the last half bar, the kick stops
};

// Each section lasts until the next one starts (the last one until `end`), and its bars share that
// span evenly: its tempo gives way a little to land it on its cut, and the sequencer refuses one
// that would stray more than kTempoLeeway from `bpm`.
struct Song {
  double bpm = 120.0;
  std::vector<Section> sections;
  double end = 0.0;            // seconds: the last section ends here, faded out
  double fadeOutSeconds = 8.0; // over the end of the last section
  double tailSeconds = 6.0;    // of silence after the end, so the clock runs on past the music
  std::uint64_t seed = 1;
};

inline constexpr double kTempoLeeway = 0.03;

}  // namespace audiogen
