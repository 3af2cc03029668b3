/*
 * A riser fills its note's whole gate with band-passed noise per channel and a rising sine, both
 * swelling with the square of the elapsed fraction. An impact lasts 2.5 s whatever its gate: a
 * falling sine plus low-passed brown noise, saturated by tanh.
 */
#include "music/instruments/transitions.hpp"

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/noise.hpp"
#include "dsp/oscillator.hpp"

namespace audiogen {

void playRiser(const NoteEvent& note, const Automation&, AudioBuffer& stem) {
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(note.length);
  WhiteNoise noiseLeft(noteSeed(note, 21)), noiseRight(noteSeed(note, 22));
  StateVariableFilter bandLeft, bandRight;
  Oscillator tone;
  auto outLeft = stem.channel(0);
  auto outRight = stem.channel(stem.channels() - 1);
  for (std::size_t i = 0; i < length && begin + i < stem.frames(); ++i) {
    // u runs from 0 toward 1 across the gate; a zero-length gate skips the loop, so this division
    // never runs with a zero length.
    const double u = static_cast<double>(i) / static_cast<double>(length);
    if (i % kControlInterval == 0) {
      // Five octaves of sweep, 300 Hz to 9600 Hz; the right side sits 5% higher for width.
      const double cutoff = 300.0 * std::pow(2.0, 5.0 * u);
      bandLeft.set(cutoff, 0.5);
      bandRight.set(cutoff * 1.05, 0.5);
    }
    // Cut just before the downbeat so the drop lands in a moment of space.
    const double tailCut = 1.0 - smoothStep(0.985, 1.0, u);
    const float env = static_cast<float>(u * u * tailCut) * note.velocity;
    // Three octaves, 220 Hz to 1760 Hz.
    const float sweep = tone.sine(220.0 * std::pow(2.0, 3.0 * u)) * static_cast<float>(std::pow(u, 1.5)) * 0.15f;
    outLeft[begin + i] += (bandLeft.bandpass(noiseLeft.next()) * 0.6f) * env + sweep * env;
    outRight[begin + i] += (bandRight.bandpass(noiseRight.next()) * 0.6f) * env + sweep * env;
  }
}

void playImpact(const NoteEvent& note, const Automation&, AudioBuffer& stem) {
  const std::size_t begin = startFrame(note);
  const std::size_t length = framesFor(2.5);
  Oscillator boom;
  BrownNoise rumble(noteSeed(note, 23));
  OnePole rumbleFilter;
  rumbleFilter.setCutoff(160.0);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Falls from 62 Hz to 32 Hz over about a second.
    const double hz = 32.0 + 30.0 * std::exp(-t / 0.25);
    const float body = boom.sine(hz) * static_cast<float>(decayEnvelope(t, 2.2));
    const float texture = rumbleFilter.lowpass(rumble.next()) * static_cast<float>(decayEnvelope(t, 1.4)) * 3.0f;
    const float value = std::tanh(1.3f * (body + texture)) * static_cast<float>(onsetRamp(t, 0.001));
    stem.addPanned(begin + i, value * note.velocity, note.pan);
  }
}

}  // namespace audiogen
