/*
 * Builds each drum hit sample by sample into the stem from a tone or metal source and seeded
 * noise, shaped by decaying envelopes and a filter, then panned by the note. Each noise source is
 * seeded from the note and a salt unique to its drum or channel, so a render repeats exactly and
 * two drums struck together draw different noise. Both hats share one voice that differs only in
 * decay and salt. The crash writes two independently seeded channels directly for width instead of
 * panning.
 */
#include "music/instruments/drums.hpp"

#include <array>

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/noise.hpp"
#include "dsp/oscillator.hpp"

namespace audiogen {
namespace {

// The six detuned squares of the classic analogue cymbal, raised for a brighter metal.
class MetalCluster {
public:
  explicit MetalCluster(double scale) : scale_(scale) {}
  // Averages six fixed-frequency squares scaled by the constructor's factor; with the hat's 1.7
  // the highest sits at 1360 Hz.
  float next() {
    static constexpr std::array<double, 6> kRatios{205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    float sum = 0.0f;
    for (std::size_t i = 0; i < kRatios.size(); ++i) sum += oscillators_[i].square(kRatios[i] * scale_);
    return sum / 6.0f;
  }

private:
  double scale_;
  std::array<Oscillator, 6> oscillators_{Oscillator(0.1), Oscillator(0.7), Oscillator(0.3),
                                          Oscillator(0.9), Oscillator(0.5), Oscillator(0.2)};
};

// Renders 1.2 times the decay, so a closed hat (0.05 s) lasts 60 ms and an open one (0.3 s) lasts
// 360 ms; the 6500 Hz high-pass leaves only the sizzle of the metal and noise mix.
void playHat(const NoteEvent& note, AudioBuffer& stem, double decaySeconds, std::uint64_t salt) {
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(decaySeconds * 1.2);
  MetalCluster metal(1.7);
  WhiteNoise noise(noteSeed(note, salt));
  StateVariableFilter highPass;
  highPass.set(6500.0, 0.2);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const float raw = metal.next() * 0.6f + noise.next() * 0.5f;
    const float env = static_cast<float>(decayEnvelope(t, decaySeconds) * onsetRamp(t, 0.0005));
    stem.addPanned(begin + i, highPass.highpass(raw) * env * note.velocity, note.pan);
  }
}

}  // namespace

void playKick(const NoteEvent& note, const Automation&, AudioBuffer& stem) {
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(0.5);
  Oscillator body;
  WhiteNoise noise(noteSeed(note, 1));
  OnePole clickFilter;
  clickFilter.setCutoff(1500.0);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Pitch starts at 217 Hz (47 + 130 + 40) and settles near 47 Hz within about 100 ms, the 5 ms
    // term giving the attack its snap.
    const double hz = 47.0 + 130.0 * std::exp(-t / 0.03) + 40.0 * std::exp(-t / 0.005);
    const double amp = onsetRamp(t, 0.0008) * decayEnvelope(t, 0.5);
    const float click = clickFilter.highpass(noise.next()) * static_cast<float>(std::exp(-t / 0.003)) * 0.35f;
    // Dividing by tanh(1.6) lets a full-level sine peak at 1 while the saturation still rounds it;
    // the click is added afterwards, unsaturated.
    const float value = std::tanh(1.6f * body.sine(hz) * static_cast<float>(amp)) / std::tanh(1.6f) + click;
    stem.addPanned(begin + i, value * note.velocity, note.pan);
  }
}

void playSnare(const NoteEvent& note, const Automation&, AudioBuffer& stem) {
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(0.35);
  Oscillator low, high;
  WhiteNoise noise(noteSeed(note, 2));
  StateVariableFilter band;
  band.set(4200.0, 0.15);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Both tone sines start 1.4 times higher, about 259 and 462 Hz, and drop to 185 and 330 Hz
    // within tens of milliseconds.
    const double hzDrop = 1.0 + 0.4 * std::exp(-t / 0.01);
    const float tone = low.sine(185.0 * hzDrop) * static_cast<float>(std::exp(-t / 0.05)) * 0.55f +
                       high.sine(330.0 * hzDrop) * static_cast<float>(std::exp(-t / 0.03)) * 0.3f;
    const auto filtered = band.process(noise.next());
    const float rattle = (filtered.band + 0.4f * filtered.high) * static_cast<float>(decayEnvelope(t, 0.28)) * 0.9f;
    const float value = (tone + rattle) * static_cast<float>(onsetRamp(t, 0.0005));
    stem.addPanned(begin + i, value * note.velocity, note.pan);
  }
}

void playClap(const NoteEvent& note, const Automation&, AudioBuffer& stem) {
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(0.45);
  WhiteNoise noise(noteSeed(note, 3));
  StateVariableFilter band;
  band.set(1350.0, 0.45);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double env = 0.0;
    // Three 5 ms bursts at 0, 10 and 21 ms stack up, followed at 30 ms by a 0.7-level tail that
    // fades over about 100 ms.
    for (double burst : {0.0, 0.010, 0.021}) env += t >= burst ? std::exp(-(t - burst) / 0.005) : 0.0;
    env += t >= 0.03 ? 0.7 * std::exp(-(t - 0.03) / 0.1) : 0.0;
    const float value = band.bandpass(noise.next()) * static_cast<float>(env * onsetRamp(t, 0.0004)) * 1.6f;
    stem.addPanned(begin + i, value * note.velocity, note.pan);
  }
}

// Salts 4 and 5 keep closed and open hats on different noise.
void playClosedHat(const NoteEvent& note, const Automation&, AudioBuffer& stem) { playHat(note, stem, 0.05, 4); }

void playOpenHat(const NoteEvent& note, const Automation&, AudioBuffer& stem) { playHat(note, stem, 0.3, 5); }

void playCrash(const NoteEvent& note, const Automation&, AudioBuffer& stem) {
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(3.0);
  // Scales 2.3 and 2.31 set the two sides' metal slightly apart, so the channels drift against
  // each other.
  MetalCluster metalLeft(2.3), metalRight(2.31);
  WhiteNoise noiseLeft(noteSeed(note, 6)), noiseRight(noteSeed(note, 7));
  StateVariableFilter highLeft, highRight;
  highLeft.set(4500.0, 0.1);
  highRight.set(4500.0, 0.1);
  const auto left = stem.channel(0);
  const auto right = stem.channel(stem.channels() - 1);
  // Indexes the channel arrays directly, so the loop itself stops at the buffer's end.
  for (std::size_t i = 0; i < length && begin + i < stem.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const float env = static_cast<float>(decayEnvelope(t, 2.6) * onsetRamp(t, 0.001)) * note.velocity * 0.45f;
    left[begin + i] += highLeft.highpass(noiseLeft.next() + metalLeft.next() * 0.5f) * env;
    right[begin + i] += highRight.highpass(noiseRight.next() + metalRight.next() * 0.5f) * env;
  }
}

}  // namespace audiogen
