#pragma once
// 16-bit PCM WAV files through libsndfile.
#include <filesystem>

#include "core/audio_buffer.hpp"

namespace audiogen {

void writeWav(const std::filesystem::path& path, const AudioBuffer& audio);

}  // namespace audiogen
