#pragma once
// Reads a written file back as a player decodes it: libmpg123 for MP3, libsndfile for WAV. A
// decoded MP3 can peak above the PCM that was encoded: the encoder's low-pass and quantisation
// ring around sharp transients.
#include <filesystem>

#include "core/audio_buffer.hpp"

namespace audiogen {

// Both throw std::runtime_error when the file does not decode or is not at the generator's rate.
AudioBuffer readMp3(const std::filesystem::path& path);
AudioBuffer readWav(const std::filesystem::path& path);

}  // namespace audiogen
