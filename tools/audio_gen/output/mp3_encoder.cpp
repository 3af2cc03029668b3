#include "output/mp3_encoder.hpp"

#include <bit>
#include <string>
#include <vector>

#include "output/child_process.hpp"
#include "output/pcm16.hpp"

namespace audiogen {

static_assert(std::endian::native == std::endian::little, "lame is told the PCM is little-endian");

void writeMp3(const std::filesystem::path& path, const AudioBuffer& audio, const Mp3Settings& settings) {
  // Raw input: 44.1 kHz, signed 16-bit little-endian; "-m m" also tells lame the input is mono.
  const std::vector<std::string> arguments{
      TARNVALE_LAME_EXECUTABLE, "--silent", "-r", "-s", "44.1", "--bitwidth", "16", "--signed", "--little-endian",
      "-m", audio.channels() == 1 ? "m" : "j", "-b", std::to_string(settings.kilobitsPerSecond),
      "--cbr", "--noreplaygain", "-", path.string()};
  ChildProcess lame(arguments);
  const std::vector<std::int16_t> pcm = toPcm16(audio);
  lame.write(std::as_bytes(std::span(pcm)));
  lame.finish();
}

}  // namespace audiogen
