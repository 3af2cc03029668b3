/*
 * Lists each schedule row with its channel set and bindings, then each scene id without a row,
 * with channel set 0.
 */
#include "tools/contact_sheet/SheetEntries.h"

#include "effects/Schedule.h"

namespace contact_sheet {

std::vector<SheetEntry> sheetEntries()
{
    std::vector<SheetEntry> entries;
    for (const scenes::SceneRow& row : scenes::allScheduledRows())
        entries.push_back({row, kSchedule[std::size_t(row.row - 1)].channelSet, scenes::bindingsAtRow(row.row)});
    for (const int id : scenes::kSceneIds) {
        const scenes::SceneRow row = scenes::sceneRow(id);
        if (row.row == 0)
            entries.push_back({row, 0, scenes::bindingsAtRow(0)});
    }
    return entries;
}

} // namespace contact_sheet
