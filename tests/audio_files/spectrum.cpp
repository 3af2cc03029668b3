/*
 * Measures how a signal's power spreads over frequency. The constructor cuts the samples into
 * Hann-windowed blocks that overlap by half, transforms each with a radix-2 FFT and sums the
 * squared magnitudes of the bins from DC to half the rate. fraction and strongestBin then only
 * read those sums, so the scale of the sum cancels in fraction's ratio.
 */
#include "spectrum.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>

namespace {

// In-place iterative radix-2 transform.
void fft(std::vector<std::complex<double>>& x) {
  const std::size_t n = x.size();
  // Bit-reversal reorder: j carries the reversed count of i, so for n = 8 the pairs 1↔4 and 3↔6
  // swap. The loop relies on n being a power of two.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Butterflies over spans of 2, 4, … n. Each twiddle turns a further e^(−2πi/length), which is
  // the forward sign.
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
    for (std::size_t start = 0; start < n; start += length) {
      std::complex<double> w = 1.0;
      for (std::size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> even = x[start + k];
        const std::complex<double> odd = x[start + k + length / 2] * w;
        x[start + k] = even + odd;
        x[start + k + length / 2] = even - odd;
        w *= step;
      }
    }
  }
}

}  // namespace

// Bins run from 0 to blockSize/2, which is DC through half the rate. At 44100 Hz a block of 4096
// gives about 10.77 Hz per bin.
PowerSpectrum::PowerSpectrum(const std::vector<float>& samples, long rate, std::size_t blockSize)
    : power_(blockSize / 2 + 1, 0.0), hzPerBin_(static_cast<double>(rate) / static_cast<double>(blockSize)) {
  if (blockSize < 2 || (blockSize & (blockSize - 1)) != 0) throw std::invalid_argument("block size must be a power of two");
  std::vector<double> window(blockSize);
  for (std::size_t i = 0; i < blockSize; ++i)
    window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(blockSize));
  std::vector<std::complex<double>> block(blockSize);
  // Steps by half a block, and samples past the end are zero-filled. Empty input still yields one
  // all-zero block, and fraction's total > 0 guard then returns 0.
  for (std::size_t start = 0;; start += blockSize / 2) {
    for (std::size_t i = 0; i < blockSize; ++i)
      block[i] = start + i < samples.size() ? samples[start + i] * window[i] : 0.0;
    fft(block);
    for (std::size_t k = 0; k < power_.size(); ++k) power_[k] += std::norm(block[k]);
    if (start + blockSize >= samples.size()) break;
  }
}

double PowerSpectrum::fraction(double lowHz, double highHz) const {
  double total = 0.0, inside = 0.0;
  for (std::size_t k = 0; k < power_.size(); ++k) {
    total += power_[k];
    if (binHz(k) >= lowHz && binHz(k) < highHz) inside += power_[k];
  }
  return total > 0.0 ? inside / total : 0.0;
}

std::size_t PowerSpectrum::strongestBin(double lowHz, double highHz) const {
  // bins() marks that no bin in [lowHz, highHz) has been seen yet, and it is returned as such if
  // none is. The strict > keeps the lower bin on ties.
  std::size_t best = bins();
  for (std::size_t k = 0; k < power_.size(); ++k)
    if (binHz(k) >= lowHz && binHz(k) < highHz && (best == bins() || power_[k] > power_[best])) best = k;
  return best;
}
