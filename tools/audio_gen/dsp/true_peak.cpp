#include "dsp/true_peak.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace audiogen {
namespace {

constexpr int kOversampling = 4;
constexpr int kHalfTaps = 8;  // samples on each side of the point being rebuilt

using Phase = std::array<double, 2 * kHalfTaps>;

// Hann-windowed sinc taps for the points a quarter, a half and three quarters of the way to the
// next sample; each phase is scaled to unity gain at DC.
std::array<Phase, kOversampling - 1> interpolationPhases() {
  std::array<Phase, kOversampling - 1> phases{};
  for (int p = 1; p < kOversampling; ++p) {
    const double fraction = static_cast<double>(p) / kOversampling;
    Phase& taps = phases[static_cast<std::size_t>(p - 1)];
    double sum = 0.0;
    for (int m = -kHalfTaps + 1; m <= kHalfTaps; ++m) {
      const double u = fraction - m;
      const double sinc = std::sin(kPi * u) / (kPi * u);
      const double window = std::pow(std::cos(kPi * u / (2.0 * kHalfTaps)), 2.0);
      taps[static_cast<std::size_t>(m + kHalfTaps - 1)] = sinc * window;
      sum += sinc * window;
    }
    for (double& tap : taps) tap /= sum;
  }
  return phases;
}

}  // namespace

std::vector<float> reconstructedPeaks(std::span<const float> samples) {
  static const auto phases = interpolationPhases();
  const auto n = static_cast<std::ptrdiff_t>(samples.size());
  std::vector<float> peaks(samples.size());
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    float peak = std::abs(samples[static_cast<std::size_t>(i)]);
    // Beyond the ends the signal is silent.
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(i - kHalfTaps + 1, 0);
    const std::ptrdiff_t last = std::min<std::ptrdiff_t>(i + kHalfTaps, n - 1);
    for (const Phase& taps : phases) {
      double value = 0.0;
      for (std::ptrdiff_t k = first; k <= last; ++k)
        value += taps[static_cast<std::size_t>(k - i + kHalfTaps - 1)] * samples[static_cast<std::size_t>(k)];
      peak = std::max(peak, static_cast<float>(std::abs(value)));
    }
    peaks[static_cast<std::size_t>(i)] = peak;
  }
  return peaks;
}

float truePeak(const AudioBuffer& audio) {
  float peak = 0.0f;
  for (int c = 0; c < audio.channels(); ++c) {
    const std::vector<float> peaks = reconstructedPeaks(audio.channel(c));
    if (!peaks.empty()) peak = std::max(peak, *std::max_element(peaks.begin(), peaks.end()));
  }
  return peak;
}

}  // namespace audiogen
