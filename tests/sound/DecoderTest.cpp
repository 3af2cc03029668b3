/*
 * Checks openDecoder on files written when the suite starts: it recognises WAV and MP3 by content
 * whatever the extension or its absence. It refuses a missing file, a directory, text and an empty
 * file, each with its own result and no decoder. Rewinding gives back the same samples. decodeAll
 * drains a decoder in 4096-frame reads until read returns 0 and counts the frames.
 */
#include "sound/Decoder.h"
#include "tests/support/sound/SoundFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace snd {
namespace {

using testing::TempWorkingDirectory;
using testing::Tone;

// One second of 1 kHz sine at 44.1 kHz, mono, as WAV and MP3, also under swapped extensions.
class DecoderFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        directory = std::make_unique<TempWorkingDirectory>();
        const Tone tone{1.0, 44100, 1, {}};
        ASSERT_TRUE(testing::writeWav("tone.wav", tone));
        ASSERT_TRUE(testing::writeMp3("tone.mp3", tone));
        ASSERT_TRUE(testing::writeWav("stereo48.wav", Tone{0.25, 48000, 2, {}}));
        // Copies under swapped or no extensions, so only the bytes can tell the format.
        std::filesystem::copy_file("tone.wav", "wav-named.mp3");
        std::filesystem::copy_file("tone.mp3", "mp3-named.wav");
        std::filesystem::copy_file("tone.mp3", "mp3-no-extension");
        // A directory named like a sound file exists but cannot be read as one, which gives
        // ERR_FILE_BAD.
        std::filesystem::create_directory("folder.wav");
        std::ofstream("text.wav") << "this is not a sound file, whatever its name says\n";
        std::ofstream("empty.mp3");
    }
    static void TearDownTestSuite() { directory.reset(); }

    static std::size_t decodeAll(Decoder& decoder)
    {
        // Room for 4096 interleaved frames of every channel, since read counts frames.
        std::vector<float> block(4096 * static_cast<std::size_t>(decoder.channels()));
        std::size_t total = 0;
        while (const std::size_t got = decoder.read(block.data(), 4096)) {
            total += got;
        }
        return total;
    }

    static inline std::unique_ptr<TempWorkingDirectory> directory;
};

struct FormatCase {
    const char* file;
    int rate;
    int channels;
    long frames;
    long tolerance;  // MP3 framing may pad the end
};

TEST_F(DecoderFiles, DecodesEachFormatByContentWhateverTheExtension)
{
    const std::vector<FormatCase> cases{
        {"tone.wav", 44100, 1, 44100, 0},
        {"stereo48.wav", 48000, 2, 12000, 0},
        {"wav-named.mp3", 44100, 1, 44100, 0},
        {"tone.mp3", 44100, 1, 44100, 1152},
        {"mp3-named.wav", 44100, 1, 44100, 1152},
        {"mp3-no-extension", 44100, 1, 44100, 1152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        DecoderOpening opening = openDecoder(c.file);
        ASSERT_EQ(opening.result, OK);
        ASSERT_NE(opening.decoder, nullptr);
        EXPECT_EQ(opening.decoder->sampleRate(), c.rate);
        EXPECT_EQ(opening.decoder->channels(), c.channels);
        const auto frames = static_cast<long>(decodeAll(*opening.decoder));
        // WAVs must match exactly: 0.25 s at 48000 Hz is 12000 frames. MP3s may differ by up to
        // 1152 frames.
        EXPECT_NEAR(frames, c.frames, c.tolerance);
    }
}

TEST_F(DecoderFiles, RefusesWhatIsNoSoundFile)
{
    const std::vector<std::pair<const char*, Result>> cases{
        {"absent.wav", ERR_FILE_NOT_FOUND},
        {"folder.wav", ERR_FILE_BAD},
        {"text.wav", ERR_FORMAT},
        {"empty.mp3", ERR_FORMAT},
    };
    for (const auto& [file, result] : cases) {
        SCOPED_TRACE(file);
        const DecoderOpening opening = openDecoder(file);
        EXPECT_EQ(opening.result, result);
        EXPECT_EQ(opening.decoder, nullptr);
    }
}

TEST_F(DecoderFiles, RewindStartsTheSameFramesAgain)
{
    for (const char* file : {"tone.wav", "tone.mp3"}) {
        SCOPED_TRACE(file);
        DecoderOpening opening = openDecoder(file);
        ASSERT_EQ(opening.result, OK);
        Decoder& decoder = *opening.decoder;
        // The files are mono, so 2000 floats are 2000 frames.
        std::vector<float> first(2000);
        std::vector<float> again(2000);
        ASSERT_EQ(decoder.read(first.data(), first.size()), first.size());
        // Drains to the end first, so the rewind starts from the end of the stream and not from
        // its start.
        decodeAll(decoder);
        ASSERT_TRUE(decoder.rewind());
        ASSERT_EQ(decoder.read(again.data(), again.size()), again.size());
        EXPECT_EQ(first, again);
    }
}

} // namespace
} // namespace snd
