/*
 * Turns a Song into a Score. Each section gets a clock that spreads its steps evenly up to the
 * next section's start. Drums, bass, pad and arpeggio are then laid out bar by bar from the
 * cycling chord list, followed by the lead and bell lines, risers, impacts and crashes. All note
 * times come from the section clock, so a section played slightly off tempo stays on its own grid.
 * One generator seeded from the song supplies drum humanising in call order, so the same song
 * composes the same score.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/random.hpp"
#include "music/chord.hpp"
#include "music/melody.hpp"
#include "music/score.hpp"

namespace audiogen {
namespace {

constexpr int kStepsPerBeat = 4;
constexpr int kStepsPerBar = 16;
constexpr int kFillSteps = 8;     // half a bar
constexpr int kRiserSteps = 32;   // two bars
constexpr int kBassLow = 33;   // A1: bass roots fall in A1..G#2
constexpr int kPadLow = 53;    // F3
constexpr int kArpLow = 60;    // C4
constexpr int kMaxBarBeats = 7;
constexpr float kPhraseCrash = 0.55f;  // velocity of the soft crashes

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
  // An empty pattern is allowed and leaves that drum silent.
  if (!pattern.empty() && pattern.size() != kStepsPerBar)
    throw std::invalid_argument("drum pattern needs 16 steps: " + std::string(pattern));
}

std::invalid_argument sectionError(const Section& section, const std::string& what) {
  return std::invalid_argument("section \"" + std::string(section.name) + "\": " + what);
}

// Where one section's bars and steps fall. Every bar has 16 steps except possibly the last.
struct SectionClock {
  double start;
  double step;
  int bars;
  int lastBarSteps;

  int barSteps(int bar) const { return bar == bars - 1 ? lastBarSteps : kStepsPerBar; }
  // Four bars with a two-beat last bar give 3·16 + 8 = 56 steps.
  int totalSteps() const { return (bars - 1) * kStepsPerBar + lastBarSteps; }
  double end() const { return start + step * totalSteps(); }
  double at(int bar, int stepInBar) const { return atStep(bar * kStepsPerBar + stepInBar); }
  double atStep(int step) const { return start + step * this->step; }
};

// The section's steps spread evenly from its start to `end`, refused if that strays too far from
// the song's tempo.
SectionClock clockFor(const Song& song, const Section& section, double end) {
  if (section.bars < 1) throw sectionError(section, "needs at least one bar");
  if (section.lastBarBeats < 1 || section.lastBarBeats > kMaxBarBeats)
    throw sectionError(section, "a last bar of " + std::to_string(section.lastBarBeats) + " beats");
  // Also refuses a NaN end, since the comparison is then false.
  if (!(end > section.at))
    throw sectionError(section, "ends before it starts: sections out of order, or the song ends too soon");
  const int steps = (section.bars - 1) * kStepsPerBar + section.lastBarBeats * kStepsPerBeat;
  // Stretches or squeezes the grid to land exactly on end; at 120 BPM a nominal step is 0.125 s,
  // so four four-beat bars fill 8 s exactly.
  const double step = (end - section.at) / steps;
  const double nominal = 60.0 / song.bpm / kStepsPerBeat;
  if (std::abs(nominal / step - 1.0) > kTempoLeeway)
    throw sectionError(section, "its bars would play at " + std::to_string(60.0 / step / kStepsPerBeat) + " BPM");
  return {section.at, step, section.bars, section.lastBarBeats * kStepsPerBeat};
}

class Composer {
public:
  // Holds a reference to the song, so a Composer must not outlive it; run moves the score out, so
  // one Composer yields one score.
  explicit Composer(const Song& song) : song_(song), random_(song.seed) {}

  Score run() {
    if (song_.sections.empty()) throw std::invalid_argument("a song without sections");
    if (song_.sections.front().at != 0.0) throw sectionError(song_.sections.front(), "the first section starts at 0");
    for (std::size_t i = 0; i < song_.sections.size(); ++i) {
      // Each section ends where the next begins, and the last one ends at the song's end.
      const double end = i + 1 < song_.sections.size() ? song_.sections[i + 1].at : song_.end;
      placeSection(song_.sections[i], clockFor(song_, song_.sections[i], end));
    }
    score_.musicSeconds = song_.end;
    score_.totalSeconds = song_.end + song_.tailSeconds;
    return std::move(score_);
  }

private:
  void placeSection(const Section& section, const SectionClock& clock) {
    if (section.chords.empty()) throw sectionError(section, "no chords");
    if (section.barsPerChord < 1) throw sectionError(section, "chords need at least one bar each");
    score_.sections.push_back({section.name, clock.start, clock.end(), 60.0 / clock.step / kStepsPerBeat});
    score_.brightness.add(clock.start, section.brightness.from);
    score_.brightness.add(clock.end(), section.brightness.to);
    if (section.drums) placeDrums(section, *section.drums, clock);
    for (int bar = 0; bar < section.bars; ++bar) {
      // Chords cycle: with two bars per chord and three chords, bar 6 uses chord 0 again.
      const Chord chord = parseChord(section.chords[static_cast<std::size_t>(bar / section.barsPerChord) % section.chords.size()]);
      const bool chordStarts = bar % section.barsPerChord == 0;
      int chordSteps = 0;
      // Counts the chord's steps only up to the section's end, so a chord cut off by the last bar,
      // or by a shorter last bar, holds only that long.
      for (int b = bar; b < std::min(bar + section.barsPerChord, section.bars); ++b) chordSteps += clock.barSteps(b);
      placeBass(section, chord, clock, bar, chordStarts, chordSteps);
      if (section.pad > 0.0f && chordStarts) placePad(section, chord, clock, bar, chordSteps);
      placeArp(section, chord, clock, bar);
    }
    placeLine(section, section.lead, clock, score_.lead);
    placeLine(section, section.bells, clock, score_.bells);
    if (section.riser) {
      const int steps = std::min(kRiserSteps, clock.totalSteps());
      // The riser covers the last two bars, or the whole section if it is shorter, and ends on the
      // section's end.
      score_.riser.push_back({clock.end() - steps * clock.step, steps * clock.step, 0, 1.0f, 0.0f});
    }
    if (section.impact) {
      score_.impact.push_back({clock.start, 2.0, 0, 1.0f, 0.0f});
      score_.crash.push_back({clock.start, 2.0, 0, 1.0f, -0.15f});
    } else if (section.crash) {
      score_.crash.push_back({clock.start, 2.0, 0, kPhraseCrash, 0.2f});
    }
  }

  void placeDrums(const Section& section, const DrumGroove& groove, const SectionClock& clock) {
    for (auto pattern : {groove.kick, groove.snare, groove.clap, groove.closedHat, groove.openHat}) checkPattern(pattern);
    // The fill takes the final half bar; without one, fillFrom lies past every step. In a section
    // shorter than eight steps the fill covers everything and its ramp starts partway.
    const int fillFrom = section.fill ? clock.totalSteps() - kFillSteps : clock.totalSteps();
    for (int bar = 0; bar < section.bars; ++bar) {
      // A softer crash marks each new eight-bar phrase.
      if (bar > 0 && bar % 8 == 0) score_.crash.push_back({clock.at(bar, 0), 2.0, 0, kPhraseCrash, 0.2f});
      for (int s = 0; s < clock.barSteps(bar); ++s) {
        const double t = clock.at(bar, s);
        const int fillStep = bar * kStepsPerBar + s - fillFrom;
        // A bar longer than four beats plays the groove's first steps again.
        const auto patternStep = static_cast<std::size_t>(s % kStepsPerBar);
        auto hit = [&](std::vector<NoteEvent>& part, std::string_view pattern, double length, float pan, float humanise) {
          if (pattern.empty()) return;
          const float v = stepVelocity(pattern[patternStep]);
          // Draws from the generator only for sounding steps, so adding or reordering a hit call
          // shifts every later draw and changes the humanising for the rest of the song.
          if (v > 0.0f) part.push_back({t, length, 0, v * (1.0f - humanise * random_.uniform()), pan});
        };
        if (fillStep < 0) {
          hit(score_.kick, groove.kick, 0.3, 0.0f, 0.0f);
          hit(score_.snare, groove.snare, 0.2, 0.0f, 0.05f);
          hit(score_.clap, groove.clap, 0.2, 0.05f, 0.05f);
        } else {
          // Snare-roll velocity ramps from 0.3 on the fill's first step to 1.0 on its eighth,
          // replacing kick, snare and clap while the hats keep playing.
          const float rise = static_cast<float>(fillStep) / static_cast<float>(kFillSteps - 1);
          score_.snare.push_back({t, 0.1, 0, 0.3f + 0.7f * rise, 0.0f});
        }
        hit(score_.closedHat, groove.closedHat, 0.05, 0.3f, 0.2f);
        hit(score_.openHat, groove.openHat, 0.2, -0.25f, 0.1f);
      }
    }
  }

  void placeBass(const Section& section, const Chord& chord, const SectionClock& clock, int bar, bool chordStarts,
                 int chordSteps) {
    const int root = chord.rootFrom(kBassLow);
    const int barSteps = clock.barSteps(bar);
    auto note = [&](int s, double steps, int pitch, float velocity) {
      score_.bass.push_back({clock.at(bar, s), steps * clock.step, pitch, velocity, 0.0f});
    };
    switch (section.bass) {
      case BassLine::none: break;
      case BassLine::held:
        // One note for the whole chord, one step short of it.
        if (chordStarts) note(0, chordSteps - 1, root, 0.7f);
        break;
      case BassLine::eighths:
        // Eighth notes on even steps, an octave up on steps 6 and 14, accented on each beat.
        for (int s = 0; s < barSteps; s += 2) note(s, 1.6, s % 8 == 6 ? root + 12 : root, s % 4 == 0 ? 0.95f : 0.75f);
        break;
      case BassLine::offbeat:
        // Steps 2, 6, 10 and 14 of a 16-step bar.
        for (int s = 2; s < barSteps; s += 4) note(s, 1.7, root, 0.9f);
        break;
      case BassLine::rolling:
        // Skips every beat step; the bar's last step jumps an octave.
        for (int s = 0; s < barSteps; ++s)
          if (s % 4 != 0) note(s, 0.8, s == barSteps - 1 ? root + 12 : root, s % 4 == 2 ? 0.95f : 0.7f);
        break;
    }
  }

  void placePad(const Section& section, const Chord& chord, const SectionClock& clock, int bar, int chordSteps) {
    std::vector<int> voicing = chord.voicedFrom(kPadLow);
    voicing.push_back(chord.rootFrom(kPadLow) + 12);
    const double length = chordSteps * clock.step;
    for (std::size_t i = 0; i < voicing.size(); ++i) {
      // Spreads the notes evenly from -0.6 to 0.6: four notes pan to -0.6, -0.2, 0.2 and 0.6.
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
    // Walks back down without repeating the top or bottom: tones a b c a' b' c' gain b' a' c b, a
    // ten-note cycle.
    if (section.arp == ArpShape::upDown16)
      for (std::size_t i = tones.size() - 2; i >= 1; --i) order.push_back(tones[i]);

    const bool slow = section.arp == ArpShape::slowUp;
    const int stride = slow ? 2 : 1;
    for (int s = 0; s < clock.barSteps(bar); s += stride) {
      // The index counts from the section's start rather than the bar's, so the pattern runs on
      // across bars; slowUp halves it so the arpeggio moves once per eighth.
      const int index = (bar * kStepsPerBar + s) / stride;
      const int pitch = order[static_cast<std::size_t>(index) % order.size()];
      const float accent = s % 4 == 0 ? 1.0f : 0.72f;
      const double length = (slow ? 3.5 : 0.7) * clock.step;
      const float pan = (index % 2 == 0) ? -0.35f : 0.35f;
      score_.arp.push_back({clock.at(bar, s), length, pitch, accent * section.arpLevel * (slow ? 0.7f : 1.0f), pan});
    }
  }

  // Whole phrases in turn while the next one fits before the cadence, then a rest, then the cadence.
  void placeLine(const Section& section, const Line& line, const SectionClock& clock, std::vector<NoteEvent>& part) {
    const std::vector<Melody> phrases = parsePhrases(line.phrases);
    const Melody cadence = parseMelody(line.cadence);
    const int cadenceAt = clock.totalSteps() - cadence.totalSteps();
    if (cadenceAt < 0) throw sectionError(section, "a cadence longer than the section");
    auto place = [&](const Melody& melody, int cursor) {
      for (const MelodyNote& n : melody.notes) {
        // Notes sound for 92% of their steps, leaving a small gap before the next.
        if (n.pitch != kRest)
          part.push_back({clock.atStep(cursor), n.steps * clock.step * 0.92, n.pitch + line.transpose,
                          n.velocity * line.level, 0.0f});
        cursor += n.steps;
      }
    };
    int cursor = 0;
    // Terminates because every kept phrase has at least one note of positive length: parseMelody
    // refuses zero steps and parsePhrases drops empty phrases. With no phrases, only the cadence
    // plays.
    for (std::size_t p = 0; !phrases.empty(); p = (p + 1) % phrases.size()) {
      const int steps = phrases[p].totalSteps();
      // For example, 64 steps and an 8-step cadence put cadenceAt at 56; 16-step phrases land at
      // 0, 16 and 32, steps 48 to 55 stay silent, and the cadence starts at 56.
      if (cursor + steps > cadenceAt) break;
      place(phrases[p], cursor);
      cursor += steps;
    }
    place(cadence, cadenceAt);
  }

  const Song& song_;
  Random random_;
  Score score_;
};

}  // namespace

Score compose(const Song& song) { return Composer(song).run(); }

}  // namespace audiogen
