#include "framework/gl/WindowTarget.h"

namespace fw::gl {
namespace {
// Per thread, as the frame-buffer binding is per context and a context is current on one thread:
// a draw in another thread's context never marks the main context's frame.
thread_local bool gWindowIsTarget = true;
thread_local bool gWindowDrawn = false;
} // namespace

void setWindowIsTarget(bool target)
{
    gWindowIsTarget = target;
}

void noteDrawing()
{
    if (gWindowIsTarget)
        gWindowDrawn = true;
}

bool takeWindowDrawn()
{
    const bool drawn = gWindowDrawn;
    gWindowDrawn = false;
    return drawn;
}

} // namespace fw::gl
