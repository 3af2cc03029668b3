#pragma once
// True peak: the largest magnitude of the waveform a converter rebuilds from the samples,
// estimated at four times the sample rate. Where samples straddle a crest the waveform rises
// above both of them; a player's decoder and output stage reach such peaks.
#include <span>
#include <vector>

#include "core/audio_buffer.hpp"

namespace audiogen {

// For each sample i, the largest magnitude of the rebuilt waveform from sample i up to sample i + 1.
std::vector<float> reconstructedPeaks(std::span<const float> samples);

// The largest rebuilt magnitude over all channels, linear.
float truePeak(const AudioBuffer& audio);

}  // namespace audiogen
