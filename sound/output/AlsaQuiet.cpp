/*
 * Looks up ALSA's error-handler setter only in an already loaded libasound, installs a handler
 * that drops every message for the object's lifetime, and puts ALSA's own back on destruction.
 */
#include "sound/output/AlsaQuiet.h"

#include <dlfcn.h>

namespace snd {

namespace {

// The shapes of snd_lib_error_handler_t and snd_lib_error_set_handler.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void ignoreError(const char*, int, const char*, int, const char*, ...) {}

void install(void* setHandler, ErrorHandler handler)
{
    if (setHandler != nullptr) {
        reinterpret_cast<SetErrorHandler>(setHandler)(handler);
    }
}

} // namespace

// RTLD_NOLOAD gives null when libasound is not loaded yet; then nothing is installed or undone.
AlsaQuiet::AlsaQuiet() : mLibrary(dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD))
{
    if (mLibrary != nullptr) {
        mSetHandler = dlsym(mLibrary, "snd_lib_error_set_handler");
    }
    install(mSetHandler, ignoreError);
}

AlsaQuiet::~AlsaQuiet()
{
    // A null handler restores ALSA's own.
    install(mSetHandler, nullptr);
    if (mLibrary != nullptr) {
        // Drops the reference the NOLOAD open took.
        dlclose(mLibrary);
    }
}

} // namespace snd
