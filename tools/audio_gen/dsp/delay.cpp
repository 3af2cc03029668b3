/*
 * Makes the stereo wet signal of a ping-pong echo from a send, using two circular delay lines of
 * equal length that feed each other through one-pole low-passes.
 */
#include "dsp/delay.hpp"

#include <cmath>
#include <vector>

#include "dsp/filter.hpp"

namespace audiogen {

AudioBuffer pingPongEcho(const AudioBuffer& send, const EchoSettings& settings) {
  // At least one frame, so the circular index always has a slot.
  const std::size_t delay = std::max<std::size_t>(1, framesFor(settings.delaySeconds));
  const std::size_t frames = send.frames();
  AudioBuffer wet(2, frames);
  std::vector<float> lineLeft(delay, 0.0f), lineRight(delay, 0.0f);
  OnePole dampLeft, dampRight;
  dampLeft.setCutoff(settings.dampingHz);
  dampRight.setCutoff(settings.dampingHz);

  const auto inLeft = send.channel(0);
  // A mono send reads channel 0 for both sides.
  const auto inRight = send.channel(send.channels() - 1);
  auto outLeft = wet.channel(0);
  auto outRight = wet.channel(1);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    // Each slot is read before it is overwritten, so the output lags the input by exactly delay
    // frames.
    const float delayedLeft = lineLeft[pos];
    const float delayedRight = lineRight[pos];
    outLeft[i] = delayedLeft;
    outRight[i] = delayedRight;
    // The input enters on the left; each channel feeds the other, so repeats bounce across.
    const float mono = 0.5f * (inLeft[i] + inRight[i]);
    lineLeft[pos] = mono + settings.feedback * dampLeft.lowpass(delayedRight);
    lineRight[pos] = settings.feedback * dampRight.lowpass(delayedLeft);
    if (++pos == delay) pos = 0;
  }
  return wet;
}

}  // namespace audiogen
