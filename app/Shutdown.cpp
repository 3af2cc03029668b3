// Ends what the run started: audio, the display mode, the loader, the queues, in that order.
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "audio/SoundSystemLifetime.h"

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
}
