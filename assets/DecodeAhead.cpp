/*
 * Workers and the taker share one mutex. Workers start images in index order while the start limit
 * and the lookahead window allow. Each decode runs unlocked, and its result or exception is filed
 * in the image's slot. take() waits for its image in order, decoding it itself if no worker has
 * started it, then widens the window by one.
 */
#include "assets/DecodeAhead.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

DecodeAhead::Limits DecodeAhead::defaultLimits()
{
    // hardware_concurrency may return 0, so at least one core is assumed. With 4 cores this gives
    // 3 workers and a lookahead of 9. With 1 core it gives 1 worker and a lookahead of 3.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned workers = std::clamp(cores - 1, 1u, kMostWorkers);
    return {workers, std::size_t(workers) * 3};
}

DecodeAhead::DecodeAhead(std::size_t count, Decode decode, Limits limits)
    : mDecode(std::move(decode)), mLookahead(std::max<std::size_t>(1, limits.lookahead)), mResults(count),
      mStartLimit(count)
{
    // Never more workers than images, so a count of 0 starts no thread.
    const std::size_t workers = std::min<std::size_t>(limits.workers, count);
    mWorkers.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) {
        try {
            mWorkers.emplace_back([this](std::stop_token stop) { work(stop); });
        } catch (const std::system_error&) {
            break;  // fewer workers only cost time: take() decodes what none has started
        }
    }
}

DecodeAhead::~DecodeAhead()
{
    // Every worker is told before the first is joined, so none starts another image meanwhile.
    for (std::jthread& worker : mWorkers)
        worker.request_stop();
}

bool DecodeAhead::mayStart() const
{
    // With a lookahead of 9 and image 2 next to take, images up to index 10 may start.
    return mNextToStart < mStartLimit && mNextToStart < mNextToTake + mLookahead;
}

void DecodeAhead::work(std::stop_token stop)
{
    std::unique_lock lock(mMutex);
    // The wait returns false once a stop is requested, which ends the worker without starting
    // another image.
    while (mStartable.wait(lock, stop, [this] { return mayStart(); }) && !stop.stop_requested())
        decodeAt(lock, mNextToStart++);
}

void DecodeAhead::decodeAt(std::unique_lock<std::mutex>& lock, std::size_t index)
{
    lock.unlock();
    Result result;
    try {
        result.image = mDecode(index);
    } catch (...) {
        result.error = std::current_exception();
    }
    lock.lock();
    result.done = true;
    if (result.error)
        mStartLimit = std::min(mStartLimit, index + 1);
    mResults[index] = std::move(result);
    mDecoded.notify_one();
}

fw::ImageSourceRef DecodeAhead::take()
{
    std::unique_lock lock(mMutex);
    const std::size_t index = mNextToTake;
    if (index >= mResults.size())
        throw std::logic_error("DecodeAhead: every image has been taken");
    // No worker has claimed this image, so the taker claims and decodes it here, which also covers
    // the case of no workers at all.
    if (mNextToStart == index) {
        ++mNextToStart;
        decodeAt(lock, index);
    }
    mDecoded.wait(lock, [&] { return mResults[index].done; });
    Result result = std::move(mResults[index]);
    ++mNextToTake;
    lock.unlock();
    mStartable.notify_one();  // the lookahead has moved on by one image
    if (result.error)
        std::rethrow_exception(result.error);
    return std::move(result.image);
}
