/*
 * Measures levels and masters a buffer in place: an optional high-pass, then one gain toward the
 * loudness target, capped by the limiting allowed, then the limiter.
 */
#include "assets/mastering.hpp"

#include <algorithm>
#include <cmath>

#include "core/decibels.hpp"
#include "dsp/high_pass.hpp"
#include "dsp/limiter.hpp"
#include "dsp/loudness.hpp"
#include "dsp/true_peak.hpp"

namespace audiogen {
namespace {

float dcOffset(const AudioBuffer& audio) {
  double furthest = 0.0;
  for (int c = 0; c < audio.channels(); ++c) {
    double sum = 0.0;
    for (float s : audio.channel(c)) sum += s;
    // An empty buffer counts as no offset rather than dividing by zero.
    const double mean = audio.frames() == 0 ? 0.0 : sum / static_cast<double>(audio.frames());
    if (std::abs(mean) > std::abs(furthest)) furthest = mean;
  }
  return static_cast<float>(furthest);
}

}  // namespace

Levels measureLevels(const AudioBuffer& audio) {
  return {integratedLoudness(audio), gainToDb(truePeak(audio)), dcOffset(audio)};
}

void master(AudioBuffer& audio, const Mastering& mastering) {
  if (mastering.highPassHz > 0.0f) highPass(audio, mastering.highPassHz);
  const float ceiling = dbToGain(kCeilingDb);
  const float peak = truePeak(audio);
  // Silence is left as it is, since there is no peak to divide by.
  if (peak <= 0.0f) return;
  const auto measured = static_cast<float>(integratedLoudness(audio));
  float gain = dbToGain(mastering.targetLufs - measured);
  // The cap lets the scaled true peak reach at most the ceiling plus maxLimitingDb, so the limiter
  // never takes off more than that.
  gain = std::min(gain, ceiling * dbToGain(mastering.maxLimitingDb) / peak);
  audio.scale(gain);
  limitPeaks(audio, {.ceiling = ceiling});
}

}  // namespace audiogen
