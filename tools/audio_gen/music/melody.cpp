/*
 * Parses note text into MelodyNote entries. Tokens are split on spaces, '|' and newlines, and each
 * is a name, '/', a step count and an optional '!' that raises velocity from 0.8 to 1.
 * parsePhrases splits on ';' first and keeps only phrases that yield notes.
 */
#include "music/melody.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "music/pitch.hpp"

namespace audiogen {

int Melody::totalSteps() const {
  int total = 0;
  // Rests count toward the total.
  for (const auto& n : notes) total += n.steps;
  return total;
}

Melody parseMelody(std::string_view text) {
  Melody melody;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ' ' || text[pos] == '|' || text[pos] == '\n') {
      ++pos;
      continue;
    }
    const std::size_t end = std::min(text.find_first_of(" |\n", pos), text.size());
    std::string_view token = text.substr(pos, end - pos);
    pos = end;

    const std::size_t slash = token.find('/');
    if (slash == std::string_view::npos) throw std::invalid_argument("missing length in " + std::string(token));
    float velocity = 0.8f;
    std::string_view length = token.substr(slash + 1);
    if (!length.empty() && length.back() == '!') {
      velocity = 1.0f;
      length.remove_suffix(1);
    }
    int steps = 0;
    const auto [ptr, ec] = std::from_chars(length.data(), length.data() + length.size(), steps);
    // The whole length must be a positive integer: "4x", "0" and a length left empty after
    // removing '!' all throw.
    if (ec != std::errc{} || ptr != length.data() + length.size() || steps <= 0)
      throw std::invalid_argument("bad length in " + std::string(token));
    const std::string_view name = token.substr(0, slash);
    melody.notes.push_back({name == "r" ? kRest : noteNumber(name), steps, velocity});
  }
  return melody;
}

std::vector<Melody> parsePhrases(std::string_view text) {
  std::vector<Melody> phrases;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(';'), text.size());
    Melody phrase = parseMelody(text.substr(0, end));
    if (!phrase.notes.empty()) phrases.push_back(std::move(phrase));
    // Skips the ';'; a trailing ';' leaves the text empty and ends the loop.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return phrases;
}

}  // namespace audiogen
