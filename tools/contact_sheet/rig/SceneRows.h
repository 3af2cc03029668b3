#pragma once
// The 48 scene shaders and the schedule rows they are seen in: which row stands for an id and over
// how many seconds its moments are spread.

#include <array>
#include <vector>

namespace scenes {

// FRAG 69-94, 96-106, 108-111 and 115-121.
extern const std::array<int, 48> kSceneIds;

// Seconds given to the moments of an id the schedule never requests.
inline constexpr float kUnscheduledSpan = 8.0f;

struct SceneRow {
    int fragId;
    int row;         // 1 to 53; 0 for an id the schedule never requests
    float duration;  // the row's own seconds; 0 for row 0
    float span;      // seconds of effect time the row's moments are spread over
};

// The row's own duration; for a row that lasts 0 s, the longest other row of its id.
SceneRow scheduledRow(int row);

// The first row that requests the id, with its span as above; row 0 when none does.
SceneRow sceneRow(int fragId);

// Rows 1 to 53 in playing order.
std::vector<SceneRow> allScheduledRows();

} // namespace scenes
