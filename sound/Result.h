#pragma once
// Result kinds of the sound layer. Every operation returns one; callers may ignore it, so a
// failed call must leave the layer in a well-defined state.

namespace snd {

enum Result {
    OK = 0,
    ERR_INVALID_PARAM,   // a null out-pointer, an unknown time unit or channel index
    ERR_INVALID_HANDLE,  // a null or stale handle, or a system already released
    ERR_UNINITIALIZED,   // the system was created but not initialised
    ERR_INITIALIZED,     // init on a system that already runs
    ERR_FILE_NOT_FOUND,  // no file of that name
    ERR_FILE_BAD,        // not a regular file, or it cannot be read
    ERR_FORMAT,          // no decoder understands the file
    ERR_CHANNEL_ALLOC,   // every channel is busy
    ERR_OUTPUT,          // no output device, not even the silent one
};

// A short English description of a result, for diagnostics.
const char* resultString(Result result);

} // namespace snd
