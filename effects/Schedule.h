#pragma once
// The programme: for rows 1 to 53, the scene shader its load request names and the row's values.

#include <array>
#include <cstdint>

struct ScheduleRow {
    std::int32_t fragId;
    float duration;  // seconds
    std::int32_t channelSet;
    std::int32_t cue;
};

inline constexpr int kScheduledRows = 53;

// Row i of the programme is kSchedule[i - 1].
extern const std::array<ScheduleRow, kScheduledRows> kSchedule;

// Rows after which the running total of durations restarts (one group per soundtrack).
inline constexpr int kGroupEndRows[] = {1, 26};
