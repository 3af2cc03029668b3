/*
 * Applies a fourth-order Butterworth high-pass as two biquads in cascade, whose Q values are the
 * Butterworth pole pairs.
 */
#include "dsp/high_pass.hpp"

#include <array>
#include <cmath>

#include "dsp/filter.hpp"

namespace audiogen {
namespace {

// One second-order section of the cascade.
Biquad highPassSection(double cutoffHz, double q) {
  // Every coefficient is divided by a0 up front, because Biquad assumes an a0 of 1.
  const double w0 = kTwoPi * cutoffHz / kSampleRate;
  const double alpha = std::sin(w0) / (2.0 * q);
  const double cosW0 = std::cos(w0);
  const double a0 = 1.0 + alpha;
  return Biquad((1.0 + cosW0) / 2.0 / a0, -(1.0 + cosW0) / a0, (1.0 + cosW0) / 2.0 / a0, -2.0 * cosW0 / a0,
                (1.0 - alpha) / a0);
}

// The pole pairs of a fourth-order Butterworth response.
constexpr std::array<double, 2> kSectionQ{0.5411961001461970, 1.3065629648763766};

}  // namespace

void highPass(AudioBuffer& audio, double cutoffHz) {
  for (int c = 0; c < audio.channels(); ++c) {
    // Each channel gets fresh sections, so one channel's filter state never carries into the next.
    Biquad first = highPassSection(cutoffHz, kSectionQ[0]);
    Biquad second = highPassSection(cutoffHz, kSectionQ[1]);
    for (float& s : audio.channel(c)) s = static_cast<float>(second.process(first.process(s)));
  }
}

}  // namespace audiogen
