#pragma once
// An exception that escapes a hook ends the process through std::terminate; before it does, the
// display is set back to the desktop size the settings hook saved, so the user's desktop is not
// left in a changed mode. The application object stops the guard when it goes.

class ZuzudiZezOri;

void restoreDisplayOnAbnormalEnd(ZuzudiZezOri* app);
void stopRestoringDisplayFor(ZuzudiZezOri* app);
