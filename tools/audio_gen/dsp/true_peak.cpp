#include "dsp/true_peak.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace audiogen {
namespace {

constexpr int kOversampling = 4;
constexpr int kHalfTaps = 8;  // samples on each side of the point being rebuilt

using Phase = std::array<float, 2 * kHalfTaps>;

// Hann-windowed sinc taps for the points a quarter, a half and three quarters of the way to the
// next sample; each phase is scaled to unity gain at DC.
std::array<Phase, kOversampling - 1> interpolationPhases() {
  std::array<Phase, kOversampling - 1> phases{};
  for (int p = 1; p < kOversampling; ++p) {
    const double fraction = static_cast<double>(p) / kOversampling;
    std::array<double, 2 * kHalfTaps> taps{};
    double sum = 0.0;
    for (int m = -kHalfTaps + 1; m <= kHalfTaps; ++m) {
      const double u = fraction - m;
      const double sinc = std::sin(kPi * u) / (kPi * u);
      const double window = std::pow(std::cos(kPi * u / (2.0 * kHalfTaps)), 2.0);
      taps[static_cast<std::size_t>(m + kHalfTaps - 1)] = sinc * window;
      sum += sinc * window;
    }
    for (std::size_t k = 0; k < taps.size(); ++k)
      phases[static_cast<std::size_t>(p - 1)][k] = static_cast<float>(taps[k] / sum);
  }
  return phases;
}

}  // namespace

std::vector<float> reconstructedPeaks(std::span<const float> samples) {
  static const auto phases = interpolationPhases();
  // Silence on either side, so every point has its full set of neighbours.
  std::vector<float> padded(samples.size() + 2 * kHalfTaps, 0.0f);
  for (std::size_t i = 0; i < samples.size(); ++i) padded[i + kHalfTaps] = samples[i];
  std::vector<float> peaks(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float* neighbours = padded.data() + i + 1;  // samples i - 7 to i + 8
    float peak = std::abs(samples[i]);
    for (const Phase& taps : phases) {
      float value = 0.0f;
      for (std::size_t k = 0; k < taps.size(); ++k) value += taps[k] * neighbours[k];
      peak = std::max(peak, std::abs(value));
    }
    peaks[i] = peak;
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
