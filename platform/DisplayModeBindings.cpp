// The deliverables' display-mode entry points: the primary output over XRandR.
#include "platform/DisplayMode.h"
#include "platform/x11/XrandrDisplay.h"

namespace platform {

Rect desktopRect() { return x11::desktopRect(); }
int changeDisplaySettings(int width, int height) { return x11::changeDisplaySettings(width, height); }

} // namespace platform
