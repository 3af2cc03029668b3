// The cost of a cue on the main thread: playSfx and playMusic timed call by call while the
// output mixes, one call per 1/60 s frame as the program makes them.
//
// Usage: snd_cue_bench [directory holding the programme's sound files]

#include "Figures.h"
#include "app/ZuzudiZezOri.h"
#include "audio/Playback.h"
#include "audio/SoundHandles.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kEffects[] = {
    "SFX-BEEP.mp3", "SFX-BLADE.mp3", "SFX-SHUTTLE.mp3", "SFX-LANDING.wav", "SFX-ALARM2.mp3",
    "SFX-DOOR.mp3", "SFX_DOOR.mp3", "SFX-CommandCenter.mp3", "SFX-SPACESHIP.mp3", "SFX-C64.mp3",
    "SFX-FIRE2.mp3", "SFX-PowerUP.mp3", "SFX-AUTODEFENSE.mp3"};
constexpr const char* kMusic[] = {"intro.wav", "vorn-tessa.mp3", "vorn-tessa-secondo2.mp3"};
constexpr int kRounds = 10;

// Times `call` once per frame, `count` times; microseconds per call.
std::vector<double> timePerFrame(int count, const std::function<void(int)>& call)
{
    std::vector<double> micros;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point before = Clock::now();
        call(i);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        gSystem.update();  // as the next frame does: what the call started goes into the mix
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return micros;
}

void print(const char* name, const std::vector<double>& micros)
{
    std::printf("%-10s %4zu calls   median %7.1f us   max %7.1f us\n", name, micros.size(),
                percentile(micros, 0.5), percentile(micros, 1.0));
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::current_path(argc > 1 ? argv[1] : TARNVALE_AUDIO_DIR);
    snd::System_Create(&gSystem);
    gSystem.init(32, snd::INIT_NORMAL, nullptr);
    ZuzudiZezOri app;

    const auto effects = timePerFrame(kRounds * std::size(kEffects), [](int i) {
        playSfx(kEffects[static_cast<std::size_t>(i) % std::size(kEffects)], 0.5f);
    });
    const auto music = timePerFrame(kRounds * std::size(kMusic), [&app](int i) {
        app.playMusic(kMusic[static_cast<std::size_t>(i) % std::size(kMusic)]);
    });
    print("playSfx", effects);
    print("playMusic", music);

    if (gMusicChannel) {
        stopMusic();
    }
    gSystem.release();
    return 0;
}
