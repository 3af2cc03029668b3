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
// It plays over the soundtrack's quiet passage in D minor at 120 bpm, so it keeps that tempo,
// starts on a downbeat, follows the passage's chords two bars each, and leans on D and F, the
// tones both chords share, where the chords change.
constexpr double kBpm = 120.0;
constexpr double kStep = 60.0 / kBpm / 4.0;
constexpr int kBarSteps = 16;
constexpr int kEndSteps = 8;  // the closing half bar
constexpr std::array<std::string_view, 5> kChords{"Dm", "Dm", "Bb", "Bb", "Dm"};
constexpr std::string_view kTune =
    "D5/2 F5/2 A5/2 D6/2 C6/4 A5/4 | F5/2 A5/2 C6/2 A5/2 G5/2 F5/2 D5/4 |"
    "D5/2 F5/2 Bb5/2 D6/2 C6/4 Bb5/4 | F5/2 Bb5/2 D6/2 F6/2 D6/2 C6/2 A5/4 | D5/8";
constexpr int kSteps = 4 * kBarSteps + kEndSteps;
constexpr double kSeconds = kSteps * kStep + 0.5;

// A pulse of width w averages 2w - 1; taking that off keeps the output centred, so notes start
// and stop without a thump.
float centredPulse(Oscillator& osc, double hz, double width) {
  return osc.pulse(hz, width) - static_cast<float>(2.0 * width - 1.0);
}

// Steps the chord at `bar` lasts: the last one is the closing half bar, where the tune ends.
int barSteps(std::size_t bar) { return bar + 1 == kChords.size() ? kEndSteps : kBarSteps; }

void addLead(AudioBuffer& out) {
  const Melody tune = parseMelody(kTune);
  double t0 = 0.0;
  for (const MelodyNote& note : tune.notes) {
    const double gate = note.steps * kStep;
    if (note.pitch != kRest) {
      // The closing note rings on instead of stopping dead.
      const bool closing = &note == &tune.notes.back();
      const Adsr amp{0.004, 0.12, 0.65, closing ? 0.35 : 0.08};
      const double hz = midiToHz(note.pitch);
      Oscillator osc, widthLfo, vibrato;
      for (std::size_t i = 0; i < framesFor(amp.length(gate)); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double bend = 1.0 + 0.006 * smoothStep(0.12, 0.25, t) * vibrato.sine(6.0);
        const double width = 0.25 + 0.15 * widthLfo.sine(3.0);
        out.addPanned(frameAt(t0) + i, centredPulse(osc, hz * bend, width) * static_cast<float>(amp.level(t, gate)) * 0.3f, 0.0f);
      }
    }
    t0 += gate;
  }
}

void addBassAndChords(AudioBuffer& out) {
  int barStartStep = 0;
  for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
    const Chord chord = parseChord(kChords[bar]);
    const int root = chord.rootFrom(33);
    const std::vector<int> tones = chord.voicedFrom(60);
    const int steps = barSteps(bar);
    const bool closing = bar + 1 == kChords.size();
    // Octave-bouncing eighths; the closing chord holds one low root that dies away.
    const int notes = closing ? 1 : steps / 2;
    const double noteSeconds = closing ? 1.4 : 2 * kStep;
    for (int eighth = 0; eighth < notes; ++eighth) {
      const double start = (barStartStep + eighth * 2) * kStep;
      const double hz = midiToHz(root + (eighth % 2 == 1 ? 12 : 0));
      Oscillator bass;
      for (std::size_t i = 0; i < framesFor(noteSeconds); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = onsetRamp(t, 0.002) * (closing ? decayEnvelope(t, noteSeconds)
                                                           : 1.0 - smoothStep(1.5 * kStep, 2 * kStep, t));
        out.addPanned(frameAt(start) + i, centredPulse(bass, hz, 0.5) * static_cast<float>(env) * 0.22f, 0.0f);
      }
    }
    Oscillator arp;
    const double barStart = barStartStep * kStep;
    const double barSeconds = closing ? 1.3 : steps * kStep;
    for (std::size_t i = 0; i < framesFor(barSeconds); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const auto frame = static_cast<std::size_t>(t * 50.0);
      const double hz = midiToHz(tones[frame % tones.size()]);
      const double env = closing ? decayEnvelope(t, barSeconds)
                                 : (0.6 + 0.4 * decayEnvelope(std::fmod(t, 4 * kStep), 4 * kStep)) *
                                       (1.0 - smoothStep(barSeconds - 0.01, barSeconds, t));
      out.addPanned(frameAt(barStart) + i, centredPulse(arp, hz, 0.125) * static_cast<float>(env) * 0.1f, -0.25f);
    }
    barStartStep += steps;
  }
}

// Kick on one and three, snare on two and four, hats between: the soundtrack's grid. The closing
// half bar opens with a kick and a long noise crash.
void addDrums(AudioBuffer& out) {
  WhiteNoise noise(0xC064);
  for (int step = 0; step <= 4 * kBarSteps; ++step) {
    const double start = step * kStep;
    const bool last = step == 4 * kBarSteps;
    const bool kick = step % 8 == 0 || step % 16 == 10;
    const bool snare = step % 8 == 4;
    const double length = last ? 0.9 : kStep;
    Oscillator drop;
    for (std::size_t i = 0; i < framesFor(length); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      float value = 0.0f;
      if (kick) value += drop.triangle(60.0 + 240.0 * std::exp(-t / 0.015)) * static_cast<float>(decayEnvelope(t, 0.1)) * 0.5f;
      if (last) value += noise.next() * static_cast<float>(decayEnvelope(t, 0.8)) * 0.18f;
      else if (snare) value += noise.next() * static_cast<float>(decayEnvelope(t, 0.09)) * 0.25f;
      else if (step % 2 == 1) value += noise.next() * static_cast<float>(decayEnvelope(t, 0.02)) * 0.08f;
      out.addPanned(frameAt(start) + i, value * static_cast<float>(onsetRamp(t, 0.001)), 0.15f);
    }
  }
}

}  // namespace

AudioBuffer homeComputerTune() {
  AudioBuffer out(2, framesFor(kSeconds));
  addLead(out);
  addBassAndChords(out);
  addDrums(out);
  // The chip's output stage rounds off the very top.
  for (int c = 0; c < out.channels(); ++c) {
    OnePole warmth;
    warmth.setCutoff(7000.0);
    for (float& s : out.channel(c)) s = warmth.lowpass(s);
  }
  fadeOut(out, 0.05);
  return out;
}

}  // namespace audiogen
