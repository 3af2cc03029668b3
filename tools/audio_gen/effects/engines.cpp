#include <array>

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/noise.hpp"
#include "dsp/oscillator.hpp"
#include "dsp/reverb.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"

namespace audiogen {

// Throttle rising over five seconds: rumble, a wobbling engine tone, a turbine whine and hiss,
// all climbing together. The two sides differ in noise and detune, so it sounds wide.
AudioBuffer shuttleEngine() {
  constexpr double kSeconds = 7.5;
  AudioBuffer out(2, framesFor(kSeconds));
  for (int side = 0; side < 2; ++side) {
    BrownNoise rumble(0x5A17 + static_cast<std::uint64_t>(side));
    WhiteNoise hiss(0x5A27 + static_cast<std::uint64_t>(side));
    StateVariableFilter rumbleFilter, engineFilter, hissFilter;
    Oscillator engine, engineSub, wobble, whine, whineHigh;
    const double detune = side == 0 ? 1.0 : 1.006;
    auto ch = out.channel(side);
    for (std::size_t i = 0; i < out.frames(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double throttle = smoothStep(0.0, 5.5, t);
      if (i % 16 == 0) {
        rumbleFilter.set(80.0 + 260.0 * throttle, 0.2);
        engineFilter.set(350.0 + 1400.0 * throttle, 0.3);
        hissFilter.set(1500.0 + 4500.0 * throttle, 0.3);
      }
      const double engineHz = (45.0 + 75.0 * throttle) * detune * (1.0 + 0.02 * wobble.sine(6.3));
      const float tone = engineFilter.lowpass(engine.saw(engineHz) * 0.7f + engineSub.square(engineHz * 0.5) * 0.3f);
      const double whineHz = (700.0 + 1900.0 * std::pow(throttle, 1.5)) * detune;
      const float turbine = whine.sine(whineHz) + 0.35f * whineHigh.sine(whineHz * 1.5);
      const float value = rumbleFilter.lowpass(rumble.next()) * static_cast<float>(2.2 * (0.35 + 0.65 * throttle)) +
                          tone * 0.35f + turbine * static_cast<float>(0.05 + 0.1 * throttle) +
                          hissFilter.bandpass(hiss.next()) * static_cast<float>(0.08 + 0.22 * throttle);
      ch[i] = value;
    }
  }
  fadeIn(out, 0.9);
  fadeOut(out, 1.3);
  return out;
}

// A deep hum whose detuned pair beats slowly, a throbbing mid drone, a rumble underneath and a
// faint high whine drifting across the room.
AudioBuffer spaceshipHum() {
  constexpr double kSeconds = 9.0;
  AudioBuffer out(2, framesFor(kSeconds));
  Oscillator humA, humB, mid, midFifth, throb, swell, whine, whineDrift, whinePan;
  BrownNoise rumble(0x5B1F);
  StateVariableFilter humFilter, rumbleFilter;
  humFilter.set(320.0, 0.25);
  rumbleFilter.set(120.0, 0.1);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const float hum = humFilter.lowpass(humA.saw(41.0) + humB.saw(41.35)) * 0.5f;
    const float swellGain = 0.75f + 0.25f * swell.sine(0.23);
    const float throbGain = 0.8f + 0.2f * throb.sine(2.2);
    const float drone = (mid.triangle(82.0) * 0.6f + midFifth.triangle(123.2) * 0.3f) * swellGain * throbGain;
    const float deep = rumbleFilter.lowpass(rumble.next()) * 2.0f;
    const float centre = hum + drone * 0.6f + deep;
    const float high = whine.sine(1180.0 + 15.0 * whineDrift.sine(0.3)) * 0.03f;
    const PanGains drift = panGains(0.7f * whinePan.sine(0.11));
    out.channel(0)[i] = centre + high * drift.left;
    out.channel(1)[i] = centre + high * drift.right;
  }
  out.mix(reverberate(out, {0.88f, 0.5f, 0.03}), 0.4f);
  fadeIn(out, 1.0);
  fadeOut(out, 1.5);
  return out;
}

}  // namespace audiogen
