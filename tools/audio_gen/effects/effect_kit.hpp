#pragma once
// Small pieces several effects are built from.
#include <span>

#include "core/audio_buffer.hpp"

namespace audiogen {

// One resonance of a struck body.
struct Mode {
  double hz;
  double decaySeconds;
  float level;
};

// Adds a struck resonant body (decaying sines) from `start` seconds on.
void addModes(AudioBuffer& out, double start, std::span<const Mode> modes, float gain, float pan);

// Raised-cosine fades at either end.
void fadeIn(AudioBuffer& audio, double seconds);
void fadeOut(AudioBuffer& audio, double seconds);

// Seconds to frame index.
inline std::size_t frameAt(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

}  // namespace audiogen
