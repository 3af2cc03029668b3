/*
 * Splits the bands of one raster among the calling thread and the helper threads. run() publishes
 * the job under the mutex and raises the generation. Each helper wakes on the new generation,
 * takes bands through drawBands and then counts itself down. run() draws bands too and waits for
 * that count to reach zero. The first exception stops any more bands from being taken and is
 * rethrown by run().
 */
#include "framework/cairo/BandCrew.h"

#include <algorithm>

namespace fw::cairo {

BandCrew::BandCrew(int threads) : mThreads(std::max(1, threads))
{
    mHelpers.reserve(static_cast<std::size_t>(mThreads - 1));
    try {
        for (int i = 1; i < mThreads; ++i)
            mHelpers.emplace_back(&BandCrew::helper, this, i);
    } catch (...) {
        // If a thread fails to start, the ones already running are stopped and joined before the
        // exception goes on.
        stopHelpers();
        throw;
    }
}

BandCrew::~BandCrew() { stopHelpers(); }

void BandCrew::stopHelpers()
{
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mStart.notify_all();
    for (std::thread& t : mHelpers)
        if (t.joinable())
            t.join();
}

void BandCrew::run(int height, int bands, const DrawBand& drawBand)
{
    {
        std::lock_guard lock(mMutex);
        mHeight = height;
        mBands = bands;
        mNextBand = 0;
        mDrawBand = &drawBand;
        mError = nullptr;
        // Only helpers are counted; the calling thread's share is done once drawBands(0) returns.
        mRunning = mThreads - 1;
        ++mGeneration;
    }
    mStart.notify_all();
    drawBands(0);
    std::unique_lock lock(mMutex);
    mFinished.wait(lock, [&] { return mRunning == 0; });
    // Cleared so that no pointer to the caller's function outlives run().
    mDrawBand = nullptr;
    if (mError)
        std::rethrow_exception(mError);
}

void BandCrew::helper(int thread)
{
    // Starts at 0, so a helper sleeps until the first run() makes the generation 1.
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mMutex);
            mStart.wait(lock, [&] { return mStop || mGeneration != seen; });
            if (mStop)
                return;
            seen = mGeneration;
        }
        drawBands(thread);
        {
            std::lock_guard lock(mMutex);
            --mRunning;
        }
        mFinished.notify_one();
    }
}

void BandCrew::drawBands(int thread) noexcept
{
    for (;;) {
        const DrawBand* drawBand;
        int band, bands, height;
        {
            std::lock_guard lock(mMutex);
            if (mNextBand >= mBands || mError)
                return;
            band = mNextBand++;
            bands = mBands;
            height = mHeight;
            drawBand = mDrawBand;
        }
        // Integer cuts: height 10 in 3 bands gives rows 0-3, 3-6 and 6-10, which touch without
        // gaps and differ by at most one row.
        const int top = height * band / bands, bottom = height * (band + 1) / bands;
        try {
            (*drawBand)(thread, band, top, bottom);
        } catch (...) {
            std::lock_guard lock(mMutex);
            // Only the first exception is kept, and the check above then stops new bands from
            // being taken.
            if (!mError)
                mError = std::current_exception();
        }
    }
}

} // namespace fw::cairo
