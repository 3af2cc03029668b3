#include "music/songs/grooves.hpp"
#include "music/songs/songs.hpp"

namespace audiogen {
namespace {

// Over Dm Bb Gm A.
constexpr std::string_view kFirstTheme =
    "A4/4 D5/4 F5/4 E5/2 D5/2 | F5/6 D5/2 Bb4/4 D5/4 | G5/4 F5/2 D5/2 Bb4/4 G4/4 | A4/4 C#5/4 E5/4 A5/4";
// Over Gm Dm Bb A.
constexpr std::string_view kSecondTheme =
    "D5/2 G5/2 Bb5/4 A5/2 G5/2 D5/4 | F5/2 A5/2 D6/4 C6/2 A5/2 F5/4 | D6/6 Bb5/2 F5/4 D5/4 | E5/4 A5/4 C#6/6 r/2";
// Whole notes over Bbmaj7 Fmaj7 Gm7 A, two bars each.
constexpr std::string_view kDrift = "D5/16 F5/16 | C5/16 A4/16 | Bb4/16 D5/16 | C#5/16 E5/16";
// Syncopated 3-3-2 over Dm Bb Gm A.
constexpr std::string_view kBattle =
    "D5/3! A4/3 D5/2 F5/4 E5/4 | D5/3! Bb4/3 D5/2 F5/4 D5/4 | Bb4/3! G4/3 Bb4/2 D5/4 G5/4 | E5/4 C#5/4 A4/4 E4/4";
// Over Gm Bb C A.
constexpr std::string_view kLastStand =
    "Bb5/6 A5/2 G5/4 D5/4 | D6/6 C6/2 Bb5/4 F5/4 | E5/4 G5/4 C6/4 E6/4 | C#6/8 A5/8";
// Slow and sparse over Gm9 Dm9 Bbmaj9 Asus4, two bars each.
constexpr std::string_view kStars = "D5/20 r/4 C5/8 | A4/24 r/8 | F5/20 r/4 E5/8 | E5/28 r/4";

}  // namespace

Song secondSoundtrack() {
  using namespace grooves;
  Song song;
  song.bpm = 120.0;
  song.seed = 0x5EC0;
  song.tailSeconds = 8.0;
  song.fadeOutSeconds = 20.0;
  song.sections = {
      {.name = "arrival", .bars = 8, .chords = {"Dm9", "Bbmaj7"}, .barsPerChord = 2, .bass = BassLine::held,
       .pad = 0.75f, .arp = ArpShape::slowUp, .arpLevel = 0.45f, .brightness = {0.1f, 0.35f}},
      {.name = "gathering", .bars = 8, .chords = {"Dm", "Bb", "Gm", "A"}, .drums = &kPulse,
       .bass = BassLine::offbeat, .pad = 0.6f, .arp = ArpShape::up16, .arpLevel = 0.6f,
       .brightness = {0.35f, 0.72f}, .riser = true, .fill = true},
      {.name = "first theme", .bars = 10, .chords = {"Dm", "Bb", "Gm", "A"}, .drums = &kDrive,
       .bass = BassLine::rolling, .pad = 0.55f, .arp = ArpShape::up16, .arpLevel = 0.7f, .lead = kFirstTheme,
       .brightness = {0.72f, 0.82f}, .impact = true},
      // 52 s: the home computer's tune plays over this.
      {.name = "terminal", .bars = 6, .chords = {"Dm", "Bb"}, .barsPerChord = 2, .drums = &kTick,
       .bass = BassLine::held, .pad = 0.5f, .brightness = {0.4f, 0.4f}},
      {.name = "second theme", .bars = 14, .chords = {"Gm", "Dm", "Bb", "A"}, .drums = &kBroken,
       .bass = BassLine::eighths, .pad = 0.6f, .arp = ArpShape::upDown16, .arpLevel = 0.6f, .lead = kSecondTheme,
       .brightness = {0.6f, 0.85f}, .fill = true},
      // 92 s: the power-up.
      {.name = "drift", .bars = 8, .chords = {"Bbmaj7", "Fmaj7", "Gm7", "A"}, .barsPerChord = 2,
       .bass = BassLine::held, .pad = 0.9f, .arp = ArpShape::slowUp, .arpLevel = 0.7f, .lead = kDrift,
       .leadLevel = 0.65f, .brightness = {0.3f, 0.6f}, .riser = true},
      {.name = "ascent", .bars = 6, .chords = {"Dm", "Bb", "Gm", "A"}, .drums = &kPulse, .bass = BassLine::offbeat,
       .pad = 0.6f, .arp = ArpShape::up16, .arpLevel = 0.8f, .brightness = {0.5f, 0.9f}, .riser = true,
       .fill = true},
      // 120 s: the ships, the alarms and the fire.
      {.name = "battle", .bars = 16, .chords = {"Dm", "Bb", "Gm", "A"}, .drums = &kClimax,
       .bass = BassLine::rolling, .pad = 0.65f, .arp = ArpShape::upDown16, .arpLevel = 0.9f, .lead = kBattle,
       .leadLevel = 0.9f, .leadTranspose = 12, .brightness = {0.85f, 1.0f}, .impact = true},
      {.name = "last stand", .bars = 19, .chords = {"Gm", "Bb", "C", "A"}, .drums = &kDrive,
       .bass = BassLine::eighths, .pad = 0.7f, .arp = ArpShape::up16, .arpLevel = 0.8f, .lead = kLastStand,
       .brightness = {1.0f, 0.7f}, .impact = true, .fill = true},
      // 190 s: the long closing flight through space.
      {.name = "stillness", .bars = 30, .chords = {"Dm9", "Bbmaj7", "Fmaj7", "Cadd9"}, .barsPerChord = 4,
       .bass = BassLine::held, .pad = 0.8f, .arp = ArpShape::slowUp, .arpLevel = 0.55f,
       .brightness = {0.6f, 0.4f}, .impact = true},
      {.name = "among the stars", .bars = 35, .chords = {"Gm9", "Dm9", "Bbmaj9", "Asus4"}, .barsPerChord = 2,
       .drums = &kGlide, .bass = BassLine::held, .pad = 0.7f, .arp = ArpShape::slowUp, .arpLevel = 0.3f,
       .lead = kStars, .leadLevel = 0.5f, .brightness = {0.4f, 0.5f}},
      {.name = "homecoming", .bars = 28, .chords = {"Bbmaj7", "C", "Dsus2", "D"}, .barsPerChord = 4,
       .bass = BassLine::held, .pad = 0.75f, .arp = ArpShape::slowUp, .arpLevel = 0.45f,
       .brightness = {0.5f, 0.15f}},
  };
  return song;
}

}  // namespace audiogen
