#pragma once
// Sound files made by tests for tests, and a scratch working directory to make them in.
//
// Threading: test thread only; TempWorkingDirectory changes the process's working directory.

#include <filesystem>
#include <functional>
#include <string>

namespace snd::testing {

// A sample value in [-1, 1] for frame `frame` of channel `channel`.
using SampleFn = std::function<float(long frame, int channel)>;

struct Tone {
    double seconds = 0.5;
    int sampleRate = 44100;
    int channels = 1;
    SampleFn sample;  // empty: a 440 Hz sine at half scale
};

// Frames in a file of `tone`.
long frameCount(const Tone& tone);
// Writes a 16-bit PCM WAV file; false on failure.
bool writeWav(const std::filesystem::path& path, const Tone& tone);
// Encodes a WAV file to a constant-bitrate MP3 with the lame command; false on failure.
bool encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3,
               int kilobitsPerSecond = 64);
// Writes `tone` as an MP3 through a temporary WAV beside it.
bool writeMp3(const std::filesystem::path& path, const Tone& tone);

// A fresh directory under the system's temporary one that is the working directory for the
// object's life; the previous one is restored and the directory removed afterwards.
class TempWorkingDirectory {
public:
    TempWorkingDirectory();
    ~TempWorkingDirectory();
    TempWorkingDirectory(const TempWorkingDirectory&) = delete;
    TempWorkingDirectory& operator=(const TempWorkingDirectory&) = delete;

    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPrevious;
    std::filesystem::path mPath;
};

} // namespace snd::testing
