#include <stdexcept>
#include <string>

#include "core/random.hpp"
#include "music/chord.hpp"
#include "music/melody.hpp"
#include "music/score.hpp"

namespace audiogen {
namespace {

constexpr int kStepsPerBar = 16;
constexpr int kBassLow = 33;   // A1: bass roots fall in A1..G#2
constexpr int kPadLow = 53;    // F3
constexpr int kArpLow = 60;    // C4

float stepVelocity(char symbol) {
  switch (symbol) {
    case 'X': return 1.0f;
    case 'x': return 0.75f;
    case 'o': return 0.45f;
    case '.': return 0.0f;
    default: throw std::invalid_argument(std::string("bad drum step '") + symbol + "'");
  }
}

void checkPattern(std::string_view pattern) {
  if (!pattern.empty() && pattern.size() != kStepsPerBar)
    throw std::invalid_argument("drum pattern needs 16 steps: " + std::string(pattern));
}

// Everything one section needs to place its notes.
struct SectionClock {
  double start;
  double step;
  int bars;
  double bar() const { return step * kStepsPerBar; }
  double end() const { return start + bar() * bars; }
  double at(int bar, int stepInBar) const { return start + bar * this->bar() + stepInBar * step; }
};

class Composer {
public:
  explicit Composer(const Song& song) : song_(song), random_(song.seed) {}

  Score run() {
    const double step = 60.0 / song_.bpm / 4.0;
    double start = 0.0;
    for (const Section& section : song_.sections) {
      const SectionClock clock{start, step, section.bars};
      placeSection(section, clock);
      start = clock.end();
    }
    score_.musicSeconds = start;
    score_.totalSeconds = start + song_.tailSeconds;
    return std::move(score_);
  }

private:
  void placeSection(const Section& section, const SectionClock& clock) {
    if (section.chords.empty()) throw std::invalid_argument("section without chords: " + std::string(section.name));
    score_.brightness.add(clock.start, section.brightness.from);
    score_.brightness.add(clock.end(), section.brightness.to);
    if (section.drums) placeDrums(section, *section.drums, clock);
    for (int bar = 0; bar < section.bars; ++bar) {
      const Chord chord = parseChord(section.chords[static_cast<std::size_t>(bar / section.barsPerChord) % section.chords.size()]);
      const bool chordStarts = bar % section.barsPerChord == 0;
      const int chordBars = std::min(section.barsPerChord, section.bars - bar);
      placeBass(section, chord, clock, bar, chordStarts, chordBars);
      if (section.pad > 0.0f && chordStarts) placePad(section, chord, clock, bar, chordBars);
      placeArp(section, chord, clock, bar);
    }
    if (!section.lead.empty()) placeLead(section, clock);
    if (section.riser) {
      const double length = std::min(2 * clock.bar(), clock.end() - clock.start);
      score_.riser.push_back({clock.end() - length, length, 0, 1.0f, 0.0f});
    }
    if (section.impact) {
      score_.impact.push_back({clock.start, 2.0, 0, 1.0f, 0.0f});
      score_.crash.push_back({clock.start, 2.0, 0, 1.0f, -0.15f});
    }
  }

  void placeDrums(const Section& section, const DrumGroove& groove, const SectionClock& clock) {
    for (auto pattern : {groove.kick, groove.snare, groove.clap, groove.closedHat, groove.openHat}) checkPattern(pattern);
    for (int bar = 0; bar < section.bars; ++bar) {
      const bool fillBar = section.fill && bar == section.bars - 1;
      // A softer crash marks each new eight-bar phrase.
      if (bar > 0 && bar % 8 == 0) score_.crash.push_back({clock.at(bar, 0), 2.0, 0, 0.55f, 0.2f});
      for (int s = 0; s < kStepsPerBar; ++s) {
        const double t = clock.at(bar, s);
        const bool inFill = fillBar && s >= 8;
        auto hit = [&](std::vector<NoteEvent>& part, std::string_view pattern, double length, float pan, float humanise) {
          if (pattern.empty()) return;
          const float v = stepVelocity(pattern[static_cast<std::size_t>(s)]);
          if (v > 0.0f) part.push_back({t, length, 0, v * (1.0f - humanise * random_.uniform()), pan});
        };
        if (!inFill) {
          hit(score_.kick, groove.kick, 0.3, 0.0f, 0.0f);
          hit(score_.snare, groove.snare, 0.2, 0.0f, 0.05f);
          hit(score_.clap, groove.clap, 0.2, 0.05f, 0.05f);
        } else {
          score_.snare.push_back({t, 0.1, 0, 0.3f + 0.7f * static_cast<float>(s - 8) / 7.0f, 0.0f});
        }
        hit(score_.closedHat, groove.closedHat, 0.05, 0.3f, 0.2f);
        hit(score_.openHat, groove.openHat, 0.2, -0.25f, 0.1f);
      }
    }
  }

  void placeBass(const Section& section, const Chord& chord, const SectionClock& clock, int bar, bool chordStarts,
                 int chordBars) {
    const int root = chord.rootFrom(kBassLow);
    const double step = clock.step;
    auto note = [&](int s, double steps, int pitch, float velocity) {
      score_.bass.push_back({clock.at(bar, s), steps * step, pitch, velocity, 0.0f});
    };
    switch (section.bass) {
      case BassLine::none: break;
      case BassLine::held:
        if (chordStarts) note(0, chordBars * kStepsPerBar - 1, root, 0.7f);
        break;
      case BassLine::eighths:
        for (int s = 0; s < kStepsPerBar; s += 2) note(s, 1.6, s % 8 == 6 ? root + 12 : root, s % 4 == 0 ? 0.95f : 0.75f);
        break;
      case BassLine::offbeat:
        for (int s = 2; s < kStepsPerBar; s += 4) note(s, 1.7, root, 0.9f);
        break;
      case BassLine::rolling:
        for (int s = 0; s < kStepsPerBar; ++s)
          if (s % 4 != 0) note(s, 0.8, s == 15 ? root + 12 : root, s % 4 == 2 ? 0.95f : 0.7f);
        break;
    }
  }

  void placePad(const Section& section, const Chord& chord, const SectionClock& clock, int bar, int chordBars) {
    std::vector<int> voicing = chord.voicedFrom(kPadLow);
    voicing.push_back(chord.rootFrom(kPadLow) + 12);
    const double length = chordBars * clock.bar();
    for (std::size_t i = 0; i < voicing.size(); ++i) {
      const float pan = voicing.size() > 1 ? -0.6f + 1.2f * static_cast<float>(i) / static_cast<float>(voicing.size() - 1) : 0.0f;
      score_.pad.push_back({clock.at(bar, 0), length, voicing[i], section.pad, pan});
    }
  }

  void placeArp(const Section& section, const Chord& chord, const SectionClock& clock, int bar) {
    if (section.arp == ArpShape::none) return;
    std::vector<int> tones = chord.voicedFrom(kArpLow);
    const std::size_t octave = tones.size();
    for (std::size_t i = 0; i < octave; ++i) tones.push_back(tones[i] + 12);
    std::vector<int> order;
    for (int t : tones) order.push_back(t);
    if (section.arp == ArpShape::upDown16)
      for (std::size_t i = tones.size() - 2; i >= 1; --i) order.push_back(tones[i]);

    const bool slow = section.arp == ArpShape::slowUp;
    const int stride = slow ? 2 : 1;
    for (int s = 0; s < kStepsPerBar; s += stride) {
      const int index = (bar * kStepsPerBar + s) / stride;
      const int pitch = order[static_cast<std::size_t>(index) % order.size()];
      const float accent = s % 4 == 0 ? 1.0f : 0.72f;
      const double length = (slow ? 3.5 : 0.7) * clock.step;
      const float pan = (index % 2 == 0) ? -0.35f : 0.35f;
      score_.arp.push_back({clock.at(bar, s), length, pitch, accent * section.arpLevel * (slow ? 0.7f : 1.0f), pan});
    }
  }

  void placeLead(const Section& section, const SectionClock& clock) {
    const Melody melody = parseMelody(section.lead);
    if (melody.totalSteps() == 0) return;
    const int sectionSteps = section.bars * kStepsPerBar;
    int cursor = 0;
    while (cursor < sectionSteps) {
      for (const MelodyNote& n : melody.notes) {
        if (cursor >= sectionSteps) break;
        const int steps = std::min(n.steps, sectionSteps - cursor);
        if (n.pitch != kRest) {
          const double start = clock.start + cursor * clock.step;
          score_.lead.push_back({start, steps * clock.step * 0.92, n.pitch + section.leadTranspose,
                                 n.velocity * section.leadLevel, 0.0f});
        }
        cursor += n.steps;
      }
    }
  }

  const Song& song_;
  Random random_;
  Score score_;
};

}  // namespace

Score compose(const Song& song) { return Composer(song).run(); }

}  // namespace audiogen
