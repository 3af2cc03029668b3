/*
 * Wraps the platform GL context calls so that each forwards to the SDL one unless a test has set a
 * fault on that step. In that case the call answers as a failure without reaching SDL. A running
 * count of contexts created and not yet deleted lets tests see whether failure paths release what
 * they made.
 */
#include "tests/support/FaultyGlContext.h"

#include "platform/GlContext.h"
#include "platform/sdl/SdlGlContext.h"

#include <atomic>

namespace tarnvale::test {
namespace {
// This is atomic so that the fault can be set on one thread and read on another without a data
// race.
std::atomic<GlContextFault> gFault{GlContextFault::None};
std::atomic<int> gContextsNotDeleted{0};
bool failing(GlContextFault step)
{
    return gFault.load() == step;
}
} // namespace

void setGlContextFault(GlContextFault fault)
{
    gFault = fault;
}

int contextsNotDeleted()
{
    return gContextsNotDeleted;
}

} // namespace tarnvale::test

namespace platform {
using tarnvale::test::GlContextFault;
using tarnvale::test::failing;
using tarnvale::test::gContextsNotDeleted;

DeviceContext getDC(SDL_Window* window)
{
    return failing(GlContextFault::GetDC) ? nullptr : sdl::getDC(window);
}
RenderContext createContext(DeviceContext dc)
{
    if (failing(GlContextFault::CreateContext))
        return nullptr;
    const RenderContext context = sdl::createContext(dc);
    // Only contexts that SDL really made are counted, so a failed or faulted create leaves the
    // count alone.
    if (context)
        ++gContextsNotDeleted;
    return context;
}
RenderContext getCurrentContext()
{
    return failing(GlContextFault::GetCurrentContext) ? nullptr : sdl::getCurrentContext();
}
bool shareLists(RenderContext existing, RenderContext added)
{
    // When the fault is ShareLists, the short-circuit skips the real call, so nothing is shared.
    return !failing(GlContextFault::ShareLists) && sdl::shareLists(existing, added);
}
bool makeCurrent(DeviceContext dc, RenderContext context)
{
    // Releasing a context (null) never fails, so a failed loader still cleans up.
    return (context == nullptr || !failing(GlContextFault::MakeCurrent)) && sdl::makeCurrent(dc, context);
}
bool deleteContext(RenderContext context)
{
    // A null handle is not counted down, which matches how creation counts only non-null handles.
    if (context)
        --gContextsNotDeleted;
    return sdl::deleteContext(context);
}

} // namespace platform
