/*
 * Converts float samples to interleaved 16-bit PCM.
 */
#include "output/pcm16.hpp"

#include <algorithm>
#include <cmath>

namespace audiogen {

std::vector<std::int16_t> toPcm16(const AudioBuffer& audio) {
  const std::size_t frames = audio.frames();
  const auto channels = static_cast<std::size_t>(audio.channels());
  std::vector<std::int16_t> pcm(frames * channels);
  for (std::size_t c = 0; c < channels; ++c) {
    const auto src = audio.channel(static_cast<int>(c));
    for (std::size_t i = 0; i < frames; ++i) {
      // 1.0 maps to 32767, -1.0 to -32767 and 1.5 clamps to 32767; in stereo, frame 3's second
      // channel goes to index 7.
      const float scaled = std::clamp(src[i] * 32767.0f, -32768.0f, 32767.0f);
      pcm[i * channels + c] = static_cast<std::int16_t>(std::lrint(scaled));
    }
  }
  return pcm;
}

}  // namespace audiogen
