/*
 * Measures integrated loudness. Each channel runs through the shelf and high-pass filters sample
 * by sample, its squared output is averaged per 100 ms hop, and the hop energies are summed across
 * channels. Every run of four consecutive hops forms a 400 ms block, so blocks start one hop
 * apart. Blocks pass an absolute gate and then a relative gate, and the mean energy of the
 * survivors is converted to LUFS.
 */
#include "dsp/loudness.hpp"

#include <cmath>
#include <vector>

#include "dsp/filter.hpp"

namespace audiogen {
namespace {

Biquad highShelf() {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  // Bilinear prewarping: k is the tangent of pi times f0 over the sample rate. Each coefficient is
  // divided by a0 so the filter's leading denominator term is 1.
  const double k = std::tan(kPi * f0 / kSampleRate);
  const double vh = std::pow(10.0, gainDb / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return Biquad((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
}

Biquad highPass() {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(kPi * f0 / kSampleRate);
  const double a0 = 1.0 + k / q + k * k;
  return Biquad(1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
}

double toLufs(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20)); }

}  // namespace

double integratedLoudness(const AudioBuffer& audio) {
  const std::size_t n = audio.frames();
  const std::size_t hop = kSampleRate / 10;  // 100 ms
  const std::size_t blockHops = 4;           // 400 ms blocks
  // Frames after the last whole hop are ignored; with fewer than four hops no block forms, and the
  // result is -70.
  const std::size_t hops = n / hop;

  // Mean square of K-weighted audio per 100 ms hop, summed over channels.
  std::vector<double> hopEnergy(hops, 0.0);
  for (int c = 0; c < audio.channels(); ++c) {
    // Fresh filters per channel keep one channel's state out of the next, and within a channel
    // they run unbroken across hops.
    Biquad shelf = highShelf();
    Biquad pass = highPass();
    const auto ch = audio.channel(c);
    for (std::size_t h = 0; h < hops; ++h) {
      double sum = 0.0;
      for (std::size_t i = h * hop; i < (h + 1) * hop; ++i) {
        const double y = pass.process(shelf.process(ch[i]));
        sum += y * y;
      }
      hopEnergy[h] += sum / static_cast<double>(hop);
    }
  }

  std::vector<double> blocks;
  for (std::size_t h = 0; h + blockHops <= hops; ++h) {
    double energy = 0.0;
    for (std::size_t j = 0; j < blockHops; ++j) energy += hopEnergy[h + j];
    energy /= static_cast<double>(blockHops);
    if (toLufs(energy) > -70.0) blocks.push_back(energy);
  }
  if (blocks.empty()) return -70.0;

  double mean = 0.0;
  for (double e : blocks) mean += e;
  mean /= static_cast<double>(blocks.size());
  // The relative gate comes from the mean of linear energies, not of LUFS values.
  const double relativeGate = toLufs(mean) - 10.0;

  double gated = 0.0;
  std::size_t count = 0;
  for (double e : blocks) {
    if (toLufs(e) > relativeGate) {
      gated += e;
      ++count;
    }
  }
  return count == 0 ? -70.0 : toLufs(gated / static_cast<double>(count));
}

}  // namespace audiogen
