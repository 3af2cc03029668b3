#pragma once
// MP3 files encoded by the lame command-line encoder (path fixed at configure time), fed raw
// 16-bit PCM through a pipe.
#include <filesystem>

#include "core/audio_buffer.hpp"

namespace audiogen {

struct Mp3Settings {
  int kilobitsPerSecond = 192;  // constant bit rate
};

void writeMp3(const std::filesystem::path& path, const AudioBuffer& audio, const Mp3Settings& settings);

}  // namespace audiogen
