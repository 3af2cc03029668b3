#pragma once
// Argument values of the sound layer's calls.

namespace snd {

// playSound channel indices besides 0..maxChannels-1.
inline constexpr int CHANNEL_FREE = -1;   // any free channel
inline constexpr int CHANNEL_REUSE = -2;  // the channel named by *channel, or a free one

// init flags.
inline constexpr unsigned INIT_NORMAL = 0;

// createStream modes: streams are always decoded in software and never loop, so the mode is
// accepted as given.
inline constexpr unsigned MODE_DEFAULT = 0;
inline constexpr unsigned MODE_SOFTWARE = 0x40;

// getPosition time units.
inline constexpr unsigned TIMEUNIT_MS = 1;

} // namespace snd
