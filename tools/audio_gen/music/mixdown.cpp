#include "music/mixdown.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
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

constexpr std::size_t kStemWorkers = 6;

struct Stem {
  const std::vector<NoteEvent>* notes;
  Instrument instrument;
  float gain;
  float reverbSend;
  float echoSend;
  float duckDepth;  // how far the kick pushes this stem down
};

// Slowest first, so that the quick stems fill the time the pads take.
std::vector<Stem> stemsOf(const Score& score) {
  return {
      {&score.pad, playPad, 0.4f, 0.45f, 0.0f, 0.5f},
      {&score.arp, playPluck, 0.34f, 0.3f, 0.35f, 0.35f},
      {&score.bass, playBass, 0.45f, 0.0f, 0.0f, 0.6f},
      {&score.kick, playKick, 0.85f, 0.0f, 0.0f, 0.0f},
      {&score.lead, playLead, 0.5f, 0.3f, 0.28f, 0.0f},
      {&score.bells, playBell, 0.45f, 0.5f, 0.3f, 0.0f},
      {&score.closedHat, playClosedHat, 0.45f, 0.06f, 0.0f, 0.0f},
      {&score.openHat, playOpenHat, 0.3f, 0.1f, 0.0f, 0.3f},
      {&score.snare, playSnare, 0.5f, 0.22f, 0.0f, 0.0f},
      {&score.crash, playCrash, 0.3f, 0.2f, 0.0f, 0.0f},
      {&score.clap, playClap, 0.5f, 0.28f, 0.0f, 0.0f},
      {&score.impact, playImpact, 0.75f, 0.15f, 0.0f, 0.0f},
      {&score.riser, playRiser, 0.35f, 0.3f, 0.0f, 0.0f},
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

void mixStem(const Stem& settings, AudioBuffer& stem, const std::vector<float>& duck, AudioBuffer& dry,
             AudioBuffer& reverbSend, AudioBuffer& echoSend) {
  if (settings.duckDepth > 0.0f) {
    for (int c = 0; c < 2; ++c) {
      auto ch = stem.channel(c);
      for (std::size_t i = 0; i < ch.size(); ++i) ch[i] *= 1.0f - settings.duckDepth * duck[i];
    }
  }
  dry.mix(stem, settings.gain);
  if (settings.reverbSend > 0.0f) reverbSend.mix(stem, settings.gain * settings.reverbSend);
  if (settings.echoSend > 0.0f) echoSend.mix(stem, settings.gain * settings.echoSend);
}

void removeRumble(AudioBuffer& audio) {
  for (int c = 0; c < audio.channels(); ++c) {
    OnePole first, second;
    first.setCutoff(22.0);
    second.setCutoff(22.0);
    for (float& s : audio.channel(c)) s = second.highpass(first.highpass(s));
  }
}

// A short fade-in against a click, and a fade-out that is complete at `endSeconds`: nothing sounds
// after it, releases and echoes included.
void fadeEdges(AudioBuffer& audio, double fadeOutSeconds, double endSeconds) {
  const std::size_t frames = audio.frames();
  const std::size_t fadeIn = std::min(frames, framesFor(0.01));
  const std::size_t end = std::min(frames, framesFor(endSeconds));
  const std::size_t fadeOut = std::min(end, framesFor(fadeOutSeconds));
  for (int c = 0; c < audio.channels(); ++c) {
    auto ch = audio.channel(c);
    for (std::size_t i = 0; i < fadeIn; ++i) ch[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i) {
      const double u = static_cast<double>(i) / static_cast<double>(fadeOut);
      ch[end - fadeOut + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * u));
    }
    std::fill(ch.begin() + static_cast<std::ptrdiff_t>(end), ch.end(), 0.0f);
  }
}

}  // namespace

AudioBuffer renderSong(const Song& song) {
  const Score score = compose(song);
  const std::size_t frames = framesFor(score.totalSeconds);
  const std::vector<Stem> stems = stemsOf(score);

  AudioBuffer dry(2, frames), reverbSend(2, frames), echoSend(2, frames);
  const std::vector<float> duck = kickDucking(score, frames);

  // A few workers each render one stem at a time, then wait their turn to mix it into the buses
  // and free it. Mixing strictly in table order keeps the sums identical on every run, and at most
  // one full-length stem per worker is alive.
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> turn{0};
  {
    std::vector<std::jthread> workers;
    for (std::size_t w = 0; w < std::min(kStemWorkers, stems.size()); ++w) {
      workers.emplace_back([&] {
        for (std::size_t s = next++; s < stems.size(); s = next++) {
          AudioBuffer stem(2, frames);
          for (const NoteEvent& note : *stems[s].notes) stems[s].instrument(note, score.brightness, stem);
          for (std::size_t now = turn.load(); now != s; now = turn.load()) turn.wait(now);
          mixStem(stems[s], stem, duck, dry, reverbSend, echoSend);
          turn.store(s + 1);
          turn.notify_all();
        }
      });
    }
  }
  const double beat = 60.0 / song.bpm;
  const AudioBuffer echo = pingPongEcho(echoSend, {0.75 * beat, 0.42f, 3500.0f});
  reverbSend.mix(echo, 0.3f);
  const AudioBuffer reverb = reverberate(reverbSend, {0.86f, 0.3f, 0.025});

  AudioBuffer mix = std::move(dry);
  mix.mix(echo, 0.8f);
  mix.mix(reverb, 1.0f);
  removeRumble(mix);
  fadeEdges(mix, song.fadeOutSeconds, score.musicSeconds);
  return mix;
}

}  // namespace audiogen
