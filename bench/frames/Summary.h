#pragma once
// One line of order statistics for the frame benchmarks' printouts.

#include "bench/sound/Figures.h"

#include <cstdio>
#include <ctime>
#include <vector>

inline void printSummary(const char* name, const std::vector<double>& ms)
{
    if (ms.empty()) {
        std::printf("  %-20s     0 frames\n", name);
        return;
    }
    std::printf("  %-20s %5zu frames   median %7.3f ms   p99 %7.3f ms   max %7.3f ms\n", name, ms.size(),
                percentile(ms, 0.5), percentile(ms, 0.99), percentile(ms, 1.0));
}

// CPU time this thread has used, in milliseconds.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}
