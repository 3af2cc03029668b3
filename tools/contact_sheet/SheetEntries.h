#pragma once
// What a contact sheet shows, one entry per line: every schedule row in playing order, then the
// scene shaders that no row requests (drawn with channel set 0's units).

#include "tools/contact_sheet/rig/SceneRows.h"
#include "tools/contact_sheet/rig/UnitBindings.h"

#include <vector>

namespace contact_sheet {

struct SheetEntry {
    scenes::SceneRow row;  // row 0 for an id no row requests
    int channelSet;
    scenes::UnitBindings units;
};

std::vector<SheetEntry> sheetEntries();

} // namespace contact_sheet
