/*
 * Makes reveal pictures on one worker thread: a request moves from mPending to mInWork to
 * mDoneRequest/mDone under mMutex, and mChanged signals each change. prepare() queues a step
 * unless it is already made or being made; take() queues it if needed, waits, and lends out its
 * surface. The worker draws with the lock released. The destructor sets mStop and joins the
 * worker, which then ends the loader.
 */
#include "effects/RevealAhead.h"

#include <chrono>
#include <exception>
#include <utility>

// The worker starts here, so mPictures and the other members it uses must be built before mWorker.
RevealAhead::RevealAhead(PictureLoader* loader) : mLoader(loader), mWorker(&RevealAhead::work, this) {}

RevealAhead::~RevealAhead()
{
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mChanged.notify_all();
    mWorker.join();
}

void RevealAhead::prepare(const RevealRequest& request)
{
    {
        std::lock_guard lock(mMutex);
        auto same = [&](const std::optional<RevealRequest>& r) { return r && r->sameStep(request); };
        if (same(mDoneRequest) || same(mInWork))
            return;
        mPending = request;
    }
    mChanged.notify_all();
}

RevealPicture RevealAhead::take(const RevealRequest& request)
{
    std::unique_lock lock(mMutex);
    auto same = [&](const std::optional<RevealRequest>& r) { return r && r->sameStep(request); };
    if (!same(mDoneRequest) && !same(mInWork) && !same(mPending)) {
        mPending = request;
        mChanged.notify_all();
    }
    // Wakes once this step is done, or once it is neither pending nor in work because another
    // request displaced it.
    mChanged.wait(lock, [&] { return same(mDoneRequest) || (!same(mInWork) && !same(mPending)); });
    if (!same(mDoneRequest)) {
        // Made and dropped in between by a take() of another step: make it again.
        lock.unlock();
        return take(request);
    }
    mDoneRequest.reset();
    if (mDoneError) {
        std::exception_ptr error = std::exchange(mDoneError, nullptr);
        mDone.reset();
        std::rethrow_exception(error);
    }
    const RevealPicture picture = *mDone;
    mDone.reset();
    // Stays lent until the next take(): freePicture() never draws over it, and the worker compares
    // the next picture against it.
    mLent = picture.index;
    return picture;
}

int RevealAhead::freePicture() const
{
    for (int i = 0; i < RevealPictures::kPictures; ++i)
        if (i != mLent && !(mDone && mDone->index == i))
            return i;
    return -1;  // cannot happen: three pictures, at most two held
}

void RevealAhead::work()
{
    // The loader's begin(), load() and end() all run on this thread; if begin() returns false, no
    // picture is loaded by it.
    const bool loading = mLoader && mLoader->begin();
    try {
        mPictures.makeSurfaces();
    } catch (const std::exception&) {
        // The first picture that needs a surface raises it to its taker.
    }
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [&] { return mStop || mPending; });
        if (mStop)
            break;
        mInWork = std::move(mPending);
        mPending.reset();
        // Read under the lock, because take() changes mLent and mDone.
        const int into = freePicture();
        const int base = mLent;
        lock.unlock();
        std::optional<RevealPicture> made;
        std::exception_ptr error;
        try {
            made = mPictures.make(*mInWork, into, base);
            if (loading) {
                const auto start = std::chrono::steady_clock::now();
                made->loaded = mLoader->load(*made);
                made->loadMs =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            }
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        mDoneRequest = std::move(mInWork);
        mInWork.reset();
        // Any finished picture that was never taken is dropped here.
        mDone = made;
        mDoneError = error;
        mChanged.notify_all();
    }
    lock.unlock();
    if (mLoader)
        mLoader->end();
}
