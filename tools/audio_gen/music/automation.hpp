#pragma once
// A piecewise-linear curve over time, for parameters that move across sections.
#include <utility>
#include <vector>

namespace audiogen {

class Automation {
public:
  // Points must be added in increasing time order.
  void add(double seconds, float value);
  // Holds the first and last values outside the points; 0 when there are none.
  float at(double seconds) const;

private:
  std::vector<std::pair<double, float>> points_;
};

}  // namespace audiogen
