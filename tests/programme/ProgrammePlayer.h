#pragma once
// Plays the whole programme once, as the run loop would but faster than real time: the
// program's setup, loader thread, update, draw and cues on a small test window, the music and
// effect files in a scratch working directory, and the driven sound output moved on by one
// frame's worth of music after every frame. The loader is kept ahead: before a frame that would
// take the next program, the player waits until the loader has delivered it. Every frame is
// recorded for the checks.
//
// Threading: the test's thread (the main thread of the program) and the program's loader.

#include "framework/gl/GlslProg.h"
#include "framework/svg/Doc.h"
#include "sound/Snd.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace programme {

// What the program's sound handles show after a frame.
struct SoundState {
    snd::Channel music;
    std::string musicFile;
    float musicVolume = -1.0f;
    snd::Channel effect;
    std::string effectFile;
    float effectVolume = -1.0f;

    friend bool operator==(const SoundState&, const SoundState&) = default;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct FrameRecord {
    std::int32_t rowBefore = 0;  // gEffectIndex as update began
    std::int32_t rowAfter = 0;   // gEffectIndex after draw
    bool drawn = false;          // draw put something into the window
    Rgb pixel;                   // the window's centre after draw, when drawn
    bool took = false;           // update took a program from the result queue
    const fw::gl::GlslProg* current = nullptr;  // mCurrentProg after draw
    std::uint32_t clockMs = 0;   // gMusicPosMs as draw saw it
    double transStart = 0.0;     // the switch time after the frame
    SoundState sound;
    const fw::svg::Doc* svgDoc = nullptr;  // mSvgDoc; every document the run saw is kept alive
    float svgDocWidth = 0.0f, svgDocHeight = 0.0f;
    float revealCount = 0.0f;    // gSvgRevealCount after the frame
};

struct Journal {
    FrameRecord start;                        // the state after setup, before the first frame
    std::vector<FrameRecord> frames;
    // The programs in the order update took them. Addresses only, for identity: the programs
    // stay alive in the result queue for the whole run, so no address is used twice.
    std::vector<const fw::gl::GlslProg*> taken;
    std::string console;                      // what reached standard error, setup to shutdown
    std::vector<std::string> messageBoxes;    // fatal-error reports
    bool loaderKeptUp = true;                 // no wait for a program ran out of patience
};

struct PlayOptions {
    int programs = 0;  // programs the loader is expected to deliver
    std::chrono::milliseconds musicPerFrame{16};
    int framesAfterLastSwitch = 120;
    int frameWidth = 64, frameHeight = 36;
};

// Plays in the current working directory, which must hold the music and effect files.
Journal playProgramme(const PlayOptions& options);

} // namespace programme
