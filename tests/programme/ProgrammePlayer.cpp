#include "ProgrammePlayer.h"

#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "audio/SoundHandles.h"
#include "effects/ClockState.h"
#include "effects/SvgReveal.h"
#include "framework/app/AppBasic.h"
#include "framework/gl/Draw.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/RecordedMessageBox.h"
#include "tests/support/ScriptedDisplay.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/sound/DrivenOutput.h"

#include <epoxy/gl.h>

#include <memory>
#include <thread>

namespace programme {
namespace {

using namespace std::chrono_literals;

// A program the loader owes is normally ready within milliseconds; this is for a stuck loader.
constexpr auto kLoaderPatience = 20s;
// Far more frames than the programme's nine minutes of music take at 16 ms a frame.
constexpr int kFrameLimit = 60000;

std::string fileOf(const snd::Channel& channel)
{
    snd::Sound sound;
    std::string name;
    if (channel.getSound(&sound) == snd::OK)
        sound.getName(&name);
    return name;
}

SoundState soundState()
{
    SoundState state;
    state.music = gMusicChannel;
    state.musicFile = fileOf(gMusicChannel);
    gMusicChannel.getVolume(&state.musicVolume);
    state.effect = gSfxChannel;
    state.effectFile = fileOf(gSfxChannel);
    gSfxChannel.getVolume(&state.effectVolume);
    return state;
}

Rgb windowCentre(int width, int height)
{
    std::uint8_t rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

// Drives one application object through its life on a test window.
class Player {
public:
    explicit Player(const PlayOptions& options)
        : mOptions(options), mGl(options.frameWidth, options.frameHeight), mApp(new ZuzudiZezOri)
    {
        // The display is scripted, so the settings hook and shutdown leave the test display's
        // mode alone.
        tarnvale::test::scriptedDisplay() = tarnvale::test::ScriptedDisplay{};
        tarnvale::test::recordedMessageBoxes().clear();
        mApp->attachWindow(std::make_shared<fw::app::Window>(mGl.window()));
    }
    ~Player()
    {
        // Everything that holds OpenGL objects goes while the context is still current.
        if (!mShutDown)
            mApp->shutdown();
        delete mApp;
        gSvgTexture.reset();
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    Journal play()
    {
        Journal journal;
        tarnvale::test::StderrCapture console;
        // As the run loop starts an application: the settings hook, setup, the first resize.
        fw::app::Settings settings;
        mApp->prepareSettings(&settings);
        mApp->setup();
        fw::gl::setMatricesWindow(mOptions.frameWidth, mOptions.frameHeight);
        mApp->resize();
        snd::testing::DrivenOutput* output = snd::testing::DrivenOutput::current();
        journal.start = record(FrameRecord{});
        for (int frame = 0; frame < kFrameLimit && output; ++frame) {
            if (!awaitOwedProgram()) {
                journal.loaderKeptUp = false;
                break;
            }
            journal.frames.push_back(runFrame());
            if (finished())
                break;
            output->advance(mOptions.musicPerFrame);
        }
        for (int frame = 0; frame < mOptions.framesAfterLastSwitch && output && finished(); ++frame) {
            output->advance(mOptions.musicPerFrame);
            journal.frames.push_back(runFrame());
        }
        journal.taken = mTakenAddresses;
        mApp->shutdown();
        mShutDown = true;
        journal.console = console.finish();
        for (const auto& box : tarnvale::test::recordedMessageBoxes())
            journal.messageBoxes.push_back(box.text);
        return journal;
    }

private:
    // All programs delivered and the last one switched in.
    bool finished() const
    {
        return int(mTaken.size()) == mOptions.programs && !mApp->mNextProg;
    }

    // Before a frame that would take a program, waits until the loader has delivered it.
    bool awaitOwedProgram()
    {
        if (mApp->mNextProg || int(mTaken.size()) >= mOptions.programs)
            return true;
        const auto giveUp = std::chrono::steady_clock::now() + kLoaderPatience;
        while (!mApp->mResultQueue->hasUnread()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    FrameRecord runFrame()
    {
        FrameRecord frame;
        frame.rowBefore = gEffectIndex;
        const bool waiting = static_cast<bool>(mApp->mNextProg);
        frame.drawn = fw::app::runFrame(*mApp);
        if (frame.drawn)
            frame.pixel = windowCentre(mOptions.frameWidth, mOptions.frameHeight);
        frame.rowAfter = gEffectIndex;
        // A take either leaves the program waiting or, when its switch time is already reached,
        // has draw switch it in at once.
        frame.took = !waiting && (mApp->mNextProg || frame.rowAfter != frame.rowBefore);
        if (frame.took) {
            mTaken.push_back(mApp->mNextProg ? mApp->mNextProg : mApp->mCurrentProg);
            mTakenAddresses.push_back(mTaken.back().get());
        }
        mApp->afterFrame();  // where the run loop calls it, after the swap
        return record(frame);
    }

    FrameRecord record(FrameRecord frame)
    {
        frame.current = mApp->mCurrentProg.get();
        frame.clockMs = gMusicPosMs;
        frame.transStart = mApp->mTransStart;
        frame.sound = soundState();
        if (mApp->mSvgDoc && (mDocuments.empty() || mDocuments.back() != mApp->mSvgDoc))
            mDocuments.push_back(mApp->mSvgDoc);
        frame.svgDoc = mApp->mSvgDoc.get();
        if (mApp->mSvgDoc) {
            frame.svgDocWidth = mApp->mSvgDoc->getWidth();
            frame.svgDocHeight = mApp->mSvgDoc->getHeight();
        }
        frame.revealCount = gSvgRevealCount;
        return frame;
    }

    PlayOptions mOptions;
    tarnvale::test::GlTestContext mGl;
    ZuzudiZezOri* mApp;  // the framework's way: a plain heap object, deleted after shutdown
    bool mShutDown = false;
    std::vector<fw::gl::GlslProgRef> mTaken;
    std::vector<const fw::gl::GlslProg*> mTakenAddresses;
    std::vector<fw::svg::DocRef> mDocuments;
};

} // namespace

Journal playProgramme(const PlayOptions& options)
{
    Player player(options);
    return player.play();
}

} // namespace programme
