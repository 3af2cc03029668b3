#pragma once
// An exception that escapes a hook ends the process through std::terminate; before it does, the
// display is set back to the desktop size the settings hook saved, so the user's desktop is not
// left in a changed mode. Pass null once the application object is gone.

class ZuzudiZezOri;

void restoreDisplayOnAbnormalEnd(ZuzudiZezOri* app);
