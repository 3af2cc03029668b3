/*
 * Builds a stereo wet signal from a send. Both send channels are averaged to one signal, and each
 * output channel runs that signal through its own eight parallel damped combs followed by four
 * all-passes in series. The right channel's delay lines are each 23 samples longer, so the two
 * tails differ.
 */
#include "dsp/reverb.hpp"

#include <array>
#include <vector>

namespace audiogen {
namespace {

class Comb {
public:
  explicit Comb(std::size_t length) : line_(length, 0.0f) {}
  // Reads before writing, so the delay is exactly the line length. store_ low-passes the
  // recirculated signal, and a larger damping keeps more of its old value, which dulls the tail
  // faster.
  float process(float input, float feedback, float damping) {
    const float out = line_[pos_];
    store_ = out * (1.0f - damping) + store_ * damping;
    line_[pos_] = input + store_ * feedback;
    if (++pos_ == line_.size()) pos_ = 0;
    return out;
  }

private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
  float store_ = 0.0f;
};

class AllPass {
public:
  explicit AllPass(std::size_t length) : line_(length, 0.0f) {}
  float process(float input) {
    const float delayed = line_[pos_];
    line_[pos_] = input + delayed * 0.5f;
    if (++pos_ == line_.size()) pos_ = 0;
    return delayed - input;
  }

private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
};

constexpr std::array<std::size_t, 8> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassLengths{556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;

void runChannel(std::span<const float> input, std::span<float> output, std::size_t spread,
                std::size_t preDelay, const ReverbSettings& settings) {
  std::vector<Comb> combs;
  for (auto length : kCombLengths) combs.emplace_back(length + spread);
  std::vector<AllPass> allPasses;
  for (auto length : kAllPassLengths) allPasses.emplace_back(length + spread);

  constexpr float kInputGain = 0.015f;
  for (std::size_t i = 0; i < output.size(); ++i) {
    // The input is delayed by preDelay frames. The wet buffer is only as long as the send, so any
    // tail beyond its end is lost.
    const float in = i >= preDelay ? input[i - preDelay] * kInputGain : 0.0f;
    float sum = 0.0f;
    for (auto& comb : combs) sum += comb.process(in, settings.roomSize, settings.damping);
    for (auto& allPass : allPasses) sum = allPass.process(sum);
    output[i] = sum;
  }
}

}  // namespace

AudioBuffer reverberate(const AudioBuffer& send, const ReverbSettings& settings) {
  AudioBuffer wet(2, send.frames());
  const std::size_t preDelay = framesFor(settings.preDelaySeconds);
  // Both channels feed both tanks so a hard-panned send still fills the room.
  std::vector<float> mono(send.frames());
  const auto l = send.channel(0);
  // For a mono send both spans are channel 0, so the average is the signal itself.
  const auto r = send.channel(send.channels() - 1);
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (l[i] + r[i]);
  runChannel(mono, wet.channel(0), 0, preDelay, settings);
  runChannel(mono, wet.channel(1), kStereoSpread, preDelay, settings);
  return wet;
}

}  // namespace audiogen
