/*
 * Guards one application object: the first guard installs a terminate handler once. That handler
 * sets the display back to the saved desktop size, then calls the handler it replaced, then
 * aborts.
 */
#include "app/AbnormalEnd.h"

#include "app/ZuzudiZezOri.h"
#include "platform/DisplayMode.h"

#include <atomic>
#include <cstdlib>
#include <exception>

namespace {

std::atomic<ZuzudiZezOri*> gGuardedApp{nullptr};
std::terminate_handler gPreviousHandler = nullptr;

[[noreturn]] void restoreThenTerminate()
{
    // exchange empties the guard, so a repeated terminate restores nothing twice. A width of 0
    // means no desktop size was saved yet.
    if (ZuzudiZezOri* app = gGuardedApp.exchange(nullptr); app && app->mDesktopWidth > 0)
        platform::changeDisplaySettings(app->mDesktopWidth, app->mDesktopHeight);
    if (gPreviousHandler)
        gPreviousHandler();
    std::abort();
}

} // namespace

void restoreDisplayOnAbnormalEnd(ZuzudiZezOri* app)
{
    if (!app) {  // only the object guarded now may stop the guard
        return;
    }
    gGuardedApp = app;
    if (!gPreviousHandler)
        gPreviousHandler = std::set_terminate(restoreThenTerminate);
}

void stopRestoringDisplayFor(ZuzudiZezOri* app)
{
    ZuzudiZezOri* expected = app;
    // Clears the guard only while it still holds this object, so another object guarded since
    // keeps its guard.
    gGuardedApp.compare_exchange_strong(expected, nullptr);
}
