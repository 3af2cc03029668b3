#pragma once
// Interleaved 16-bit PCM, the form both the WAV writer and the MP3 encoder take.
#include <cstdint>
#include <vector>

#include "core/audio_buffer.hpp"

namespace audiogen {

// Rounds to the nearest step and saturates at full scale.
std::vector<std::int16_t> toPcm16(const AudioBuffer& audio);

}  // namespace audiogen
