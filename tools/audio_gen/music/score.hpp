#pragma once
// The notes of a song, part by part, in seconds: what the sequencer writes and the instruments play.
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

struct Score {
  std::vector<NoteEvent> kick, snare, clap, closedHat, openHat, crash;
  std::vector<NoteEvent> bass, pad, arp, lead;
  std::vector<NoteEvent> riser, impact;
  Automation brightness;
  double musicSeconds = 0.0;  // end of the last bar
  double totalSeconds = 0.0;  // with the tail
};

// Lays out every section's patterns, chords and melodies along the timeline.
Score compose(const Song& song);

}  // namespace audiogen
