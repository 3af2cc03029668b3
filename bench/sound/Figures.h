#pragma once
// Order statistics of a sample, for the benchmarks' printouts.

#include <algorithm>
#include <cstddef>
#include <vector>

// The value below which `fraction` of the sample lies (nearest rank); 0 for an empty sample.
inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}
