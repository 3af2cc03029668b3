#pragma once
// Drum grooves shared by the soundtracks.
#include "music/arrangement.hpp"

namespace audiogen::grooves {

// Kick and offbeat hat only: the build-ups.
inline constexpr DrumGroove kPulse{
    "X...X...X...X...", "", "", "..x...x...x...x.", ""};
// Four on the floor with claps on two and four and open hats on the offbeats.
inline constexpr DrumGroove kDrive{
    "X...X...X...X...", "", "....X.......X...", "x.o.x.o.x.o.x.o.", "..x...x...x...x."};
// Sixteenth hats and a ghosted snare over the drive: the climaxes.
inline constexpr DrumGroove kClimax{
    "X...X...X...X..o", ".......o.o....o.", "....X.......X...", "xoxoxoxoxoxoxoxo", "..x...x...x...x."};
// A broken kick that leaves the second half of each beat open.
inline constexpr DrumGroove kBroken{
    "X.....x...X..o..", "....X.......X...", "", "x.x.x.x.x.x.x.x.", "..............x."};
// A slow tick: a kick on one and three, soft hats between.
inline constexpr DrumGroove kTick{
    "x.......o.......", "", "", "..o...o...o...o.", ""};

// Barely there: a soft kick on one and soft hats, motion without weight for the calm passages.
inline constexpr DrumGroove kGlide{
    "o...............", "", "", "..o...o...o...o.", ""};

}  // namespace audiogen::grooves
