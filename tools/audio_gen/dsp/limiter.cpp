/*
 * Limits true peaks in place with look-ahead: a per-frame gain comes from every channel's
 * reconstructed peaks, is spread by a windowed minimum, smoothed by a windowed mean and slowed on
 * recovery, then applied to all channels alike.
 */
#include "dsp/limiter.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "dsp/true_peak.hpp"

namespace audiogen {
namespace {

// Minimum of values[i - radius .. i + radius] for every i.
std::vector<float> windowedMinimum(const std::vector<float>& values, std::size_t radius) {
  const std::size_t n = values.size();
  std::vector<float> out(n);
  std::deque<std::size_t> window;  // indices whose values increase from front to back
  std::size_t next = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t last = std::min(n - 1, i + radius);
    for (; next <= last; ++next) {
      while (!window.empty() && values[window.back()] >= values[next]) window.pop_back();
      window.push_back(next);
    }
    while (window.front() + radius < i) window.pop_front();
    out[i] = values[window.front()];
  }
  return out;
}

// Mean of values[i - radius .. i + radius], repeating the end values beyond the ends.
std::vector<float> windowedMean(const std::vector<float>& values, std::size_t radius) {
  const std::size_t n = values.size();
  std::vector<double> prefix(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + values[i];
  const double width = 2.0 * static_cast<double>(radius) + 1.0;
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t lo = i >= radius ? i - radius : 0;
    const std::size_t hi = std::min(n, i + radius + 1);
    // before and after count the window slots past each end, which are filled with the end values;
    // with radius 2 at i 0, values.front() is added twice.
    const double before = static_cast<double>(radius - (i - lo));
    const double after = static_cast<double>(i + radius + 1 - hi);
    const double sum = prefix[hi] - prefix[lo] + before * values.front() + after * values.back();
    out[i] = static_cast<float>(sum / width);
  }
  return out;
}

}  // namespace

void limitPeaks(AudioBuffer& audio, const LimiterSettings& settings) {
  const std::size_t n = audio.frames();
  if (n == 0) return;
  // A value of 1 means no reduction; the largest reduction any channel needs wins, so all channels
  // share one gain curve.
  std::vector<float> needed(n, 1.0f);
  for (int c = 0; c < audio.channels(); ++c) {
    const std::vector<float> peaks = reconstructedPeaks(audio.channel(c));
    for (std::size_t i = 0; i < n; ++i)
      if (peaks[i] > settings.ceiling) needed[i] = std::min(needed[i], settings.ceiling / peaks[i]);
  }
  const std::size_t radius = std::max<std::size_t>(1, framesFor(settings.lookAheadSeconds));
  // The minimum spreads each dip radius frames both ways, so the mean over the same radius stays
  // at or under the needed gain at every peak frame while still ramping smoothly.
  std::vector<float> gain = windowedMean(windowedMinimum(needed, radius), radius);

  // Recovery is slowed further; taking the minimum keeps the guarantee of the windowed curve.
  const float recovery = static_cast<float>(1.0 - std::exp(-1.0 / (settings.releaseSeconds * kSampleRate)));
  float current = 1.0f;
  for (std::size_t i = 0; i < n; ++i) {
    // The gain drops at once but rises toward the curve by at most a recovery fraction per frame.
    current = std::min(gain[i], current + (gain[i] - current) * recovery);
    gain[i] = current;
  }
  for (int c = 0; c < audio.channels(); ++c) {
    auto ch = audio.channel(c);
    // The clamp catches any sample still over the ceiling.
    for (std::size_t i = 0; i < n; ++i) ch[i] = std::clamp(ch[i] * gain[i], -settings.ceiling, settings.ceiling);
  }
}

}  // namespace audiogen
