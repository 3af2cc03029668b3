#pragma once
// The sample peak of an MP3 file as libmpg123 decodes it, which can exceed the peak of the PCM
// that was encoded: the encoder's low-pass and quantisation ring around sharp transients.
#include <filesystem>

namespace audiogen {

float decodedMp3Peak(const std::filesystem::path& path);

}  // namespace audiogen
