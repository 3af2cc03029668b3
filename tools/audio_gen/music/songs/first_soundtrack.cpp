#include "music/songs/cut_times.hpp"
#include "music/songs/grooves.hpp"
#include "music/songs/songs.hpp"

namespace audiogen {
namespace {

// Seconds into this soundtrack at which `row` comes on screen.
constexpr double cut(int row) { return cutSeconds(kFirstSoundtrackCuts, row); }

// Over Am F C G, one bar each, in two phrases; the second answers the first an octave higher.
constexpr std::string_view kThemeA =
    "E5/4 D5/2 C5/2 A4/4 C5/4 | F5/6 E5/2 C5/4 A4/4 | G5/4 E5/4 C5/4 E5/4 | D5/8 B4/4 G4/2 B4/2 ;"
    "E5/4 A5/4 G5/4 E5/4 | F5/4 E5/2 D5/2 C5/8 | E5/4 G5/4 C6/4 B5/4 | B5/8 G5/4 D5/4";
// Down through Dm to the leading tone over a bar of E in three: the breakdown opens on A.
constexpr std::string_view kThemeACadence = "F5/4 E5/4 D5/4 C5/4 | B4/8 G#4/4";
// Long notes over F G Em Am, in two phrases.
constexpr std::string_view kBreakdown =
    "A4/8 C5/8 | B4/8 D5/8 | G4/8 B4/8 | E5/16 ; C5/8 A4/8 | D5/8 B4/8 | E5/8 G5/8 | A5/16";
// Syncopated 3-3-2 over Am F C G.
constexpr std::string_view kClimaxTheme =
    "A5/3! E5/3 A5/2 C6/4 B5/4 | A5/3! F5/3 A5/2 C6/4 A5/4 | G5/3! E5/3 G5/2 C6/4 E6/4 | D6/4 B5/4 G5/4 D5/4";
// The figure climbs over F and G and holds the major third of A through the fill.
constexpr std::string_view kClimaxCadence = "A5/3! F5/3 A5/2 C6/4 A5/4 | B5/3! G5/3 B5/2 D6/4 B5/4 | C#6/20";
// Over Dm F C G.
constexpr std::string_view kThemeB =
    "D5/3 F5/3 A5/2 G5/4 F5/4 | A5/3 G5/3 F5/2 E5/4 C5/4 | E5/3 G5/3 C6/2 B5/4 G5/4 | D5/6 B4/2 G4/4 r/4";
// Over Dm and a bar of E in three, into the landing's A minor.
constexpr std::string_view kThemeBCadence = "A5/4 F5/4 D5/4 F5/4 | E5/12";

}  // namespace

// Every section starts as a row comes on screen: an odd last bar, and a tempo at most a percent and
// a half off 120, take up what the cuts leave between whole bars.
Song firstSoundtrack() {
  using namespace grooves;
  Song song;
  song.bpm = 120.0;  // two seconds a bar
  song.seed = 0x7A12;
  // Faded out as row 27 comes on screen; the second soundtrack starts a frame later.
  song.end = cut(27);
  song.fadeOutSeconds = 6.0;
  song.tailSeconds = 10.0;
  song.sections = {
      // Row 2: four bars and a half bar of E that leads into the build.
      {.name = "opening", .at = 0.0, .bars = 5, .lastBarBeats = 2, .chords = {"Am", "F", "C", "G", "E"},
       .bass = BassLine::held, .pad = 0.75f, .brightness = {0.12f, 0.3f}},
      // Rows 3 to 6, the drawings: the last bar, on E, has five beats for the riser and the fill.
      {.name = "build", .at = cut(3), .bars = 11, .lastBarBeats = 5,
       .chords = {"Am", "F", "C", "G", "Am", "F", "C", "G", "F", "G", "E"}, .drums = &kPulse,
       .bass = BassLine::offbeat, .pad = 0.65f, .arp = ArpShape::up16, .arpLevel = 0.55f,
       .brightness = {0.3f, 0.72f}, .riser = true, .fill = true},
      // Rows 7 to 9, the alternating cuts: the theme.
      {.name = "main", .at = cut(7), .bars = 8, .chords = {"Am", "F", "C", "G"}, .drums = &kDrive,
       .bass = BassLine::rolling, .pad = 0.55f, .arp = ArpShape::up16, .arpLevel = 0.75f,
       .lead = {.phrases = kThemeA}, .brightness = {0.72f, 0.78f}, .impact = true},
      // Rows 10 to 12: its first phrase again and a cadence in a last bar of three, a little faster.
      {.name = "main reprise", .at = cut(10), .bars = 6, .lastBarBeats = 3,
       .chords = {"Am", "F", "C", "G", "Dm", "E"}, .drums = &kDrive, .bass = BassLine::rolling, .pad = 0.55f,
       .arp = ArpShape::up16, .arpLevel = 0.75f, .lead = {.phrases = kThemeA, .cadence = kThemeACadence},
       .brightness = {0.78f, 0.82f}, .crash = true},
      // Row 13, the long scene that opens with the beep: two phrases, then a bar of E under the riser.
      {.name = "breakdown", .at = cut(13), .bars = 9, .chords = {"F", "G", "Em", "Am", "F", "G", "Em", "Am", "E"},
       .bass = BassLine::held, .pad = 0.9f, .arp = ArpShape::slowUp, .arpLevel = 0.7f,
       .lead = {.phrases = kBreakdown, .level = 0.7f}, .brightness = {0.22f, 0.62f}, .riser = true},
      // Rows 14 to 22, the rapid cuts with the shuttle: the theme twice and a climb over F G A.
      {.name = "climax", .at = cut(14), .bars = 11, .lastBarBeats = 5,
       .chords = {"Am", "F", "C", "G", "Am", "F", "C", "G", "F", "G", "A"}, .drums = &kClimax,
       .bass = BassLine::rolling, .pad = 0.65f, .arp = ArpShape::upDown16, .arpLevel = 0.85f,
       .lead = {.phrases = kClimaxTheme, .cadence = kClimaxCadence, .level = 0.9f}, .brightness = {0.85f, 1.0f},
       .impact = true, .fill = true},
      // Rows 23 to 25, from the blade on: the theme three times and a cadence in three.
      {.name = "second theme", .at = cut(23), .bars = 14, .lastBarBeats = 3,
       .chords = {"Dm", "F", "C", "G", "Dm", "F", "C", "G", "Dm", "F", "C", "G", "Dm", "E"}, .drums = &kBroken,
       .bass = BassLine::eighths, .pad = 0.6f, .arp = ArpShape::up16, .arpLevel = 0.65f,
       .lead = {.phrases = kThemeB, .cadence = kThemeBCadence}, .brightness = {0.75f, 0.5f}, .impact = true},
      // Row 26, the landing: F G Am, and out.
      {.name = "landing", .at = cut(26), .bars = 8, .chords = {"Am", "F", "G", "Am"}, .barsPerChord = 2,
       .bass = BassLine::held, .pad = 0.8f, .arp = ArpShape::slowUp, .arpLevel = 0.5f,
       .brightness = {0.5f, 0.1f}},
  };
  return song;
}

}  // namespace audiogen
