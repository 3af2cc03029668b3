#pragma once
// Makes the picture of the next SVG reveal step on a thread of its own while the frames before
// that step run. The next step is known as soon as a step is shown (the same document, from the
// count the step left) or a document is loaded (from count 0), so the picture is usually ready
// when the step comes; when it is not, or the step is another one, take() waits for it to be
// made. Either way the step shows exactly the picture of its own request. No GL here: the main
// thread uploads what take() hands it.
//
// Of the three picture surfaces, one is lent to the caller (the last one taken, which the
// texture shows and against which the next picture's changed rows are found), one may hold a
// finished picture not yet taken, and the third is free to draw into.

#include "effects/RevealPictures.h"
#include "framework/cairo/BandCrew.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class RevealAhead {
public:
    RevealAhead();
    ~RevealAhead();  // finishes the picture in hand, then joins the threads
    RevealAhead(const RevealAhead&) = delete;
    RevealAhead& operator=(const RevealAhead&) = delete;

    // Starts making this step's picture unless it is made or being made; a request that has not
    // been started yet is replaced.
    void prepare(const RevealRequest& request);
    // The picture of this step, lent until the next take(); any other finished picture is
    // dropped. Raises what making the picture raised.
    RevealPicture take(const RevealRequest& request);

private:
    void work();
    int freePicture() const;

    static constexpr int kThreads = 4;

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::optional<RevealRequest> mPending;  // asked for, not started
    std::optional<RevealRequest> mInWork;   // being made
    std::optional<RevealRequest> mDoneRequest;
    std::optional<RevealPicture> mDone;     // made, not taken yet
    std::exception_ptr mDoneError;
    int mLent = -1;
    bool mStop = false;

    fw::cairo::BandCrew mBands{kThreads};
    RevealPictures mPictures{mBands};  // used by the worker thread only
    std::thread mWorker;               // last: starts once everything above exists
};
