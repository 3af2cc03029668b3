#pragma once
// Final level of a file: rumble filtered out, gain to a loudness target, then limiting of the
// true peak under the ceiling.
#include "core/audio_buffer.hpp"

namespace audiogen {

// True peaks stay at -1.6 dBFS before encoding, leaving room for MP3 overshoot; the writer checks
// the decoded file's true peak as well.
inline constexpr float kCeilingDb = -1.6f;

struct Mastering {
  float targetLufs = -15.0f;
  // The gain is lowered rather than limit harder than this; percussive effects then land under
  // their target instead of being squashed.
  float maxLimitingDb = 4.0f;
  // Cut-off of a high-pass run before anything else; 0 leaves the low end alone.
  float highPassHz = 0.0f;
};

struct Levels {
  double lufs;
  float truePeakDb;
  float dcOffset;  // the mean of the channel whose mean is furthest from zero
};

Levels measureLevels(const AudioBuffer& audio);

void master(AudioBuffer& audio, const Mastering& mastering);

}  // namespace audiogen
