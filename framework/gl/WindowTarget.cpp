#include "framework/gl/WindowTarget.h"

namespace fw::gl {
namespace {
// Main thread only: drawing happens in the main context.
bool gWindowIsTarget = true;
bool gWindowDrawn = false;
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
