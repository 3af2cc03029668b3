#pragma once
// Makes the picture of the next SVG reveal step on a thread of its own while the frames before
// that step run. The next step is known as soon as a step is shown (the same document, from the
// count the step left) or a document is loaded (from count 0), so the picture is usually ready
// when the step comes; when it is not, or the step is another one, take() waits for it to be
// made. Either way the step shows exactly the picture of its own request. No GL here: a loader
// given to the constructor takes each picture on into GL on the worker's thread (RevealTextures);
// without one, or where it cannot, the caller uploads what take() hands it.
//
// Of the three picture surfaces, one is lent to the caller (the last one taken, which the
// texture shows and against which the next picture's changed rows are found), one may hold a
// finished picture not yet taken, and the third is free to draw into. A loader keeps a copy of
// each surface, so the copy of the lent one is never written while the caller may use it.

#include "effects/RevealPictures.h"
#include "framework/cairo/BandCrew.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Takes each picture further on the worker's own thread, into a copy of the surface that holds
// it. begin() comes before the first picture and end() after the last, on that thread too.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // False: this loader cannot load, and load() is never called.
    virtual bool begin() noexcept = 0;
    // False: not loaded, the taker loads it. What it raises is raised by the take of the picture.
    virtual bool load(const RevealPicture& picture) = 0;
    virtual void end() noexcept = 0;
};

class RevealAhead {
public:
    // `loader` (may be null) outlives this object.
    explicit RevealAhead(PictureLoader* loader = nullptr);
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

    PictureLoader* const mLoader;
    fw::cairo::BandCrew mBands{kThreads};
    RevealPictures mPictures{mBands};  // used by the worker thread only
    std::thread mWorker;               // last: starts once everything above exists
};
