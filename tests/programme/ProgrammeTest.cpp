// The whole programme played once at speed (ProgrammePlayer), then checked frame by frame: which
// program each row presents and for how long, the cues, the SVG loads, and the two rows that are
// never presented. Built twice: with every request building, and with the request of row
// TARNVALE_FAILED_ROW failing to compile, which moves every later program one row earlier.
#include "ProgrammePlayer.h"

#include "effects/Schedule.h"
#include "framework/app/Resources.h"
#include "framework/svg/Doc.h"
#include "tests/support/sound/SoundFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

namespace programme {
namespace {

// TARNVALE_FAILED_ROW comes from the build. A nonzero value names the one request that fails to
// compile, so the loader delivers one program fewer than there are scheduled rows.
constexpr int kFailedRow = TARNVALE_FAILED_ROW;  // 0: every request builds
constexpr int kPrograms = kFailedRow ? kScheduledRows - 1 : kScheduledRows;
// The n-th program is switched in as row n, so the last one lands on this row.
constexpr int kLastRow = kPrograms;
// This must be the same count the player is given in SetUpTestSuite, because
// TheLastRowIsSwitchedInAndNeverPresented expects exactly this many frames after the last switch.
constexpr int kFramesAfterLastSwitch = 120;
constexpr Rgb kBlack{0, 0, 0};

// The FRAG id of the request whose program row `row` shows: a failed request leaves no gap.
int fragShownAs(int row)
{
    // Rows are 1-based. At and after the failed row, a row shows the next request's program. With
    // kFailedRow 10, row 9 shows request 9 and row 10 shows request 11. Row 0 would index
    // kSchedule[-1], so callers pass row 1 or more.
    const int request = kFailedRow && row >= kFailedRow ? row + 1 : row;
    return kSchedule[std::size_t(request - 1)].fragId;
}

float durationOf(int row)
{
    // This reads the schedule by row directly, without the shift that fragShownAs applies, so row
    // 1 reads kSchedule[0].
    return kSchedule[std::size_t(row - 1)].duration;
}

// What a take does to the sound, by the row on screen at the take.
enum class Heard {
    Music,         // the file starts as the music at the volume; the effect is silenced
    Effect,        // the file takes the effect channel over at the volume
    EffectVolume,  // the effect playing (the file) goes on at the volume
};

// One row's expected change to the sound at the take made while that row is on screen. The file is
// compared against std::string fields by EXPECT_EQ.
struct HeardAtTake {
    int row;
    Heard heard;
    const char* file;
    float volume;
};

// Every row not listed changes nothing.
constexpr HeardAtTake kHeard[] = {
    {1, Heard::Music, "intro.wav", 0.0f},
    {2, Heard::Music, "vorn-tessa.mp3", 1.0f},
    {13, Heard::Effect, "SFX-BEEP.mp3", 0.5f},
    {15, Heard::Effect, "SFX-SHUTTLE.mp3", 0.1f},
    {16, Heard::EffectVolume, "SFX-SHUTTLE.mp3", 0.8f},
    {17, Heard::Effect, "SFX-SHUTTLE.mp3", 0.1f},
    {18, Heard::EffectVolume, "SFX-SHUTTLE.mp3", 0.8f},
    {19, Heard::Effect, "SFX-SHUTTLE.mp3", 0.1f},
    {20, Heard::EffectVolume, "SFX-SHUTTLE.mp3", 0.8f},
    {21, Heard::Effect, "SFX-SHUTTLE.mp3", 0.1f},
    {22, Heard::EffectVolume, "SFX-SHUTTLE.mp3", 0.8f},
    {23, Heard::Effect, "SFX-BLADE.mp3", 0.5f},
    {26, Heard::Effect, "SFX-LANDING.wav", 1.0f},
    {27, Heard::Music, "vorn-tessa-secondo2.mp3", 1.0f},
    {28, Heard::Effect, "SFX_DOOR.mp3", 0.5f},
    {32, Heard::Effect, "SFX-ALARM2.mp3", 0.1f},
    {33, Heard::Effect, "SFX-C64.mp3", 0.7f},
    {34, Heard::Effect, "SFX-CommandCenter.mp3", 0.5f},
    {37, Heard::Effect, "SFX-DOOR.mp3", 0.5f},
    {38, Heard::Effect, "SFX-PowerUP.mp3", 0.3f},
    {41, Heard::Effect, "SFX-SPACESHIP.mp3", 0.5f},
    {42, Heard::Effect, "SFX-SPACESHIP.mp3", 0.5f},
    {43, Heard::Effect, "SFX-ALARM2.mp3", 0.1f},
    {46, Heard::Effect, "SFX-ALARM2.mp3", 0.2f},
    {47, Heard::Effect, "SFX-FIRE2.mp3", 0.5f},
    {48, Heard::Effect, "SFX-ALARM2.mp3", 0.2f},
    {50, Heard::Effect, "SFX-ALARM2.mp3", 0.2f},
};

// The SVG document each of these rows loads at its take.
struct SvgLoad {
    int row;
    int svgId;
};
// Rows 5, 6 and 41 all load resource 114. The SVG test still expects a new document address at
// each of those takes.
constexpr SvgLoad kSvgLoads[] = {{3, 113}, {5, 114}, {6, 114}, {41, 114}};

// Defaulted ==, so widths and heights are compared exactly as floats. Both sides come from parsing
// the same resource.
struct DocSize {
    float width, height;
    friend bool operator==(const DocSize&, const DocSize&) = default;
};

// The root size of an SVG resource, which tells the three documents apart.
DocSize sizeOfSvg(int id)
{
    // Each call parses the resource anew. Only the root size is kept, to compare with what the
    // journal recorded for the frame.
    const auto doc = fw::svg::Doc::create(fw::app::loadResource(id, "SVG"));
    return {doc->getWidth(), doc->getHeight()};
}

DocSize sizeShown(const FrameRecord& frame)
{
    return {frame.svgDocWidth, frame.svgDocHeight};
}

// The clock is in whole milliseconds. For example, 1500 ms gives 1.5f seconds.
float seconds(const FrameRecord& frame)
{
    return static_cast<float>(frame.clockMs) / 1000.0f;
}

// A switch frame is one in which gEffectIndex moved between the start of update and the end of
// draw.
bool isSwitch(const FrameRecord& frame)
{
    return frame.rowAfter != frame.rowBefore;
}

// Switch frames draw the black switch buffer, so a frame counts as presented only when it drew and
// the row stayed the same.
bool isPresented(const FrameRecord& frame)
{
    return frame.drawn && !isSwitch(frame);
}

class Programme : public ::testing::Test {
protected:
    // Runs once for the whole suite. Every test reads the one journal recorded here rather than
    // playing again.
    static void SetUpTestSuite()
    {
        // Frames of 64x36 pixels: llvmpipe's worker threads cost far more in hand-offs than they
        // save, so the frames are rendered on the calling thread (unless the caller chose).
        setenv("LP_NUM_THREADS", "0", 0);
        workDir = std::make_unique<snd::testing::TempWorkingDirectory>();
        // The player plays in the current working directory, so every audio file is copied flat
        // into the temporary directory first.
        for (const auto& file : std::filesystem::directory_iterator(TARNVALE_AUDIO_DIR))
            std::filesystem::copy_file(file.path(), file.path().filename());
        PlayOptions options;
        options.programs = kPrograms;
        options.framesAfterLastSwitch = kFramesAfterLastSwitch;
        // played stays empty if playProgramme never returns a journal, and SetUp then stops every
        // test.
        played = playProgramme(options);
    }
    static void TearDownTestSuite() { workDir.reset(); }
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, so the bodies can assume a non-empty
        // journal in which the loader kept up.
        ASSERT_TRUE(played) << "the programme did not play";
        ASSERT_TRUE(played->loaderKeptUp) << "a program owed by the loader never arrived";
        ASSERT_FALSE(played->frames.empty());
    }

    static const Journal& journal() { return *played; }
    static const std::vector<FrameRecord>& frames() { return played->frames; }
    static const FrameRecord& before(std::size_t frame)
    {
        // Frame 0 has no earlier frame, so it is compared with the state recorded after setup.
        return frame == 0 ? played->start : played->frames[frame - 1];
    }
    // Indices of the frames in which the row was on screen from update to draw.
    static std::vector<std::size_t> framesOnScreen(int row)
    {
        // A row must be on screen both before update and after draw. This leaves out the frame
        // that switches the row in and the frame that switches it out.
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < frames().size(); ++i)
            if (frames()[i].rowBefore == row && frames()[i].rowAfter == row)
                found.push_back(i);
        return found;
    }

    static inline std::unique_ptr<snd::testing::TempWorkingDirectory> workDir;
    static inline std::optional<Journal> played;
};

TEST_F(Programme, TheLoaderStaysAheadAndEachTakeFollowsTheSwitchBeforeIt)
{
    ASSERT_EQ(journal().taken.size(), std::size_t(kPrograms));
    std::vector<std::size_t> takes;
    for (std::size_t i = 0; i < frames().size(); ++i)
        if (frames()[i].took)
            takes.push_back(i);
    ASSERT_EQ(takes.size(), std::size_t(kPrograms));
    // takes[n] (0-based) is program n+1. It must be taken while row n is on screen, in the frame
    // right after the switch to row n.
    EXPECT_EQ(takes[0], 0u) << "the first program is taken in the first frame";
    for (std::size_t n = 1; n < takes.size(); ++n) {
        SCOPED_TRACE(::testing::Message() << "program " << n + 1);
        const FrameRecord& take = frames()[takes[n]];
        EXPECT_EQ(take.rowBefore, int(n)) << "taken while the row before its own is on screen";
        EXPECT_TRUE(isSwitch(before(takes[n]))) << "taken in the frame after that row's switch";
    }
    const std::vector<const fw::gl::GlslProg*>& taken = journal().taken;
    // The set shrinks below the vector's size only if some address repeats.
    EXPECT_EQ(std::set(taken.begin(), taken.end()).size(), taken.size()) << "each take is a program of its own";
}

TEST_F(Programme, EverySwitchAdvancesOneRowAndShowsTheSwitchBuffer)
{
    int switches = 0;
    for (std::size_t i = 0; i < frames().size(); ++i) {
        const FrameRecord& frame = frames()[i];
        if (!isSwitch(frame))
            continue;
        SCOPED_TRACE(::testing::Message() << "switch to row " << frame.rowAfter);
        ++switches;
        // Rows advance by exactly one. Switch count kPrograms, starting from row 0, then ends on
        // kLastRow.
        EXPECT_EQ(frame.rowAfter, frame.rowBefore + 1);
        EXPECT_TRUE(frame.drawn);
        EXPECT_EQ(frame.pixel, kBlack) << "the switch buffer is never rendered into";
    }
    EXPECT_EQ(switches, kPrograms);
    EXPECT_EQ(frames().back().rowAfter, kLastRow);
}

TEST_F(Programme, TheNthProgramTakenIsPresentedAsRowN)
{
    std::set<int> rowsShown, rowsWrong;
    for (const FrameRecord& frame : frames()) {
        if (!isPresented(frame))
            continue;
        const int row = frame.rowBefore;
        ASSERT_GE(row, 1) << "row 0 has no program to present";
        ASSERT_LE(row, kLastRow);
        rowsShown.insert(row);
        if (rowsWrong.contains(row))
            continue;  // one report per row
        SCOPED_TRACE(::testing::Message() << "row " << row);
        // Row n must show the n-th program taken. Its red channel must equal the FRAG id of the
        // request behind that row, and green and blue must be 128 and 64 within 1 for rounding.
        const bool right = frame.current == journal().taken[std::size_t(row - 1)] &&
                           frame.pixel.r == fragShownAs(row) && std::abs(frame.pixel.g - 128) <= 1 &&
                           std::abs(frame.pixel.b - 64) <= 1;
        if (!right) {
            rowsWrong.insert(row);
            EXPECT_EQ(frame.current, journal().taken[std::size_t(row - 1)]);
            EXPECT_EQ(frame.pixel.r, fragShownAs(row)) << "the scene of another request is on screen";
            EXPECT_NEAR(frame.pixel.g, 128, 1);
            EXPECT_NEAR(frame.pixel.b, 64, 1);
        }
    }
    // Row 27 (zero duration) and the last row are never presented. If kLastRow were 50, exactly 48
    // distinct rows would be seen.
    EXPECT_EQ(rowsShown.size(), std::size_t(kLastRow - 2)) << "every row but 27 and the last";
}

TEST_F(Programme, EachRowIsPresentedFromItsSuccessorsTakeUntilItsSwitchTime)
{
    for (int row = 1; row < kLastRow; ++row) {
        // A zero duration means the row is switched out in the frame after its switch in, so it
        // has no stretch on screen.
        if (durationOf(row) == 0.0f)
            continue;  // row 27: checked on its own
        SCOPED_TRACE(::testing::Message() << "row " << row);
        const std::vector<std::size_t> onScreen = framesOnScreen(row);
        ASSERT_FALSE(onScreen.empty());
        const std::size_t first = onScreen.front(), last = onScreen.back();
        EXPECT_EQ(last - first + 1, onScreen.size()) << "on screen in one stretch";
        EXPECT_TRUE(frames()[first].took);
        for (const std::size_t i : onScreen)
            EXPECT_TRUE(frames()[i].drawn) << "a frame without a picture while the loader is ahead";
        const double switchTime = frames()[first].transStart;
        // The switch time is fixed at the take. A take at clock 2000 ms for a row lasting 3.5 s
        // gives 5.5. The tolerance absorbs the float-to-double conversion.
        EXPECT_NEAR(switchTime, double(seconds(frames()[first]) + durationOf(row)), 1e-4)
            << "the switch time is the take's clock plus the row's duration";
        EXPECT_LT(double(seconds(frames()[last])), switchTime) << "presented up to its switch time";
        // A row other than the last must be followed by the frame that switches it out.
        ASSERT_LT(last + 1, frames().size());
        EXPECT_TRUE(isSwitch(frames()[last + 1]));
        EXPECT_GE(double(seconds(frames()[last + 1])), switchTime) << "switched once the clock got there";
    }
}

TEST_F(Programme, Row27IsSwitchedInAndOutWithoutBeingPresented)
{
    ASSERT_EQ(durationOf(27), 0.0f);
    std::vector<std::size_t> touching;
    for (std::size_t i = 0; i < frames().size(); ++i)
        if (frames()[i].rowBefore == 27 || frames()[i].rowAfter == 27)
            touching.push_back(i);
    ASSERT_EQ(touching.size(), 2u) << "the frame that switches it in and the one that switches it out";
    EXPECT_EQ(touching[1], touching[0] + 1);
    for (const std::size_t i : touching) {
        EXPECT_TRUE(isSwitch(frames()[i]));
        EXPECT_EQ(frames()[i].pixel, kBlack);
    }
    EXPECT_TRUE(frames()[touching[1]].took);
    // The take in the frame that leaves row 27 starts the row-27 music cue (see kHeard), so the
    // clock reads 0 there.
    EXPECT_EQ(frames()[touching[1]].clockMs, 0u) << "the second soundtrack restarted the clock";
}

TEST_F(Programme, TheLastRowIsSwitchedInAndNeverPresented)
{
    const auto in = std::find_if(frames().begin(), frames().end(),
                                 [](const FrameRecord& f) { return f.rowAfter == kLastRow; });
    ASSERT_NE(in, frames().end());
    EXPECT_TRUE(isSwitch(*in));
    const auto after = std::vector<FrameRecord>(in + 1, frames().end());
    // Counts only the frames after the frame whose draw reached kLastRow.
    EXPECT_EQ(after.size(), std::size_t(kFramesAfterLastSwitch));
    for (const FrameRecord& frame : after) {
        EXPECT_EQ(frame.rowAfter, kLastRow);
        EXPECT_FALSE(frame.drawn) << "the window receives nothing after the last switch";
        EXPECT_FALSE(frame.took);
    }
}

TEST_F(Programme, EachCueSoundsOnceAtTheTakeWhileItsRowIsOnScreen)
{
    for (std::size_t i = 0; i < frames().size(); ++i) {
        const FrameRecord& frame = frames()[i];
        const SoundState& was = before(i).sound;
        const SoundState& now = frame.sound;
        // The cue is found by the row on screen at the take, not by the row the taken program will
        // become.
        const auto* heard = std::find_if(std::begin(kHeard), std::end(kHeard),
                                         [&](const HeardAtTake& h) { return h.row == frame.rowBefore; });
        // Any frame that is not a take, or a take on an unlisted row, must leave every sound field
        // equal to the previous frame's, or to the setup state for frame 0.
        if (!frame.took || heard == std::end(kHeard)) {
            EXPECT_EQ(now, was) << "the sound changed in frame " << i << " on row " << frame.rowBefore
                                << (frame.took ? ", a take" : "");
            continue;
        }
        SCOPED_TRACE(::testing::Message() << "take on row " << frame.rowBefore);
        switch (heard->heard) {
        case Heard::Music:
            EXPECT_NE(now.music, was.music);
            EXPECT_EQ(now.musicFile, heard->file);
            EXPECT_EQ(now.musicVolume, heard->volume);
            EXPECT_EQ(now.effect, was.effect);
            // If an effect channel existed, its volume must drop to 0. Otherwise the recorded
            // volume stays at whatever it was, which is -1 if it was never set.
            EXPECT_EQ(now.effectVolume, was.effect ? 0.0f : was.effectVolume) << "the effect is silenced";
            EXPECT_EQ(frame.clockMs, 0u) << "the clock restarts with the music";
            break;
        case Heard::Effect:
        case Heard::EffectVolume:
            EXPECT_EQ(now.music, was.music);
            EXPECT_EQ(now.musicFile, was.musicFile);
            EXPECT_EQ(now.musicVolume, was.musicVolume);
            // Effect requires a new channel handle. EffectVolume requires the handle that is
            // already playing.
            EXPECT_EQ(now.effect != was.effect, heard->heard == Heard::Effect) << "a new effect or the one playing";
            EXPECT_EQ(now.effectFile, heard->file);
            EXPECT_EQ(now.effectVolume, heard->volume);
            break;
        }
    }
}

TEST_F(Programme, SvgDocumentsLoadAtTheTakesOfTheirRowsAndTheRevealRestarts)
{
    // Setup itself loads resource 112 before any frame.
    EXPECT_EQ(sizeShown(journal().start), sizeOfSvg(112)) << "setup loads the first document";
    int loads = 0;
    for (std::size_t i = 0; i < frames().size(); ++i) {
        const FrameRecord& frame = frames()[i];
        const FrameRecord& previous = before(i);
        const auto* load = std::find_if(std::begin(kSvgLoads), std::end(kSvgLoads),
                                        [&](const SvgLoad& l) { return l.row == frame.rowBefore; });
        if (!frame.took || load == std::end(kSvgLoads)) {
            EXPECT_EQ(frame.svgDoc, previous.svgDoc) << "a document was loaded in frame " << i << " on row "
                                                     << frame.rowBefore;
            continue;
        }
        SCOPED_TRACE(::testing::Message() << "take on row " << frame.rowBefore);
        ++loads;
        // The addresses stay distinct because the journal keeps every document alive, so a reload
        // of the same resource cannot reuse an address.
        EXPECT_NE(frame.svgDoc, previous.svgDoc) << "a new document, even of the same resource";
        EXPECT_EQ(sizeShown(frame), sizeOfSvg(load->svgId));
        EXPECT_EQ(frame.revealCount, 0.0f);
    }
    EXPECT_EQ(loads, int(std::size(kSvgLoads)));
}

TEST_F(Programme, TheRevealAdvancesWhileAnSvgRowIsPresented)
{
    for (const SvgLoad& load : kSvgLoads) {
        SCOPED_TRACE(::testing::Message() << "row " << load.row);
        const std::vector<std::size_t> onScreen = framesOnScreen(load.row);
        // At least six presented frames, so the reveal has had frames in which to advance past 0.
        ASSERT_GE(onScreen.size(), 6u);
        const FrameRecord& lastShown = frames()[onScreen.back()];
        EXPECT_EQ(lastShown.svgDoc, frames()[onScreen.front()].svgDoc);
        EXPECT_GT(lastShown.revealCount, 0.0f) << "counted from 0 after the load";
    }
}

TEST_F(Programme, OnlyAFailedRequestIsReported)
{
    // gtest evaluates the streamed message only when the check fails, so front() is read only when
    // messageBoxes is non-empty.
    EXPECT_TRUE(journal().messageBoxes.empty()) << journal().messageBoxes.front();
    const std::string& text = journal().console;
    if (kFailedRow == 0) {
        EXPECT_EQ(text, "");
        return;
    }
    const std::string line = "Failed to compile the shader: FRAGMENT: ";
    // rfind(line, 0) == 0 means the console text begins with the line. The find from index 1 then
    // rules out a second report.
    EXPECT_EQ(text.rfind(line, 0), 0u) << text;
    EXPECT_EQ(text.find(line, 1), std::string::npos) << "one failure only: " << text;
    EXPECT_EQ(text.back(), '\n');
}

} // namespace
} // namespace programme
