/*
 * Builds the planar buffer with one or two zeroed channels and gives it panned sample adds, mixing
 * that matches channel counts, in-place scaling and a sample peak.
 */
#include "core/audio_buffer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace audiogen {

std::size_t framesFor(double seconds) {
  // Negative durations give zero frames; 0.01 s gives 441 frames, and 0.00001 s rounds up to 1.
  return static_cast<std::size_t>(std::ceil(std::max(0.0, seconds) * kSampleRate));
}

PanGains panGains(float pan) {
  // Pan -1..1 maps to an angle 0..pi/2. At pan 0 the angle is pi/4, where cos and sin are both
  // 1/sqrt2, so the sqrt2 factor gives 1 on each side; hard left gives sqrt2 and 0.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
  // Scaled so that the centre keeps unity gain on both channels.
  return {static_cast<float>(std::cos(angle) * std::sqrt(2.0)),
          static_cast<float>(std::sin(angle) * std::sqrt(2.0))};
}

AudioBuffer::AudioBuffer(int channels, std::size_t frames) {
  if (channels != 1 && channels != 2) throw std::invalid_argument("AudioBuffer holds 1 or 2 channels");
  data_.assign(static_cast<std::size_t>(channels), std::vector<float>(frames, 0.0f));
}

void AudioBuffer::addPanned(std::size_t frame, float value, float pan) {
  if (frame >= frames()) return;
  if (channels() == 1) {
    data_[0][frame] += value;
    return;
  }
  const PanGains g = panGains(pan);
  data_[0][frame] += value * g.left;
  data_[1][frame] += value * g.right;
}

void AudioBuffer::mix(const AudioBuffer& other, float gain, std::size_t offset) {
  if (offset >= frames()) return;
  // Only the part of other that fits before this buffer's end is mixed.
  const std::size_t count = std::min(other.frames(), frames() - offset);
  for (int c = 0; c < channels(); ++c) {
    auto dst = channel(c).subspan(offset, count);
    if (other.channels() == channels() || other.channels() == 1) {
      const auto src = other.channel(other.channels() == 1 ? 0 : c);
      for (std::size_t i = 0; i < count; ++i) dst[i] += src[i] * gain;
    } else {
      // Stereo into mono: the two sides are averaged.
      const auto l = other.channel(0);
      const auto r = other.channel(1);
      for (std::size_t i = 0; i < count; ++i) dst[i] += (l[i] + r[i]) * 0.5f * gain;
    }
  }
}

void AudioBuffer::scale(float gain) {
  for (auto& ch : data_)
    for (float& s : ch) s *= gain;
}

float AudioBuffer::peak() const {
  float p = 0.0f;
  for (const auto& ch : data_)
    for (float s : ch) p = std::max(p, std::abs(s));
  return p;
}

}  // namespace audiogen
