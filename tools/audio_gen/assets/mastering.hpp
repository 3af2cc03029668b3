#pragma once
// Final level of a file: gain to a loudness target, then peak limiting under the ceiling.
#include "core/audio_buffer.hpp"

namespace audiogen {

// Sample peaks stay at -1.5 dBFS, leaving room for MP3 overshoot; the MP3 writer checks the
// decoded peak as well.
inline constexpr float kCeilingDb = -1.5f;

struct Mastering {
  float targetLufs = -15.0f;
  // The gain is lowered rather than limit harder than this; percussive effects then land under
  // their target instead of being squashed.
  float maxLimitingDb = 4.0f;
};

struct Levels {
  double lufs;
  float peakDb;
};

Levels master(AudioBuffer& audio, const Mastering& mastering);

}  // namespace audiogen
