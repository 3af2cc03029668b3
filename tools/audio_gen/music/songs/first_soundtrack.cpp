#include "music/songs/grooves.hpp"
#include "music/songs/songs.hpp"

namespace audiogen {
namespace {

// Over Am F C G, one bar each; the second half answers the first an octave higher.
constexpr std::string_view kThemeA =
    "E5/4 D5/2 C5/2 A4/4 C5/4 | F5/6 E5/2 C5/4 A4/4 | G5/4 E5/4 C5/4 E5/4 | D5/8 B4/4 G4/2 B4/2 |"
    "E5/4 A5/4 G5/4 E5/4 | F5/4 E5/2 D5/2 C5/8 | E5/4 G5/4 C6/4 B5/4 | B5/8 G5/4 D5/4";
// Long notes over F G Em Am.
constexpr std::string_view kBreakdown =
    "A4/8 C5/8 | B4/8 D5/8 | G4/8 B4/8 | E5/16 | C5/8 A4/8 | D5/8 B4/8 | E5/8 G5/8 | A5/16";
// Syncopated 3-3-2 over Am F C G.
constexpr std::string_view kClimaxTheme =
    "A5/3! E5/3 A5/2 C6/4 B5/4 | A5/3! F5/3 A5/2 C6/4 A5/4 | G5/3! E5/3 G5/2 C6/4 E6/4 | D6/4 B5/4 G5/4 D5/4";
// Over Dm F C G.
constexpr std::string_view kThemeB =
    "D5/3 F5/3 A5/2 G5/4 F5/4 | A5/3 G5/3 F5/2 E5/4 C5/4 | E5/3 G5/3 C6/2 B5/4 G5/4 | D5/6 B4/2 G4/4 r/4";

}  // namespace

Song firstSoundtrack() {
  using namespace grooves;
  Song song;
  song.bpm = 120.0;  // two seconds a bar
  song.seed = 0x7A12;
  song.tailSeconds = 4.0;
  song.fadeOutSeconds = 14.0;
  song.sections = {
      {.name = "opening", .bars = 4, .chords = {"Am", "F", "C", "G"}, .bass = BassLine::held, .pad = 0.75f,
       .brightness = {0.12f, 0.3f}},
      {.name = "build", .bars = 12, .chords = {"Am", "F", "C", "G"}, .drums = &kPulse, .bass = BassLine::offbeat,
       .pad = 0.65f, .arp = ArpShape::up16, .arpLevel = 0.55f, .brightness = {0.3f, 0.72f}, .riser = true,
       .fill = true},
      // 32 s: the cuts start alternating.
      {.name = "main", .bars = 13, .chords = {"Am", "F", "C", "G"}, .drums = &kDrive, .bass = BassLine::rolling,
       .pad = 0.55f, .arp = ArpShape::up16, .arpLevel = 0.75f, .lead = kThemeA, .brightness = {0.72f, 0.82f},
       .impact = true},
      // 58 s: the long scene that opens with the beep.
      {.name = "breakdown", .bars = 9, .chords = {"F", "G", "Em", "Am"}, .bass = BassLine::held, .pad = 0.9f,
       .arp = ArpShape::slowUp, .arpLevel = 0.7f, .lead = kBreakdown, .leadLevel = 0.7f,
       .brightness = {0.22f, 0.62f}, .riser = true},
      // 76 s: the rapid cuts with the shuttle.
      {.name = "climax", .bars = 12, .chords = {"Am", "F", "C", "G"}, .drums = &kClimax, .bass = BassLine::rolling,
       .pad = 0.65f, .arp = ArpShape::upDown16, .arpLevel = 0.85f, .lead = kClimaxTheme, .leadLevel = 0.9f,
       .brightness = {0.85f, 1.0f}, .impact = true, .fill = true},
      // 100 s: after the blade.
      {.name = "second theme", .bars = 13, .chords = {"Dm", "F", "C", "G"}, .drums = &kBroken,
       .bass = BassLine::eighths, .pad = 0.6f, .arp = ArpShape::up16, .arpLevel = 0.65f, .lead = kThemeB,
       .brightness = {0.75f, 0.5f}, .impact = true},
      // 126 s: the landing, then out.
      {.name = "landing", .bars = 15, .chords = {"Am", "F", "C", "G"}, .barsPerChord = 2, .bass = BassLine::held,
       .pad = 0.8f, .arp = ArpShape::slowUp, .arpLevel = 0.5f, .brightness = {0.5f, 0.1f}},
  };
  return song;
}

}  // namespace audiogen
