#pragma once
// Keeps ALSA from printing while a device is being looked for. On a machine without a sound
// card ALSA writes its failure to standard error itself, although the layer's answer to that
// case (the silent driver) is expected and reports nothing.
//
// It reaches ALSA only if SDL has already loaded it, so nothing else is linked or loaded.
// Threading: scoped to the thread that opens the output; ALSA's handler is process-wide.

namespace snd {

class AlsaQuiet {
public:
    AlsaQuiet();
    ~AlsaQuiet();
    AlsaQuiet(const AlsaQuiet&) = delete;
    AlsaQuiet& operator=(const AlsaQuiet&) = delete;

private:
    void* mLibrary = nullptr;
    void* mSetHandler = nullptr;
};

} // namespace snd
