#pragma once
// Decodes a run of images on worker threads, ahead of the one thread that takes them, in their
// order, one at a time. Start-up fills the texture slots this way: the main thread, the only one
// that calls OpenGL, uploads slot k while the workers decode the slots after it.
//
// Threads: construct, take() and destroy on the taking thread. `decode` runs on the workers, and
// on the taker when no worker has started the image it asks for (no worker could be started, or
// none has woken yet), so it must be safe to call from several threads at once.
//
// Failures: a decode that throws leaves its exception in the image's place, and take() rethrows
// it in that image's turn; the taker thus sees the first failing image in order, whichever image
// failed first in time. No worker starts an image after a failed one.
//
// The destructor stops the workers and joins them (a worker amid a decode finishes it first);
// the images not taken are freed with the object.

#include "framework/image/ImageSource.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

class DecodeAhead {
public:
    using Decode = std::function<fw::ImageSourceRef(std::size_t index)>;

    struct Limits {
        unsigned workers;       // decoding threads; fewer start when the system refuses some
        std::size_t lookahead;  // images started or decoded but not yet taken, at most
    };
    // One worker per core beside the taker's, at most kMostWorkers, and a lookahead of three
    // images per worker. A slow decode (a 2375 x 1500 PNG, 100 ms beside the other workers) lasts
    // as long as the uploads of some thirty slots, so it must start well ahead of its turn; the
    // lookahead also bounds the decoded pictures held at once (bench/assets has the figures).
    static constexpr unsigned kMostWorkers = 8;
    static Limits defaultLimits();

    DecodeAhead(std::size_t count, Decode decode, Limits limits = defaultLimits());
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // The next image in order, once decoded; rethrows what its decode raised. At most `count`
    // calls.
    fw::ImageSourceRef take();

    // Threads that were started; 0 means the taker decodes every image itself.
    std::size_t workerCount() const { return mWorkers.size(); }

private:
    struct Result {
        fw::ImageSourceRef image;
        std::exception_ptr error;
        bool done = false;
    };

    void work(std::stop_token stop);
    bool mayStart() const;
    // Decodes image `index` with the lock released, then files the result under the lock.
    void decodeAt(std::unique_lock<std::mutex>& lock, std::size_t index);

    const Decode mDecode;
    const std::size_t mLookahead;
    std::mutex mMutex;
    std::condition_variable_any mStartable;  // workers wait: an image may be started
    std::condition_variable mDecoded;        // the taker waits: an image is decoded
    std::vector<Result> mResults;
    std::size_t mNextToStart = 0;
    std::size_t mNextToTake = 0;
    std::size_t mStartLimit;  // images from here on are not started: the count, or after a failure
    // Last, so that the workers are stopped and joined before anything they use goes away, also
    // when the constructor does not finish.
    std::vector<std::jthread> mWorkers;
};
