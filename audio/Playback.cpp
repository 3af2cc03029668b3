#include "audio/Playback.h"

#include "app/ZuzudiZezOri.h"
#include "audio/SoundHandles.h"

#include <system_error>

namespace {

// Follows symbolic links. A query that fails (absent file, denied access) is no regular file.
bool isRegularFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::status(path, error).type() == std::filesystem::file_type::regular;
}

} // namespace

void ZuzudiZezOri::playMusic(const std::filesystem::path& path)
{
    // Before every test: a music start silences the effect even when the file is absent.
    gSfxChannel.setVolume(0.0f);
    if (path.empty() || !isRegularFile(path)) {
        return;
    }
    if (gMusicChannel) {
        stopMusic();
    }
    gSystem.createStream(path.string().c_str(), snd::MODE_SOFTWARE, nullptr, &gSound);
    gSystem.playSound(snd::CHANNEL_FREE, gSound, false, &gMusicChannel);
}

void stopMusic()
{
    if (!gSound) {
        return;
    }
    bool playing = false;
    gMusicChannel.isPlaying(&playing);
    if (playing) {
        gMusicChannel.stop();
    }
    gSound.release();
    gSound = snd::Sound{};
    gMusicChannel = snd::Channel{};
}

void playSfx(const std::filesystem::path& path, float volume)
{
    if (path.empty() || !isRegularFile(path)) {
        return;
    }
    snd::Sound sound;
    gSystem.createStream(path.string().c_str(), snd::MODE_SOFTWARE, nullptr, &sound);
    gSystem.playSound(snd::CHANNEL_REUSE, sound, false, &gSfxChannel);
    gSfxChannel.setVolume(volume);
}
