#pragma once
// Input events the run loop delivers to the application's hooks, on the main thread.

#include <filesystem>
#include <utility>
#include <vector>

namespace fw::app {

// Mouse position in window pixels, origin at the top-left corner, y downward; not clamped to the
// window while a button is held.
class MouseEvent {
public:
    MouseEvent(int x, int y) : mX(x), mY(y) {}
    int getX() const { return mX; }
    int getY() const { return mY; }

private:
    int mX, mY;
};

// Key codes below 128 are ASCII (Escape is 27); others are the platform's key symbols.
class KeyEvent {
public:
    static constexpr int KEY_ESCAPE = 27;
    explicit KeyEvent(int code) : mCode(code) {}
    int getCode() const { return mCode; }

private:
    int mCode;
};

// The files of one drop, in the order the platform delivered them.
class FileDropEvent {
public:
    explicit FileDropEvent(std::vector<std::filesystem::path> files) : mFiles(std::move(files)) {}
    const std::vector<std::filesystem::path>& getFiles() const { return mFiles; }
    std::size_t getNumFiles() const { return mFiles.size(); }
    const std::filesystem::path& getFile(std::size_t index) const { return mFiles.at(index); }

private:
    std::vector<std::filesystem::path> mFiles;
};

} // namespace fw::app
