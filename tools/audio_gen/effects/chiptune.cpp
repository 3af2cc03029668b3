#include <array>
#include <string_view>

#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/noise.hpp"
#include "dsp/oscillator.hpp"
#include "effects/effect_kit.hpp"
#include "effects/effects.hpp"
#include "music/chord.hpp"
#include "music/melody.hpp"
#include "music/pitch.hpp"

namespace audiogen {
namespace {

// Three voices and a noise channel, as an 8-bit sound chip has them: a pulse lead with moving
// width, a bouncing pulse bass, and chords played as fast arpeggios, one tone per 1/50 s frame.
constexpr double kBpm = 140.0;
constexpr double kStep = 60.0 / kBpm / 4.0;
constexpr int kBars = 4;
constexpr std::array<std::string_view, kBars> kChords{"Am", "F", "G", "E"};
constexpr std::string_view kTune =
    "A4/2 C5/2 E5/2 A5/2 G5/4 E5/4 | F5/2 A5/2 C6/4 A5/2 F5/2 C5/4 |"
    "G5/2 B5/2 D6/4 B5/2 G5/2 D5/4 | E5/2 G#5/2 B5/2 E6/2 D6/2 B5/2 G#5/4 | A5/8";
constexpr double kSeconds = (kBars * 16 + 8) * kStep + 0.3;

void addLead(AudioBuffer& out) {
  const Melody tune = parseMelody(kTune);
  double t0 = 0.0;
  for (const MelodyNote& note : tune.notes) {
    const double gate = note.steps * kStep;
    if (note.pitch != kRest) {
      const Adsr amp{0.004, 0.12, 0.65, 0.08};
      const double hz = midiToHz(note.pitch);
      Oscillator osc, widthLfo, vibrato;
      for (std::size_t i = 0; i < framesFor(amp.length(gate)); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double bend = 1.0 + 0.006 * smoothStep(0.12, 0.25, t) * vibrato.sine(6.0);
        const double width = 0.25 + 0.15 * widthLfo.sine(3.0);
        out.addPanned(frameAt(t0) + i, osc.pulse(hz * bend, width) * static_cast<float>(amp.level(t, gate)) * 0.3f, 0.0f);
      }
    }
    t0 += gate;
  }
}

void addBassAndChords(AudioBuffer& out) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord chord = parseChord(kChords[static_cast<std::size_t>(bar)]);
    const int root = chord.rootFrom(33);
    const std::vector<int> tones = chord.voicedFrom(60);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const double start = (bar * 16 + eighth * 2) * kStep;
      const double hz = midiToHz(root + (eighth % 2 == 1 ? 12 : 0));
      Oscillator bass;
      for (std::size_t i = 0; i < framesFor(2 * kStep); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = onsetRamp(t, 0.002) * (1.0 - smoothStep(1.5 * kStep, 2 * kStep, t));
        out.addPanned(frameAt(start) + i, bass.pulse(hz, 0.5) * static_cast<float>(env) * 0.22f, 0.0f);
      }
    }
    Oscillator arp;
    const double barStart = bar * 16 * kStep;
    for (std::size_t i = 0; i < framesFor(16 * kStep); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const auto frame = static_cast<std::size_t>(t * 50.0);
      const double hz = midiToHz(tones[frame % tones.size()]);
      const double env = 0.6 + 0.4 * decayEnvelope(std::fmod(t, 4 * kStep), 4 * kStep);
      out.addPanned(frameAt(barStart) + i, arp.pulse(hz, 0.125) * static_cast<float>(env) * 0.1f, 0.0f);
    }
  }
}

void addDrums(AudioBuffer& out) {
  WhiteNoise noise(0xC064);
  for (int step = 0; step < kBars * 16; ++step) {
    const double start = step * kStep;
    const bool kick = step % 8 == 0 || step % 16 == 10;
    const bool snare = step % 8 == 4;
    Oscillator drop;
    for (std::size_t i = 0; i < framesFor(kStep); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      float value = 0.0f;
      if (kick) value += drop.triangle(60.0 + 240.0 * std::exp(-t / 0.015)) * static_cast<float>(decayEnvelope(t, 0.1)) * 0.5f;
      if (snare) value += noise.next() * static_cast<float>(decayEnvelope(t, 0.09)) * 0.25f;
      else if (step % 2 == 1) value += noise.next() * static_cast<float>(decayEnvelope(t, 0.02)) * 0.08f;
      out.addPanned(frameAt(start) + i, value * static_cast<float>(onsetRamp(t, 0.001)), 0.0f);
    }
  }
}

}  // namespace

AudioBuffer homeComputerTune() {
  AudioBuffer out(1, framesFor(kSeconds));
  addLead(out);
  addBassAndChords(out);
  addDrums(out);
  // The chip's output stage rounds off the very top.
  OnePole warmth;
  warmth.setCutoff(7000.0);
  for (float& s : out.channel(0)) s = warmth.lowpass(s);
  fadeOut(out, 0.05);
  return out;
}

}  // namespace audiogen
