/*
 * Points stay sorted because add rejects any time earlier than the last, which lets at
 * binary-search with upper_bound and interpolate linearly between the two neighbours.
 */
#include "music/automation.hpp"

#include <algorithm>
#include <stdexcept>

namespace audiogen {

void Automation::add(double seconds, float value) {
  if (!points_.empty() && seconds < points_.back().first) throw std::invalid_argument("automation out of order");
  points_.emplace_back(seconds, value);
}

float Automation::at(double seconds) const {
  if (points_.empty()) return 0.0f;
  if (seconds <= points_.front().first) return points_.front().second;
  if (seconds >= points_.back().first) return points_.back().second;
  // next is the first point later than seconds; equal times are allowed, so at a shared time the
  // later point's value wins as a step. Points (0, 0.2) and (4, 1.0) give 0.4 at 1 s.
  const auto next = std::upper_bound(points_.begin(), points_.end(), seconds,
                                     [](double s, const auto& p) { return s < p.first; });
  const auto prev = next - 1;
  const double span = next->first - prev->first;
  if (span <= 0.0) return next->second;
  const double u = (seconds - prev->first) / span;
  return static_cast<float>(prev->second + (next->second - prev->second) * u);
}

}  // namespace audiogen
