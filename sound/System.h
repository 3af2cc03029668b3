#pragma once
// A handle to a sound system: an output device, a mixer with a fixed number of channels, and the
// streams made for it.
//
// A small value: copies name the same system, which lives until release() or until the last
// copy goes. Default-constructed it is null; calls on a null or released system return
// ERR_INVALID_HANDLE.
//
// Threading: calls on a system and on its channels and streams are not synchronised with each
// other; make them from one thread at a time (the program: its main thread). They are safe
// against the output's thread, which mixes under the mixer's lock; none of them waits longer
// than the mixing of one block, and none decodes: streams are decoded in the mix, on the
// output's thread, a block's worth at a time.

#include "sound/Channel.h"
#include "sound/Result.h"
#include "sound/Sound.h"

#include <memory>

namespace snd {

class System {
public:
    System() = default;

    // Opens the output and starts mixing on up to maxChannels channels. flags and
    // extraDriverData are accepted as given (INIT_NORMAL, null).
    Result init(int maxChannels, unsigned flags, void* extraDriverData);
    // The per-frame service call. The mixer runs on the output's thread, so nothing waits for
    // the frame; it lets playbacks started since the last change into the mix (see playSound).
    Result update();
    // Opens the file `name` (relative to the working directory) and reads its header; WAV and
    // the other formats of libsndfile, and MP3, told by content or else by extension. Decoding
    // happens while the stream plays. On failure *sound becomes null.
    Result createStream(const char* name, unsigned mode, void* exinfo, Sound* sound);
    // Plays the stream from its start. channelIndex is CHANNEL_FREE (a free channel),
    // CHANNEL_REUSE (the channel *channel names, whose playback ends; a free one when *channel
    // is null or stale) or an index (that channel, whose playback ends). A stream plays on one
    // channel at a time: playing it again moves it. The new playback starts at volume 1 and is
    // written to *channel when channel is not null.
    // It is first mixed after this thread's next call that changes something (a volume, a
    // pause, a stop, another play, a stream made or released) or the next update: what is set
    // on it right after this call is heard from its first frame, even if the output mixes a
    // block in between. Until then it plays at position 0.
    Result playSound(int channelIndex, Sound sound, bool paused, Channel* channel);
    // Counts the channels that play now.
    Result getChannelsPlaying(int* channels) const;
    // Ends every channel, frees every stream and closes the output. Handles that name any of
    // them become stale.
    Result release();

    explicit operator bool() const { return static_cast<bool>(mCore); }
    friend bool operator==(const System& a, const System& b) { return a.mCore == b.mCore; }

private:
    friend Result System_Create(System* system);
    explicit System(std::shared_ptr<detail::SystemCore> core) : mCore(std::move(core)) {}

    std::shared_ptr<detail::SystemCore> mCore;
};

// Makes a new, not yet initialised system into *system.
Result System_Create(System* system);

} // namespace snd
