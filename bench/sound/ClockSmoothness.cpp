// Reads the music position once per 1/60 s on absolute deadlines for ten seconds (after one of
// warm-up), as the program's frame loop does, and prints how smooth the clock is and how far it
// drifts from std::chrono::steady_clock.
//
// Usage: snd_clock_bench [directory holding vorn-tessa.mp3]

#include "Figures.h"
#include "sound/Snd.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;
constexpr auto kFrame = std::chrono::duration<double>(1.0 / 60.0);
constexpr double kFrameMs = 1000.0 / 60.0;

// As the frame loop paces: sleep until shortly before the deadline, then a precise wait, so
// the figures show the clock rather than the scheduler's wake-up jitter.
void waitUntil(Clock::time_point deadline)
{
    std::this_thread::sleep_until(deadline - std::chrono::milliseconds(2));
    while (Clock::now() < deadline) {
    }
}

struct Reading {
    Clock::time_point when;
    unsigned positionMs;
};

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::current_path(argc > 1 ? argv[1] : TARNVALE_AUDIO_DIR);
    snd::System system;
    snd::System_Create(&system);
    if (system.init(32, snd::INIT_NORMAL, nullptr) != snd::OK) {
        std::fprintf(stderr, "no output\n");
        return 1;
    }
    snd::Sound music;
    snd::Channel channel;
    if (system.createStream("vorn-tessa.mp3", snd::MODE_SOFTWARE, nullptr, &music) != snd::OK ||
        system.playSound(snd::CHANNEL_FREE, music, false, &channel) != snd::OK) {
        std::fprintf(stderr, "cannot play vorn-tessa.mp3\n");
        return 1;
    }

    const char* driver = SDL_GetCurrentAudioDriver();
    std::printf("driver                 %s\n", driver != nullptr ? driver : "none");

    // A second of warm-up first: the stream is heard only once its first block has gone
    // through the output, which the figures below should not count as a stall.
    std::vector<Reading> readings;
    readings.reserve(kWarmUpFrames + kFrames + 1);
    const Clock::time_point start = Clock::now();
    for (int frame = 1; frame <= kWarmUpFrames + kFrames + 1; ++frame) {
        waitUntil(start + std::chrono::duration_cast<Clock::duration>(frame * kFrame));
        Reading reading{Clock::now(), 0};
        channel.getPosition(&reading.positionMs, snd::TIMEUNIT_MS);
        system.update();
        readings.push_back(reading);
    }
    system.release();
    const auto heard = std::find_if(readings.begin(), readings.end(),
                                    [](const Reading& reading) { return reading.positionMs > 0; });
    if (heard != readings.end()) {
        std::printf("first heard            %.1f ms after playSound (position %u ms)\n",
                    std::chrono::duration<double, std::milli>(heard->when - start).count(),
                    heard->positionMs);
    }
    readings.erase(readings.begin(), readings.begin() + kWarmUpFrames);

    std::vector<double> deltas;
    std::vector<double> intervals;
    std::vector<double> errors;  // clock delta against the time between the two queries
    int zeros = 0;
    int stalls = 0;
    int within = 0;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        const double delta = static_cast<double>(readings[i].positionMs) - readings[i - 1].positionMs;
        const double interval =
            std::chrono::duration<double, std::milli>(readings[i].when - readings[i - 1].when).count();
        deltas.push_back(delta);
        intervals.push_back(interval);
        errors.push_back(delta - interval);
        zeros += delta == 0.0 ? 1 : 0;
        stalls += delta == 0.0 && interval >= 10.0 ? 1 : 0;
        within += std::abs(delta - kFrameMs) <= 2.0 ? 1 : 0;
    }
    const double played = static_cast<double>(readings.back().positionMs) - readings.front().positionMs;
    const double elapsed =
        std::chrono::duration<double, std::milli>(readings.back().when - readings.front().when).count();

    std::printf("readings               %zu at 60 Hz\n", readings.size());
    std::printf("delta median           %.1f ms\n", percentile(deltas, 0.5));
    std::printf("delta 1st percentile   %.1f ms\n", percentile(deltas, 0.01));
    std::printf("delta 99th percentile  %.1f ms\n", percentile(deltas, 0.99));
    std::printf("zero deltas            %d (%d of them 10 ms or more after the previous query)\n",
                zeros, stalls);
    std::printf("within 16.67 +- 2 ms   %.1f %%\n", 100.0 * within / static_cast<double>(deltas.size()));
    std::printf("query interval         %.2f .. %.2f ms (1st..99th percentile %.2f .. %.2f)\n",
                percentile(intervals, 0.0), percentile(intervals, 1.0), percentile(intervals, 0.01),
                percentile(intervals, 0.99));
    std::printf("delta - interval       1st %+.2f ms, 99th %+.2f ms\n", percentile(errors, 0.01),
                percentile(errors, 0.99));
    std::printf("drift                  %+.1f ms over %.1f s (clock %.1f ms, steady_clock %.1f ms)\n",
                played - elapsed, elapsed / 1000.0, played, elapsed);
    return 0;
}
