#include "music/mixdown.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include "dsp/delay.hpp"
#include "dsp/envelope.hpp"
#include "dsp/filter.hpp"
#include "dsp/reverb.hpp"
#include "music/instruments/drums.hpp"
#include "music/instruments/tonal.hpp"
#include "music/instruments/transitions.hpp"
#include "music/score.hpp"

namespace audiogen {
namespace {

struct Stem {
  const std::vector<NoteEvent>* notes;
  Instrument instrument;
  float gain;
  float reverbSend;
  float echoSend;
  float duckDepth;  // how far the kick pushes this stem down
};

// Quick stems first: they are mixed and freed while the pads are still rendering.
std::vector<Stem> stemsOf(const Score& score) {
  return {
      {&score.kick, playKick, 0.85f, 0.0f, 0.0f, 0.0f},
      {&score.snare, playSnare, 0.5f, 0.22f, 0.0f, 0.0f},
      {&score.clap, playClap, 0.5f, 0.28f, 0.0f, 0.0f},
      {&score.closedHat, playClosedHat, 0.45f, 0.06f, 0.0f, 0.0f},
      {&score.openHat, playOpenHat, 0.3f, 0.1f, 0.0f, 0.3f},
      {&score.crash, playCrash, 0.3f, 0.2f, 0.0f, 0.0f},
      {&score.riser, playRiser, 0.35f, 0.3f, 0.0f, 0.0f},
      {&score.impact, playImpact, 0.75f, 0.15f, 0.0f, 0.0f},
      {&score.lead, playLead, 0.5f, 0.3f, 0.28f, 0.0f},
      {&score.bass, playBass, 0.45f, 0.0f, 0.0f, 0.6f},
      {&score.arp, playPluck, 0.34f, 0.3f, 0.35f, 0.35f},
      {&score.pad, playPad, 0.4f, 0.45f, 0.0f, 0.5f},
  };
}

// 1 except just after each kick, where it dips by up to 1 and recovers over about 150 ms.
std::vector<float> kickDucking(const Score& score, std::size_t frames) {
  std::vector<float> duck(frames, 0.0f);
  const std::size_t span = framesFor(0.25);
  for (const NoteEvent& kick : score.kick) {
    const std::size_t begin = startFrame(kick);
    for (std::size_t i = 0; i < span && begin + i < frames; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double dip = onsetRamp(t, 0.004) * std::exp(-t / 0.07) * kick.velocity;
      duck[begin + i] = std::max(duck[begin + i], static_cast<float>(dip));
    }
  }
  return duck;
}

void removeRumble(AudioBuffer& audio) {
  for (int c = 0; c < audio.channels(); ++c) {
    OnePole first, second;
    first.setCutoff(22.0);
    second.setCutoff(22.0);
    for (float& s : audio.channel(c)) s = second.highpass(first.highpass(s));
  }
}

void fadeEdges(AudioBuffer& audio, double fadeOutSeconds) {
  const std::size_t frames = audio.frames();
  const std::size_t fadeIn = framesFor(0.01);
  const std::size_t fadeOut = std::min(frames, framesFor(fadeOutSeconds));
  for (int c = 0; c < audio.channels(); ++c) {
    auto ch = audio.channel(c);
    for (std::size_t i = 0; i < std::min(fadeIn, frames); ++i) ch[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i) {
      const double u = static_cast<double>(i) / static_cast<double>(fadeOut);
      ch[frames - fadeOut + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * u));
    }
  }
}

}  // namespace

AudioBuffer renderSong(const Song& song) {
  const Score score = compose(song);
  const std::size_t frames = framesFor(score.totalSeconds);
  const std::vector<Stem> stems = stemsOf(score);

  // Every stem renders on its own thread. They are mixed strictly in table order, so the sums are
  // the same on every run, and each is freed once mixed: the cheap drum stems early on.
  std::vector<std::optional<AudioBuffer>> rendered(stems.size());
  std::vector<std::jthread> workers;
  for (std::size_t s = 0; s < stems.size(); ++s) {
    workers.emplace_back([&, s] {
      AudioBuffer& stem = rendered[s].emplace(2, frames);
      for (const NoteEvent& note : *stems[s].notes) stems[s].instrument(note, score.brightness, stem);
    });
  }

  const std::vector<float> duck = kickDucking(score, frames);
  AudioBuffer dry(2, frames), reverbSend(2, frames), echoSend(2, frames);
  for (std::size_t s = 0; s < stems.size(); ++s) {
    workers[s].join();
    AudioBuffer& stem = *rendered[s];
    if (stems[s].duckDepth > 0.0f) {
      for (int c = 0; c < 2; ++c) {
        auto ch = stem.channel(c);
        for (std::size_t i = 0; i < frames; ++i) ch[i] *= 1.0f - stems[s].duckDepth * duck[i];
      }
    }
    dry.mix(stem, stems[s].gain);
    if (stems[s].reverbSend > 0.0f) reverbSend.mix(stem, stems[s].gain * stems[s].reverbSend);
    if (stems[s].echoSend > 0.0f) echoSend.mix(stem, stems[s].gain * stems[s].echoSend);
    rendered[s].reset();
  }

  const double beat = 60.0 / song.bpm;
  const AudioBuffer echo = pingPongEcho(echoSend, {0.75 * beat, 0.42f, 3500.0f});
  reverbSend.mix(echo, 0.3f);
  const AudioBuffer reverb = reverberate(reverbSend, {0.86f, 0.3f, 0.025});

  AudioBuffer mix = std::move(dry);
  mix.mix(echo, 0.8f);
  mix.mix(reverb, 1.0f);
  removeRumble(mix);
  fadeEdges(mix, song.fadeOutSeconds);
  return mix;
}

}  // namespace audiogen
