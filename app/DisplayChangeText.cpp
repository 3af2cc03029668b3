/*
 * Maps a display-change result to its console text: null for 0, a fixed sentence for each listed
 * failure code, and the generic sentence for any other value.
 */
#include "app/DisplayChangeText.h"

const char* displayChangeText(std::int32_t result)
{
    switch (result) {
    case 0: return nullptr;
    case -6: return "The settings change was unsuccessful because the system is DualView capable.";
    case -3: return "Unable to write settings to the registry.";
    case -2: return "The graphics mode is not supported.";
    case -1: return "The display driver failed the specified graphics mode.";
    default: return "Unable to change screen resolution due to unknown error.";
    }
}
