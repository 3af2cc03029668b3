#include <array>
#include <initializer_list>
#include <span>

#include "music/songs/cut_times.hpp"
#include "music/songs/grooves.hpp"
#include "music/songs/songs.hpp"

namespace audiogen {
namespace {

// Seconds into this soundtrack at which `row` comes on screen.
constexpr double cut(int row) { return cutSeconds(kSecondSoundtrackCuts, row); }

// Over Dm Bb Gm A.
constexpr std::string_view kFirstTheme =
    "A4/4 D5/4 F5/4 E5/2 D5/2 | F5/6 D5/2 Bb4/4 D5/4 | G5/4 F5/2 D5/2 Bb4/4 G4/4 | A4/4 C#5/4 E5/4 A5/4";
// Down over Gm to the leading tone in a bar of A in three, which the terminal's D minor resolves.
constexpr std::string_view kFirstThemeCadence = "Bb5/4 A5/4 G5/4 F5/4 | E5/8 C#5/4";
// Over Gm Dm Bb A.
constexpr std::string_view kSecondTheme =
    "D5/2 G5/2 Bb5/4 A5/2 G5/2 D5/4 | F5/2 A5/2 D6/4 C6/2 A5/2 F5/4 | D6/6 Bb5/2 F5/4 D5/4 | E5/4 A5/4 C#6/6 r/2";
// Over Gm and A; the leading tone turns to the drift's D over B flat.
constexpr std::string_view kSecondThemeCadence = "Bb5/4 A5/4 G5/4 D5/4 | E5/8 C#5/8";
// Whole notes over Bbmaj7 Fmaj7 Gm7 A, two bars each.
constexpr std::string_view kDrift = "D5/16 F5/16 | C5/16 A4/16 ; Bb4/16 D5/16 | C#5/16 E5/16";
// The second phrase with its last note cut to the half bar that closes the drift.
constexpr std::string_view kDriftCadence = "Bb4/16 D5/16 | C#5/16 E5/8";
// Syncopated 3-3-2 over Dm Bb Gm A.
constexpr std::string_view kBattle =
    "D5/3! A4/3 D5/2 F5/4 E5/4 | D5/3! Bb4/3 D5/2 F5/4 D5/4 | Bb4/3! G4/3 Bb4/2 D5/4 G5/4 | E5/4 C#5/4 A4/4 E4/4";
// Over Gm Bb C A.
constexpr std::string_view kLastStand =
    "Bb5/6 A5/2 G5/4 D5/4 | D6/6 C6/2 Bb5/4 F5/4 | E5/4 G5/4 C6/4 E6/4 | C#6/8 A5/8";
// Over Bb Gm A: down from the top and onto the leading tone that the flight's D minor resolves.
constexpr std::string_view kLastStandCadence = "D6/4 C6/4 Bb5/4 A5/4 | G5/4 Bb5/4 D6/8 | C#6/16";

// The closing flight: sixteen bars of Dm9 Bbmaj7 Fmaj7 Cadd9 Gm9 Dm9 Bbmaj9 Asus4, two bars each.
constexpr std::array<std::string_view, 8> kFlightChords{"Dm9", "Bbmaj7", "Fmaj7", "Cadd9",
                                                     "Gm9", "Dm9",    "Bbmaj9", "Asus4"};
// A bell line high above it, one eight-bar phrase over each half of the cycle: a question, its
// answer, then both again livelier.
constexpr std::string_view kFlightBells =
    "A5/8 C6/4 D6/4 | E6/16 | D6/8 F6/4 D6/4 | A5/16 | C6/8 E6/4 F6/4 | A6/8 G6/4 E6/4 | D6/8 E6/4 G6/4 | E6/16 ;"
    "Bb5/8 D6/4 F6/4 | A6/12 G6/4 | F6/8 E6/4 D6/4 | A5/16 | C6/8 D6/4 F6/4 | E6/8 D6/4 C6/4 | D6/8 E6/4 A5/4 | E6/16 ;"
    "D6/2 E6/2 F6/4 A6/8 | G6/4 F6/4 E6/4 C6/4 | D6/8 F6/8 | A6/16 | G6/4 F6/4 E6/4 C6/4 | A5/8 C6/8 |"
    " E6/4 D6/4 C6/4 G5/4 | D6/16 ;"
    "Bb5/4 D6/4 F6/4 A6/4 | G6/16 | F6/4 E6/4 D6/4 A5/4 | C6/8 D6/8 | F6/4 D6/4 C6/4 Bb5/4 | A5/16 | D6/8 E6/8 | A5/16";
// Over the closing Gm9 Bbmaj7 A, two bars each: down to the major third of A.
constexpr std::string_view kFlightBellsCadence = "Bb5/8 D6/8 | G6/16 | F6/8 D6/8 | A5/16 | C#6/16 | E6/16";
// The synth lead waits out two cycles, then sings a slow counter-line under the bells.
constexpr std::string_view kFlightCounterLine =
    "r/512 ;"
    "A4/32 | Bb4/32 | C5/32 | G4/16 E4/16 | D5/32 | F5/16 E5/16 | D5/32 | E5/32 ;"
    "F5/32 | D5/32 | E5/16 C5/16 | D5/32 | Bb4/16 D5/16 | A4/32 | F5/16 D5/16 | E5/32";
constexpr std::string_view kFlightCounterCadence = "D5/32 | D5/16 F5/16 | E5/32";

// Home in D major: the bell theme turned bright over D Bbmaj7 C D Gm9 Bbmaj7 Asus4 A, two bars
// each, then the last D held while it fades.
constexpr std::string_view kHomecomingBells =
    "F#6/8 A6/8 | D6/16 | F6/8 D6/8 | A5/16 | E6/8 G6/8 | C6/16 | F#6/8 E6/8 | D6/16 |"
    "Bb5/8 D6/8 | F6/16 | A5/8 D6/8 | F6/16 | E6/8 D6/8 | A5/16 | E6/8 D6/8 | C#6/16";
constexpr std::string_view kHomecomingBellsCadence = "A5/8 F#5/8 | D6/48";

std::vector<std::string_view> cycled(std::span<const std::string_view> cycle, int times,
                                     std::initializer_list<std::string_view> then) {
  std::vector<std::string_view> chords;
  for (int i = 0; i < times; ++i) chords.insert(chords.end(), cycle.begin(), cycle.end());
  chords.insert(chords.end(), then);
  return chords;
}

}  // namespace

// Every section starts as a row comes on screen: an odd last bar, and a tempo at most a percent and
// a half off 120, take up what the cuts leave between whole bars.
Song secondSoundtrack() {
  using namespace grooves;
  Song song;
  song.bpm = 120.0;
  song.seed = 0x5EC0;
  // Row 53 is the last and nothing follows it: forty seconds of homecoming after it comes on screen.
  song.end = cut(53) + 40.0;
  song.fadeOutSeconds = 12.0;
  song.tailSeconds = 10.0;
  song.sections = {
      // Row 28, the door: six bars and a half bar of A.
      {.name = "arrival", .at = 0.0, .bars = 7, .lastBarBeats = 2, .chords = {"Dm9", "Bbmaj7", "Gm9", "A"},
       .barsPerChord = 2, .bass = BassLine::held, .pad = 0.75f, .arp = ArpShape::slowUp, .arpLevel = 0.45f,
       .brightness = {0.1f, 0.35f}},
      // Row 29.
      {.name = "gathering", .at = cut(29), .bars = 10,
       .chords = {"Dm", "Bb", "Gm", "A", "Dm", "Bb", "Gm", "A", "Bb", "A"},
       .drums = &kPulse, .bass = BassLine::offbeat, .pad = 0.6f, .arp = ArpShape::up16, .arpLevel = 0.6f,
       .brightness = {0.35f, 0.72f}, .riser = true, .fill = true},
      // Rows 30 to 32: the theme twice and a cadence in a last bar of three.
      {.name = "first theme", .at = cut(30), .bars = 10, .lastBarBeats = 3,
       .chords = {"Dm", "Bb", "Gm", "A", "Dm", "Bb", "Gm", "A", "Gm", "A"}, .drums = &kDrive,
       .bass = BassLine::rolling, .pad = 0.55f, .arp = ArpShape::up16, .arpLevel = 0.7f,
       .lead = {.phrases = kFirstTheme, .cadence = kFirstThemeCadence}, .brightness = {0.72f, 0.82f},
       .impact = true},
      // Row 33: the home computer's tune plays over D minor and B flat, two bars each.
      {.name = "terminal", .at = cut(33), .bars = 6, .chords = {"Dm", "Bb"}, .barsPerChord = 2, .drums = &kTick,
       .bass = BassLine::held, .pad = 0.5f, .brightness = {0.4f, 0.4f}},
      // Rows 34 to 37: the theme three times and a two-bar cadence.
      {.name = "second theme", .at = cut(34), .bars = 14,
       .chords = {"Gm", "Dm", "Bb", "A", "Gm", "Dm", "Bb", "A", "Gm", "Dm", "Bb", "A", "Gm", "A"}, .drums = &kBroken,
       .bass = BassLine::eighths, .pad = 0.6f, .arp = ArpShape::upDown16, .arpLevel = 0.6f,
       .lead = {.phrases = kSecondTheme, .cadence = kSecondThemeCadence}, .brightness = {0.6f, 0.85f},
       .fill = true},
      // Rows 38 and 39, from the power-up: the last bar has two beats.
      {.name = "drift", .at = cut(38), .bars = 8, .lastBarBeats = 2, .chords = {"Bbmaj7", "Fmaj7", "Gm7", "A"},
       .barsPerChord = 2, .bass = BassLine::held, .pad = 0.9f, .arp = ArpShape::slowUp, .arpLevel = 0.7f,
       .lead = {.phrases = kDrift, .cadence = kDriftCadence, .level = 0.65f}, .brightness = {0.3f, 0.6f},
       .riser = true},
      // Row 40.
      {.name = "ascent", .at = cut(40), .bars = 6, .chords = {"Dm", "Bb", "Gm", "A", "Gm", "A"}, .drums = &kPulse,
       .bass = BassLine::offbeat, .pad = 0.6f, .arp = ArpShape::up16, .arpLevel = 0.8f,
       .brightness = {0.5f, 0.9f}, .riser = true, .fill = true},
      // Rows 41 to 45: the ships and the alarms; the theme four times.
      {.name = "battle", .at = cut(41), .bars = 16, .chords = {"Dm", "Bb", "Gm", "A"}, .drums = &kClimax,
       .bass = BassLine::rolling, .pad = 0.65f, .arp = ArpShape::upDown16, .arpLevel = 0.9f,
       .lead = {.phrases = kBattle, .level = 0.9f, .transpose = 12}, .brightness = {0.85f, 1.0f}, .impact = true},
      // Rows 46 to 51, the fire: the theme four times and a three-bar cadence.
      {.name = "last stand", .at = cut(46), .bars = 19,
       .chords = {"Gm", "Bb", "C", "A", "Gm", "Bb", "C", "A", "Gm", "Bb", "C", "A", "Gm", "Bb", "C", "A",
                  "Bb", "Gm", "A"},
       .drums = &kDrive, .bass = BassLine::eighths, .pad = 0.7f, .arp = ArpShape::up16, .arpLevel = 0.8f,
       .lead = {.phrases = kLastStand, .cadence = kLastStandCadence}, .brightness = {1.0f, 0.7f}, .impact = true,
       .fill = true},
      // Row 52, the long flight through space: the cycle four times, bells from the start, the
      // counter-line from the third time, opening up all along; then Gm9 Bbmaj7 A.
      {.name = "among the stars", .at = cut(52), .bars = 70, .chords = cycled(kFlightChords, 4, {"Gm9", "Bbmaj7", "A"}),
       .barsPerChord = 2, .drums = &kGlide, .bass = BassLine::held, .pad = 0.7f, .arp = ArpShape::slowUp,
       .arpLevel = 0.45f, .lead = {.phrases = kFlightCounterLine, .cadence = kFlightCounterCadence, .level = 0.45f},
       .bells = {.phrases = kFlightBells, .cadence = kFlightBellsCadence, .level = 0.8f},
       .brightness = {0.45f, 0.85f}, .impact = true},
      // Row 53, the last: D major, the bells' theme turned bright, and a long fade.
      {.name = "homecoming", .at = cut(53), .bars = 20,
       .chords = {"D", "Bbmaj7", "C", "D", "Gm9", "Bbmaj7", "Asus4", "A", "D"},
       .barsPerChord = 2, .bass = BassLine::held, .pad = 0.8f, .arp = ArpShape::slowUp, .arpLevel = 0.4f,
       .bells = {.phrases = kHomecomingBells, .cadence = kHomecomingBellsCadence, .level = 0.8f},
       .brightness = {0.8f, 0.25f}},
  };
  return song;
}

}  // namespace audiogen
