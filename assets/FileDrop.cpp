// Dropped files become load requests, in drop order, while the request queue has room.
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "assets/ResourceIds.h"

void ZuzudiZezOri::fileDrop(fw::app::FileDropEvent event)
{
    const std::size_t count = event.getNumFiles();
    for (std::size_t i = 0; i < count; ++i) {
        if (!mRequestQueue->hasRoom())
            return;  // this file and every later one are dropped, silently
        ShaderJob request(kDroppedFileFrag);
        request.path = event.getFile(i);
        mRequestQueue->push(request);
    }
}
