/*
 * Replaces the platform display calls with a single shared script. The desktop rectangle is
 * returned as set, and each mode change is logged and answered from the queued results.
 */
#include "tests/support/ScriptedDisplay.h"

namespace tarnvale::test {

ScriptedDisplay& scriptedDisplay()
{
    static ScriptedDisplay display;
    return display;
}

} // namespace tarnvale::test

namespace platform {

Rect desktopRect()
{
    return tarnvale::test::scriptedDisplay().desktop;
}

int changeDisplaySettings(int width, int height)
{
    auto& display = tarnvale::test::scriptedDisplay();
    display.requests.emplace_back(width, height);
    // The callback runs before a result is taken from the queue. A result it pushes onto an empty
    // queue therefore answers this same request.
    if (display.onRequest)
        display.onRequest(width, height);
    if (display.results.empty())
        return 0;
    const int result = display.results.front();
    display.results.pop_front();
    return result;
}

} // namespace platform
