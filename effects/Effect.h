#pragma once
// The effect schedule: one row per effect in the order of play.

#include <array>
#include <cstdint>

struct Effect {
    float duration = 0.0f;       // seconds on screen, counted from the take of the next program
    float concatTime = 0.0f;     // running sum of the group's durations; shown in the title only
    float transDuration = 0.0f;  // 0 in every row: switches are hard cuts
    std::int32_t channelSet = 0; // texture channel set bound while the row is on screen
    std::int32_t cue = 0;        // sound cue fired when the next program is taken

    void set(float duration, float transDuration, std::int32_t channelSet, std::int32_t cue);
};

inline constexpr int kEffectRows = 200;

// Rows 1 to 53 are filled by setup; row 0 (on screen before the first switch) and rows 54 to 199
// stay zero.
extern std::array<Effect, kEffectRows> gEffects;
extern float gConcatTotal;

// Restarts the running total that Effect::set adds to.
void resetEffectClock();
