#pragma once
// The notes of a song, part by part, in seconds: what the sequencer writes and the instruments play.
#include <string_view>
#include <vector>

#include "music/arrangement.hpp"
#include "music/automation.hpp"

namespace audiogen {

struct NoteEvent {
  double start;     // seconds
  double length;    // gate, seconds
  int pitch;        // MIDI number; unused by drums
  float velocity;   // 0 to 1
  float pan;        // -1 left to +1 right
};

// Where a section landed and the tempo its bars took to fill it.
struct SectionSpan {
  std::string_view name;
  double start;  // seconds
  double end;
  double bpm;
};

struct Score {
  std::vector<SectionSpan> sections;
  std::vector<NoteEvent> kick, snare, clap, closedHat, openHat, crash;
  std::vector<NoteEvent> bass, pad, arp, lead, bells;
  std::vector<NoteEvent> riser, impact;
  Automation brightness;
  double musicSeconds = 0.0;  // the song's end: the last bar over, the fade complete
  double totalSeconds = 0.0;  // with the silent tail
};

// Lays out every section's patterns, chords and melodies along the timeline. Throws
// std::invalid_argument for a song that cannot be laid out: sections out of order, a tempo outside
// the leeway, a cadence longer than its section, malformed patterns, chords or melodies.
Score compose(const Song& song);

}  // namespace audiogen
