#pragma once
// What every instrument of the sequencer looks like: it adds one note to a stem.
#include <cmath>
#include <cstdint>

#include "core/audio_buffer.hpp"
#include "music/automation.hpp"
#include "music/score.hpp"

namespace audiogen {

using Instrument = void (*)(const NoteEvent& note, const Automation& brightness, AudioBuffer& stem);

inline std::size_t startFrame(const NoteEvent& note) {
  return static_cast<std::size_t>(std::lround(note.start * kSampleRate));
}

// A seed that differs per note but is the same on every run.
inline std::uint64_t noteSeed(const NoteEvent& note, std::uint64_t salt) {
  return (static_cast<std::uint64_t>(startFrame(note)) * 0x9E3779B97F4A7C15ULL) ^
         (static_cast<std::uint64_t>(note.pitch + 128) << 40) ^ salt;
}

// Filter coefficients move every this many samples; tan() per sample would dominate the cost.
inline constexpr std::size_t kControlInterval = 16;

}  // namespace audiogen
