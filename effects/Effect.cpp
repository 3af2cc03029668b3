/*
 * Holds the schedule rows and the running total of durations that each Effect::set call adds to.
 */
#include "effects/Effect.h"

std::array<Effect, kEffectRows> gEffects{};
float gConcatTotal = 0.0f;

void Effect::set(float newDuration, float newTransDuration, std::int32_t newChannelSet,
                 std::int32_t newCue)
{
    gConcatTotal = gConcatTotal + newDuration;
    // For a zeroed row set with 3 s after a row of 2 s, the total and concatTime both become 5.
    concatTime = concatTime + gConcatTotal;
    duration = newDuration;
    transDuration = newTransDuration;
    channelSet = newChannelSet;
    cue = newCue;
}

void resetEffectClock()
{
    gConcatTotal = 0.0f;
}
