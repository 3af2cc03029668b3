#include "assets/mastering.hpp"

#include <algorithm>

#include "core/decibels.hpp"
#include "dsp/limiter.hpp"
#include "dsp/loudness.hpp"

namespace audiogen {

Levels master(AudioBuffer& audio, const Mastering& mastering) {
  const float ceiling = dbToGain(kCeilingDb);
  const float peak = audio.peak();
  if (peak <= 0.0f) return {integratedLoudness(audio), gainToDb(0.0f)};

  const auto measured = static_cast<float>(integratedLoudness(audio));
  float gain = dbToGain(mastering.targetLufs - measured);
  gain = std::min(gain, ceiling * dbToGain(mastering.maxLimitingDb) / peak);
  audio.scale(gain);
  limitPeaks(audio, {.ceiling = ceiling});
  return {integratedLoudness(audio), gainToDb(audio.peak())};
}

}  // namespace audiogen
