/*
 * Maps schedule rows and scene ids to SceneRow records that give each row's id, its own duration
 * and the span of effect time its moments cover. Rows are numbered from 1, and kSchedule index row
 * - 1 holds row row.
 */
#include "tools/contact_sheet/rig/SceneRows.h"

#include "effects/Schedule.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace scenes {

const std::array<int, 48> kSceneIds = {
    69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,
    85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  96,  97,  98,  99,  100, 101,
    102, 103, 104, 105, 106, 108, 109, 110, 111, 115, 116, 117, 118, 119, 120, 121,
};

SceneRow scheduledRow(int row)
{
    // Row 0 is rejected here, although bindingsAtRow accepts it.
    if (row < 1 || row > kScheduledRows)
        throw std::out_of_range("no schedule row " + std::to_string(row));
    const ScheduleRow& values = kSchedule[std::size_t(row - 1)];
    float span = values.duration;
    // Only rows that last 0 s borrow a span. If rows of one id last 0 and 5 s, the 0 s row gets a
    // span of 5. If every row of the id lasts 0 s, the span stays 0.
    if (span <= 0.0f)
        for (const ScheduleRow& other : kSchedule)
            if (other.fragId == values.fragId)
                span = std::max(span, other.duration);
    // The row's own duration is kept even when the span is borrowed.
    return {values.fragId, row, values.duration, span};
}

SceneRow sceneRow(int fragId)
{
    // The first matching row wins, so later repeats of an id are never returned here.
    for (int row = 1; row <= kScheduledRows; ++row)
        if (kSchedule[std::size_t(row - 1)].fragId == fragId)
            return scheduledRow(row);
    // An id with no row gets row 0, a duration of 0 and the fixed default span.
    return {fragId, 0, 0.0f, kUnscheduledSpan};
}

std::vector<SceneRow> allScheduledRows()
{
    std::vector<SceneRow> rows;
    for (int row = 1; row <= kScheduledRows; ++row)
        rows.push_back(scheduledRow(row));
    return rows;
}

} // namespace scenes
