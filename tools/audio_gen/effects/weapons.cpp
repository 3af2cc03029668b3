#include <array>

#include "core/random.hpp"
#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/noise.hpp"
#include "dsp/oscillator.hpp"
#include "dsp/reverb.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"

namespace audiogen {
namespace {

// One energy bolt: a crack of noise and a falling, ring-modulated tone doubled a little sharp,
// which rings long enough to carry each shot's weight.
void addBolt(AudioBuffer& out, double start, double topHz, float level, float pan, std::uint64_t seed) {
  constexpr double kSeconds = 0.42;
  Oscillator carrier, twin, ring, square;
  WhiteNoise crack(seed);
  StateVariableFilter crackFilter;
  crackFilter.set(3000.0, 0.2);
  const std::size_t begin = frameAt(start);
  for (std::size_t i = 0; i < framesFor(kSeconds); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = 170.0 + topHz * std::exp(-t / 0.07);
    const float tone = (carrier.sine(hz) + 0.5f * twin.sine(hz * 1.012)) * (0.6f + 0.4f * ring.sine(hz * 1.47)) +
                       square.square(hz * 0.5) * 0.3f;
    // Full strength for the first few hundredths, then the ring dies away.
    const float env = static_cast<float>(onsetRamp(t, 0.001) * decayEnvelope(t - std::min(t, 0.035), kSeconds));
    const float burst = crackFilter.highpass(crack.next()) * static_cast<float>(decayEnvelope(t, 0.025));
    out.addPanned(begin + i, (tone * env + burst * 0.5f) * level, pan);
  }
}

// A turret round: a sharp noise burst, a low thump and the click of the mechanism.
void addRound(AudioBuffer& out, double start, float level, float pan, Random& random) {
  WhiteNoise blast(random.next());
  StateVariableFilter blastFilter;
  blastFilter.set(random.range(900.0f, 1300.0f), 0.2f);
  Oscillator thump, pew;
  const double pewHz = random.range(850.0f, 1000.0f);
  const std::size_t begin = frameAt(start);
  for (std::size_t i = 0; i < framesFor(0.1); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const float noise = blastFilter.highpass(blast.next()) * static_cast<float>(decayEnvelope(t, 0.045));
    const float low = thump.sine(60.0 + 80.0 * std::exp(-t / 0.012)) * static_cast<float>(decayEnvelope(t, 0.1));
    const float zap = pew.square(300.0 + pewHz * std::exp(-t / 0.015)) * static_cast<float>(decayEnvelope(t, 0.04)) * 0.2f;
    // Driven into saturation like a recorded gunshot: the crack's spikes flatten and the body comes up.
    const float round = std::tanh(2.5f * (noise * 0.8f + low + zap)) * 0.6f;
    out.addPanned(begin + i, round * static_cast<float>(onsetRamp(t, 0.0007)) * level, pan);
  }
  const std::array<Mode, 2> click{{{random.range(2400.0f, 2700.0f), 0.02, 1.0f}, {3700.0, 0.015, 0.6f}}};
  addModes(out, start, click, level * 0.25f, pan);
}

// The turret swinging round: a motor whine that speeds up and slows, with a mains buzz on it.
void addServo(AudioBuffer& out, double start, double seconds, double lowHz, double highHz, float level) {
  Oscillator motor, harmonic, buzz;
  StateVariableFilter filter;
  filter.set(2200.0, 0.25);
  const std::size_t begin = frameAt(start);
  for (std::size_t i = 0; i < framesFor(seconds); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double u = t / seconds;
    const double hz = lowHz + (highHz - lowHz) * std::sin(kPi * u);
    const float raw = motor.saw(hz) * 0.6f + harmonic.sine(hz * 2.0) * 0.4f;
    const float env = static_cast<float>(smoothStep(0.0, 0.08, t) * (1.0 - smoothStep(seconds - 0.08, seconds, t)));
    out.addPanned(begin + i, filter.lowpass(raw) * (0.8f + 0.2f * buzz.square(120.0)) * env * level, -0.2f);
  }
  static constexpr std::array<Mode, 2> kStop{{{1450.0, 0.03, 1.0f}, {2900.0, 0.02, 0.5f}}};
  addModes(out, start + seconds, kStop, level * 0.8f, -0.2f);
}

}  // namespace

// A volley of five bolts, the last two a beat behind the first three, then the crackle of what
// they hit.
AudioBuffer blasterFire() {
  struct Shot {
    double start;
    double topHz;
    float level;
    float pan;
  };
  static constexpr std::array<Shot, 5> kVolley{{
      {0.0, 2400.0, 0.7f, -0.25f}, {0.15, 2150.0, 0.65f, 0.1f}, {0.3, 2600.0, 0.75f, 0.3f},
      {0.52, 2300.0, 0.7f, -0.15f}, {0.66, 2500.0, 0.75f, 0.2f},
  }};
  AudioBuffer out(2, framesFor(2.0));
  std::uint64_t seed = 0xF1B0;
  for (const Shot& shot : kVolley) addBolt(out, shot.start, shot.topHz, shot.level, shot.pan, seed++);

  // Crackle: sparse sparks thinning out, over a dull roar that dies away.
  Random random(0xF1E4);
  WhiteNoise roar(0xF1E5);
  StateVariableFilter sparkFilter, roarFilter;
  sparkFilter.set(3200.0, 0.6);
  roarFilter.set(400.0, 0.1);
  const std::size_t begin = frameAt(0.68);
  float spark = 0.0f;
  for (std::size_t i = 0; begin + i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double density = 0.004 * decayEnvelope(t, 1.1);
    if (random.chance(static_cast<float>(density))) spark = random.range(0.3f, 1.0f) * (random.chance(0.5f) ? 1.0f : -1.0f);
    spark *= 0.93f;
    const float crackle = sparkFilter.bandpass(spark) * 5.0f;
    const float dull = roarFilter.lowpass(roar.next()) * static_cast<float>(onsetRamp(t, 0.02) * decayEnvelope(t, 0.9)) * 1.2f;
    out.addPanned(begin + i, crackle + dull, static_cast<float>(0.3 * std::sin(t * 7.0)));
  }
  out.mix(reverberate(out, {0.8f, 0.3f, 0.01}), 0.3f);
  fadeOut(out, 0.15);
  return out;
}

AudioBuffer autoDefence() {
  AudioBuffer out(2, framesFor(4.3));
  addServo(out, 0.0, 0.9, 300.0, 720.0, 0.35f);
  Random random(0xAD3F);
  constexpr int kRounds = 12;
  constexpr double kInterval = 1.0 / 11.0;
  for (int r = 0; r < kRounds; ++r) {
    const double when = 1.05 + r * kInterval + random.range(-0.004f, 0.004f);
    addRound(out, when, random.range(0.75f, 1.0f), r % 2 == 0 ? -0.3f : 0.3f, random);
  }
  // Spent casings tinkling on the deck.
  for (int c = 0; c < 6; ++c) {
    const std::array<Mode, 2> casing{{{random.range(5200.0f, 6400.0f), 0.08, 1.0f}, {random.range(7600.0f, 8600.0f), 0.05, 0.6f}}};
    addModes(out, 2.25 + c * 0.11 + random.range(0.0f, 0.05f), casing, 0.05f, random.range(-0.5f, 0.5f));
  }
  addServo(out, 2.7, 0.8, 260.0, 480.0, 0.3f);
  out.mix(reverberate(out, {0.8f, 0.35f, 0.012}), 0.3f);
  fadeOut(out, 0.3);
  return out;
}

}  // namespace audiogen
