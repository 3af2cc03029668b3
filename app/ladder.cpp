/*
 * Serves the build's display modes in the order TARNVALE_LADDER lists them.
 */
#include "app/Ladder.h"

#ifndef TARNVALE_LADDER
#error "TARNVALE_LADDER must list the build's display modes, e.g. {1280, 768}, {640, 480}"
#endif

namespace {
constexpr DisplayModeSize kLadder[] = {TARNVALE_LADDER};
}

std::span<const DisplayModeSize> displayModeLadder()
{
    return kLadder;
}
