/*
 * Wraps a native SDL window in a shared handle; nothing here destroys the native window, since the
 * run loop does that itself.
 */
#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace fw::app {

// The application's one window.
class Window {
public:
    explicit Window(SDL_Window* native) : mNative(native) {}
    void setTitle(const std::string& utf8Title);
    std::string getTitle() const;
    SDL_Window* getNative() const { return mNative; }

private:
    // Borrowed, not owned: the wrapper has no destructor that releases it.
    SDL_Window* mNative;
};

using WindowRef = std::shared_ptr<Window>;

} // namespace fw::app
