// Ends what the run started: audio, the display mode, the loader, the queues, in that order;
// last, the SVG reveal's threads and the program primer, each with its context, while the main
// context is still there.
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "audio/SoundSystemLifetime.h"
#include "effects/SvgReveal.h"

void ZuzudiZezOri::shutdown()
{
    stopSoundSystem();
    changeDisplayMode(mDesktopWidth, mDesktopHeight);
    mLoaderStop = true;
    if (mResultQueue)
        mResultQueue->cancel();
    if (mRequestQueue)
        mRequestQueue->cancel();
    if (mLoaderThread && mLoaderThread->joinable())
        mLoaderThread->join();
    delete mResultQueue;
    delete mRequestQueue;
    mResultQueue = nullptr;
    mRequestQueue = nullptr;
    endSvgReveal();
    mPrimer.stop();
}
