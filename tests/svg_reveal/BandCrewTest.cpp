// The band crew: every band drawn once, by one of the crew's threads, the bands tiling the raster,
// and a failing band reported once every band has finished.

#include "framework/cairo/BandCrew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct CrewCase {
    int threads, bands, height;
};

const CrewCase kCrews[] = {{1, 1, 10}, {1, 5, 10}, {4, 4, 1080}, {4, 16, 1080}, {3, 7, 100}, {4, 3, 2}, {8, 16, 15}};

TEST(BandCrew, EveryBandOnceTheBandsTilingTheRows)
{
    for (const CrewCase& c : kCrews) {
        fw::cairo::BandCrew crew(c.threads);
        EXPECT_EQ(crew.threads(), c.threads);
        for (int run = 0; run < 3; ++run) {
            std::mutex mutex;
            std::vector<int> timesDrawn(static_cast<std::size_t>(c.bands));
            std::vector<int> rowOwner(static_cast<std::size_t>(c.height), -1);
            std::vector<int> threadsSeen;
            crew.run(c.height, c.bands, [&](int thread, int band, int top, int bottom) {
                std::lock_guard lock(mutex);
                ++timesDrawn[static_cast<std::size_t>(band)];
                threadsSeen.push_back(thread);
                for (int y = top; y < bottom; ++y) {
                    EXPECT_EQ(rowOwner[static_cast<std::size_t>(y)], -1) << "row " << y << " in two bands";
                    rowOwner[static_cast<std::size_t>(y)] = band;
                }
            });
            for (int n : timesDrawn)
                EXPECT_EQ(n, 1) << c.threads << " threads, " << c.bands << " bands";
            for (int owner : rowOwner)
                EXPECT_NE(owner, -1) << c.threads << " threads, " << c.bands << " bands: a row in no band";
            for (int thread : threadsSeen) {
                EXPECT_GE(thread, 0);
                EXPECT_LT(thread, c.threads);
            }
        }
    }
}

TEST(BandCrew, BandsOfOneThreadNeverOverlapInTime)
{
    // What a caller relies on to give each thread a raster of its own.
    fw::cairo::BandCrew crew(4);
    std::vector<std::atomic<int>> busy(4);
    std::atomic<int> overlaps = 0;
    crew.run(1000, 64, [&](int thread, int, int, int) {
        if (busy[static_cast<std::size_t>(thread)].fetch_add(1) != 0)
            ++overlaps;
        std::this_thread::yield();
        busy[static_cast<std::size_t>(thread)].fetch_sub(1);
    });
    EXPECT_EQ(overlaps.load(), 0);
}

TEST(BandCrew, FailingBandIsRaisedAfterTheOthersAndTheCrewGoesOn)
{
    fw::cairo::BandCrew crew(4);
    std::atomic<int> running = 0;
    EXPECT_THROW(crew.run(100, 4, [&](int, int band, int, int) {
        ++running;
        std::this_thread::sleep_for(std::chrono::milliseconds(band == 0 ? 0 : 20));
        if (band == 0)
            throw std::runtime_error("band 0");
        --running;
    }),
                 std::runtime_error);
    // run() came back only after every band that had started was over.
    EXPECT_EQ(running.load(), 1);  // band 0 never got to its decrement

    int drawn = 0;
    std::mutex mutex;
    crew.run(100, 8, [&](int, int, int, int) {
        std::lock_guard lock(mutex);
        ++drawn;
    });
    EXPECT_EQ(drawn, 8);
}

} // namespace
