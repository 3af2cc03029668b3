#include <array>

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/noise.hpp"
#include "dsp/oscillator.hpp"
#include "dsp/reverb.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"

namespace audiogen {

// Spool-up from idle to full throttle in a little over a second, then full power: rumble, a
// jet roar, a wobbling engine tone, a turbine whine and hiss. Each cue restarts the file quietly
// and the next take, as soon as 1.5 s later, raises it to full volume, so it must be at full
// power by then; and it must sound at once, not fade in. The two sides differ in noise and
// detune, so it sounds wide.
AudioBuffer shuttleEngine() {
  constexpr double kSeconds = 8.0;
  constexpr double kSpoolSeconds = 1.1;
  constexpr double kIdle = 0.35;  // throttle at the start
  AudioBuffer out(2, framesFor(kSeconds));
  for (int side = 0; side < 2; ++side) {
    const auto seed = static_cast<std::uint64_t>(side);
    BrownNoise rumble(0x5A17 + seed);
    PinkNoise roar(0x5A37 + seed);
    WhiteNoise hiss(0x5A27 + seed), drift(0x5A47 + seed);
    StateVariableFilter rumbleFilter, roarFilter, engineFilter, hissFilter;
    OnePole driftFilter;
    driftFilter.setCutoff(1.5);
    Oscillator engine, engineSub, wobble, whine, whineHigh;
    const double detune = side == 0 ? 1.0 : 1.006;
    auto ch = out.channel(side);
    for (std::size_t i = 0; i < out.frames(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double spool = smoothStep(0.0, kSpoolSeconds, t);
      // Full power is never perfectly steady: a slow random wander of a few percent.
      const double throttle = (kIdle + (1.0 - kIdle) * spool) * (1.0 + 4.0 * driftFilter.lowpass(drift.next()));
      if (i % 16 == 0) {
        rumbleFilter.set(70.0 + 150.0 * throttle, 0.2);
        roarFilter.set(300.0 + 700.0 * throttle, 0.3);
        engineFilter.set(300.0 + 1500.0 * throttle, 0.3);
        hissFilter.set(1800.0 + 4200.0 * throttle, 0.3);
      }
      const double engineHz = (45.0 + 65.0 * throttle) * detune * (1.0 + 0.015 * wobble.sine(7.1));
      const float tone = engineFilter.lowpass(engine.saw(engineHz) * 0.7f + engineSub.square(engineHz * 0.5) * 0.3f);
      const double whineHz = (850.0 + 1900.0 * std::pow(spool, 1.3)) * detune;
      const float turbine = whine.sine(whineHz) + 0.3f * whineHigh.sine(whineHz * 1.5);
      const auto power = static_cast<float>(throttle);
      const float value = rumbleFilter.lowpass(rumble.next()) * (0.4f + 0.7f * power) +
                          roarFilter.bandpass(roar.next()) * power * power * 1.6f + tone * (0.15f + 0.2f * power) +
                          turbine * (0.03f + 0.06f * power) + hissFilter.bandpass(hiss.next()) * (0.03f + 0.12f * power);
      ch[i] = value;
    }
  }
  fadeIn(out, 0.015);
  fadeOut(out, 0.8);
  return out;
}

// A deep hum on D whose detuned pair beats slowly, a throbbing mid drone and a band of engine-room
// air that carry the hum's pulse into the range small speakers play, a rumble underneath and a
// faint high whine drifting across the room.
AudioBuffer spaceshipHum() {
  constexpr double kSeconds = 9.5;
  constexpr double kRoot = 36.71;  // D1
  AudioBuffer out(2, framesFor(kSeconds));
  Oscillator humA, humB, mid, midFifth, throb, swell, whine, whineDrift, whinePan;
  BrownNoise rumble(0x5B1F);
  PinkNoise air(0x5B2F);
  StateVariableFilter humFilter, midFilter, airFilter, rumbleFilter;
  humFilter.set(750.0, 0.35);
  midFilter.set(420.0, 0.45);
  airFilter.set(380.0, 0.5);
  rumbleFilter.set(90.0, 0.1);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    // The pair beats at 0.25 Hz; the throb pulses the whole engine about twice a second.
    const float throbGain = 0.75f + 0.25f * throb.sine(2.2);
    const float swellGain = 0.8f + 0.2f * swell.sine(0.23);
    const float hum = std::tanh(1.5f * humFilter.lowpass(humA.saw(kRoot) + humB.saw(kRoot + 0.25))) * 0.3f;
    const float drone = midFilter.bandpass(mid.saw(4.0 * kRoot) * 0.6f + midFifth.saw(6.0 * kRoot * 1.002) * 0.4f);
    const float engineAir = airFilter.bandpass(air.next()) * 2.2f;
    const float deep = rumbleFilter.lowpass(rumble.next()) * 0.6f;
    const float centre = hum * swellGain + (drone * 1.1f + engineAir) * throbGain * swellGain + deep;
    const float high = whine.sine(32.0 * kRoot + 15.0 * whineDrift.sine(0.3)) * 0.025f;
    const PanGains drift = panGains(0.7f * whinePan.sine(0.11));
    out.channel(0)[i] = centre + high * drift.left;
    out.channel(1)[i] = centre + high * drift.right;
  }
  out.mix(reverberate(out, {0.88f, 0.5f, 0.03}), 0.4f);
  // Each of its two cues restarts it: a quick swell, not a long fade.
  fadeIn(out, 0.25);
  fadeOut(out, 1.2);
  return out;
}

}  // namespace audiogen
