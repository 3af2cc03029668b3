#pragma once
// Power spectra of decoded audio, for checks of where a sound's energy lies.
#include <cstddef>
#include <vector>

// Averaged power spectrum of `samples` (Welch: Hann-windowed blocks of `blockSize`, a power of
// two, overlapping by half; a signal shorter than one block is zero-padded). Bin k lies at
// k * rate / blockSize Hz.
class PowerSpectrum {
public:
  PowerSpectrum(const std::vector<float>& samples, long rate, std::size_t blockSize);

  double binHz(std::size_t bin) const { return static_cast<double>(bin) * hzPerBin_; }
  std::size_t bins() const { return power_.size(); }
  double power(std::size_t bin) const { return power_[bin]; }
  // Share of the total power in [lowHz, highHz).
  double fraction(double lowHz, double highHz) const;
  // The bin of most power in [lowHz, highHz); bins() when no bin lies there.
  std::size_t strongestBin(double lowHz, double highHz) const;

private:
  std::vector<double> power_;
  double hzPerBin_;
};
