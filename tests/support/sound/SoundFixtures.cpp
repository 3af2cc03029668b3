/*
 * Makes sound files for tests. writeWav renders a Tone frame by frame through libsndfile.
 * encodeMp3 runs the lame executable named by TARNVALE_LAME_EXECUTABLE through the shell. writeMp3
 * chains the two through a WAV file placed beside the target and deletes that WAV afterwards.
 * TempWorkingDirectory makes a unique directory with mkdtemp and makes it current, and its
 * destructor undoes both.
 */
#include "tests/support/sound/SoundFixtures.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <sndfile.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace snd::testing {

namespace {

// Every channel gets the same value: a 440 Hz sine at amplitude 0.5, which is 0 at frame 0.
float sine(long frame, int /*channel*/, int rate)
{
    return 0.5f * static_cast<float>(
                      std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(frame) / rate));
}

// Single quotes keep a path with spaces as one shell argument.
std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

} // namespace

long frameCount(const Tone& tone)
{
    // Rounded to the nearest frame: the default 0.5 s at 44100 Hz gives 22050 frames.
    return std::lround(tone.seconds * tone.sampleRate);
}

bool writeWav(const std::filesystem::path& path, const Tone& tone)
{
    SF_INFO info{};
    info.samplerate = tone.sampleRate;
    info.channels = tone.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // Closes the file on every return, including the early failures.
    struct Closer {
        void operator()(SNDFILE* file) const { sf_close(file); }
    };
    std::unique_ptr<SNDFILE, Closer> file(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file) {
        return false;
    }
    const long frames = frameCount(tone);
    std::vector<float> block;
    constexpr long kBlock = 4096;
    // Writes in blocks of 4096 frames, so 22050 frames make five full blocks and a last one of
    // 1570. Samples are interleaved at i * channels + c.
    for (long start = 0; start < frames; start += kBlock) {
        const long count = std::min(kBlock, frames - start);
        block.resize(static_cast<std::size_t>(count * tone.channels));
        for (long i = 0; i < count; ++i) {
            for (int c = 0; c < tone.channels; ++c) {
                const long frame = start + i;
                block[static_cast<std::size_t>(i * tone.channels + c)] =
                    tone.sample ? tone.sample(frame, c) : sine(frame, c, tone.sampleRate);
            }
        }
        // A short write counts as failure.
        if (sf_writef_float(file.get(), block.data(), count) != count) {
            return false;
        }
    }
    return true;
}

bool encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3,
               int kilobitsPerSecond)
{
    const std::string command = std::string(TARNVALE_LAME_EXECUTABLE) + " --quiet --cbr -b " +
                                std::to_string(kilobitsPerSecond) + " " + quoted(wav) + " " +
                                quoted(mp3);
    // Success needs a zero exit status and the MP3 to exist as a regular file.
    return std::system(command.c_str()) == 0 && std::filesystem::is_regular_file(mp3);
}

bool writeMp3(const std::filesystem::path& path, const Tone& tone)
{
    std::filesystem::path wav = path;
    wav += ".source.wav";
    // The encoder runs only if the WAV was written. The WAV is removed either way, and any error
    // from removing it is ignored.
    const bool made = writeWav(wav, tone) && encodeMp3(wav, path);
    std::error_code ignored;
    std::filesystem::remove(wav, ignored);
    return made;
}

TempWorkingDirectory::TempWorkingDirectory() : mPrevious(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnvale-sound-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string's own buffer, so pattern becomes the path it
    // created.
    if (mkdtemp(pattern.data()) == nullptr) {
        // On failure the constructor throws before changing directory, so no destructor runs and
        // nothing needs undoing.
        throw std::filesystem::filesystem_error("mkdtemp", pattern,
                                                std::error_code(errno, std::generic_category()));
    }
    mPath = pattern;
    std::filesystem::current_path(mPath);
}

TempWorkingDirectory::~TempWorkingDirectory()
{
    std::error_code ignored;
    // The previous directory is restored before the scratch directory is removed. The error_code
    // overloads keep the destructor from throwing.
    std::filesystem::current_path(mPrevious, ignored);
    std::filesystem::remove_all(mPath, ignored);
}

} // namespace snd::testing
