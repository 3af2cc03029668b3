#pragma once
// Look-ahead peak limiter for whole buffers: the gain curve is a windowed minimum smoothed by a
// moving average of the same half-width, which keeps every sample, and the waveform rebuilt
// between samples, under the ceiling without stepping the gain.
#include "core/audio_buffer.hpp"

namespace audiogen {

struct LimiterSettings {
  float ceiling = 0.84f;         // linear true peak the output does not exceed
  double lookAheadSeconds = 0.003;
  double releaseSeconds = 0.12;
};

void limitPeaks(AudioBuffer& audio, const LimiterSettings& settings);

}  // namespace audiogen
