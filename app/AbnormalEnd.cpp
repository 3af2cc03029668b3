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
    if (ZuzudiZezOri* app = gGuardedApp.exchange(nullptr); app && app->mDesktopWidth > 0)
        platform::changeDisplaySettings(app->mDesktopWidth, app->mDesktopHeight);
    if (gPreviousHandler)
        gPreviousHandler();
    std::abort();
}

} // namespace

void restoreDisplayOnAbnormalEnd(ZuzudiZezOri* app)
{
    gGuardedApp = app;
    if (app && !gPreviousHandler)
        gPreviousHandler = std::set_terminate(restoreThenTerminate);
}
