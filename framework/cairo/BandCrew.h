#pragma once
// Threads that draw the horizontal bands of one raster together, each on a surface of its own.
// A drawing's cost is seldom spread evenly over its rows, so a raster is cut into more bands
// than there are threads, and each thread takes the next band not yet taken until none is left.
// The helper threads are started by the constructor and joined by the destructor; run() is
// called from one thread at a time.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fw::cairo {

class BandCrew {
public:
    // `threads` threads in all draw: the caller of run() and threads - 1 helpers.
    explicit BandCrew(int threads);
    ~BandCrew();
    BandCrew(const BandCrew&) = delete;
    BandCrew& operator=(const BandCrew&) = delete;

    int threads() const { return mThreads; }

    // Calls drawBand(thread, band, top, bottom) once for each of `bands` bands of a raster of
    // `height` rows, on the crew's threads, and returns when all have returned. `thread` (0 to
    // threads() - 1) tells apart the threads drawing at the same time. The rows [top, bottom) of
    // the bands cover [0, height) without overlap. An exception from a band is raised here once
    // every band has finished.
    using DrawBand = std::function<void(int thread, int band, int top, int bottom)>;
    void run(int height, int bands, const DrawBand& drawBand);

private:
    void helper(int thread);
    void stopHelpers();
    void drawBands(int thread) noexcept;

    const int mThreads;
    std::mutex mMutex;
    std::condition_variable mStart, mFinished;
    std::uint64_t mGeneration = 0;  // one more for each run(); helpers wait for the next one
    int mRunning = 0;               // helpers still drawing the current run
    bool mStop = false;
    int mHeight = 0, mBands = 0;
    int mNextBand = 0;  // the next band not yet taken
    const DrawBand* mDrawBand = nullptr;
    std::exception_ptr mError;
    std::vector<std::thread> mHelpers;
};

} // namespace fw::cairo
