// The settings hook and the display-mode change.
#include "app/DisplayChangeText.h"
#include "app/Ladder.h"
#include "app/ZuzudiZezOri.h"
#include "framework/gl/Draw.h"
#include "platform/DisplayMode.h"

#include <cstdlib>

void ZuzudiZezOri::prepareSettings(Settings* settings)
{
    // The size the display has now is what shutdown sets back.
    const platform::Rect desktop = platform::desktopRect();
    mDesktopWidth = desktop.right;
    mDesktopHeight = desktop.bottom;

    const DisplayModeSize* accepted = nullptr;
    for (const DisplayModeSize& mode : displayModeLadder()) {
        if (changeDisplayMode(mode.width, mode.height) == 0) {
            accepted = &mode;
            break;
        }
    }
    if (!accepted)
        std::exit(0);  // nothing was changed; the console lines are the only report

    settings->setFrameRate(60.0f);
    settings->setWindowSize(accepted->width, accepted->height);
    settings->setWindowPos(0, 0);
    hideCursor();
    fw::gl::enableVerticalSync(true);  // no context exists yet: the request is dropped
    settings->setResizable(false);
    settings->setBorderless(true);
}

std::int32_t ZuzudiZezOri::changeDisplayMode(std::int32_t width, std::int32_t height)
{
    const std::int32_t result = platform::changeDisplaySettings(width, height);
    if (const char* text = displayChangeText(result))
        console() << "Error " << result << " occurred. " << text << "\n";
    return result;
}
