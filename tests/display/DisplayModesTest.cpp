// The display-mode rules of the primary output, against a RandR server whose answers the test
// picks: which mode a size means, the order of requests on Xorg and Xwayland, rotated and
// off-origin outputs, the restore, and the rollback of a refused step.
#include "platform/x11/PrimaryOutputModes.h"
#include "tests/support/ScriptedRandr.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// Readable failures.
namespace platform::x11 {
// gtest finds PrintTo through argument-dependent lookup, so it must live in the type's namespace;
// failures then show the fields instead of raw bytes.
void PrintTo(const CrtcConfig& c, std::ostream* os)
{
    *os << "CRTC " << c.crtc << " at " << c.x << "," << c.y << " mode " << c.mode << " rotation " << c.rotation
        << " outputs " << c.outputs.size();
}
void PrintTo(const ScreenSize& s, std::ostream* os)
{
    *os << s.width << "x" << s.height;
}
} // namespace platform::x11
namespace platform {
// Rect lives in platform, not platform::x11, so its printer is declared there; it prints left,
// top, right, bottom.
void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
} // namespace platform

namespace {

using namespace platform::x11;
using platform::Rect;
using tarnvale::test::ScriptedRandr;
using Server = ScriptedRandr::Server;

// The ids only need to differ from each other and from 0, which the tests use for "no CRTC" and
// "no mode".
constexpr RandrId kLeft = 1, kRight = 2, kUnplugged = 3;
constexpr RandrId kCrtcA = 10, kCrtcB = 11;
// k1080At50 has the same size as k1080, so a size alone does not pick one mode. k1024Interlaced is
// the only 1024x768 mode and is flagged interlaced, so a request for 1024x768 finds no usable
// mode.
constexpr RandrId k1080 = 100, k768 = 101, k480 = 102, k1080At50 = 103, k1024Interlaced = 104;

std::vector<ModeInfo> modeList()
{
    return {{k1080, 1920, 1080}, {k768, 1280, 768}, {k480, 640, 480}, {k1080At50, 1920, 1080},
            {k1024Interlaced, 1024, 768, true}};
}

std::vector<RandrId> everyMode()
{
    return {k1080, k1080At50, k768, k480, k1024Interlaced};
}

// width and height are the CRTC's size on the screen, given apart from the mode because a quarter
// turn swaps them.
CrtcInfo lit(RandrId crtc, RandrId output, int x, int y, int width, int height, RandrId mode,
             std::uint16_t rotation = kRotate0)
{
    return {{crtc, x, y, mode, rotation, {output}}, width, height};
}

// One output at the screen's origin; `mode` shown with `rotation`.
RandrState oneOutput(RandrId mode = k1080, std::uint16_t rotation = kRotate0)
{
    RandrState s;
    s.modes = modeList();
    s.outputs = {{kLeft, true, kCrtcA, everyMode()}};
    // If `mode` is not in the list, w and h stay 0.
    int w = 0, h = 0;
    for (const ModeInfo& m : s.modes)
        if (m.id == mode)
            w = m.width, h = m.height;
    // A quarter turn shows the mode transposed: k1080 at kRotate90 gives a 1080x1920 CRTC and
    // screen.
    if (rotation & (kRotate90 | kRotate270))
        std::swap(w, h);
    s.crtcs = {lit(kCrtcA, kLeft, 0, 0, w, h, mode, rotation)};
    s.screen = {w, h};
    s.primary = kLeft;
    return s;
}

// Two 1920x1080 outputs side by side; `primary` says which one is the primary.
RandrState twoOutputs(RandrId primary)
{
    RandrState s;
    s.modes = modeList();
    s.outputs = {{kLeft, true, kCrtcA, everyMode()}, {kRight, true, kCrtcB, everyMode()}};
    // The right output starts at x = 1920, so the screen is 1920 + 1920 = 3840 wide.
    s.crtcs = {lit(kCrtcA, kLeft, 0, 0, 1920, 1080, k1080), lit(kCrtcB, kRight, 1920, 0, 1920, 1080, k1080)};
    s.screen = {3840, 1080};
    s.primary = primary;
    return s;
}

// The requests the server got, as "crtc screen! crtc" (a "!" marks a refused one).
std::string requestsOf(const ScriptedRandr& server)
{
    // A refused shrink followed by its rollback reads "crtc screen! crtc"; an empty string means
    // nothing was sent.
    std::string text;
    for (const ScriptedRandr::Request& r : server.log) {
        if (!text.empty())
            text += ' ';
        text += r.kind == ScriptedRandr::Request::Kind::Crtc ? "crtc" : "screen";
        if (!r.accepted)
            text += '!';
    }
    return text;
}

void expectSameLayout(const RandrState& actual, const RandrState& expected)
{
    EXPECT_EQ(actual.screen, expected.screen);
    // ASSERT so that a wrong CRTC count stops here and the loop below never indexes past either
    // list.
    ASSERT_EQ(actual.crtcs.size(), expected.crtcs.size());
    for (std::size_t i = 0; i < expected.crtcs.size(); ++i) {
        SCOPED_TRACE(expected.crtcs[i].config.crtc);
        EXPECT_EQ(actual.crtcs[i].config, expected.crtcs[i].config);
        EXPECT_EQ(actual.crtcs[i].width, expected.crtcs[i].width);
        EXPECT_EQ(actual.crtcs[i].height, expected.crtcs[i].height);
    }
}

// result is what change() must answer, with 0 for success; requests is the log as requestsOf
// writes it.
struct ChangeCase {
    const char* name;
    RandrState initial;
    Server server;
    int width, height;
    int result;
    CrtcConfig primaryAfter;
    ScreenSize screenAfter;
    const char* requests;
};

TEST(PrimaryOutputModes, ChangesTheModeWithTheRequestsEachServerAccepts)
{
    // Starting on k480 makes 1920x1080 larger than the screen, so the screen must grow before the
    // CRTC can take the mode.
    RandrState grownFrom480 = oneOutput(k480);
    const ChangeCase cases[] = {
        {"Xorg: the mode, then the screen shrinks to it", oneOutput(), Server::Xorg, 640, 480, 0,
         {kCrtcA, 0, 0, k480, kRotate0, {kLeft}}, {640, 480}, "crtc screen"},
        {"Xorg: a larger mode grows the screen first", grownFrom480, Server::Xorg, 1920, 1080, 0,
         {kCrtcA, 0, 0, k1080, kRotate0, {kLeft}}, {1920, 1080}, "screen crtc"},
        {"Xwayland: the mode alone, the screen untouched", oneOutput(), Server::Xwayland, 640, 480, 0,
         {kCrtcA, 0, 0, k480, kRotate0, {kLeft}}, {1920, 1080}, "crtc"},
        {"the size in force asks nothing", oneOutput(), Server::Xorg, 1920, 1080, 0,
         {kCrtcA, 0, 0, k1080, kRotate0, {kLeft}}, {1920, 1080}, ""},
        {"no mode of that size", oneOutput(), Server::Xorg, 1366, 768, platform::kDisplayBadMode,
         {kCrtcA, 0, 0, k1080, kRotate0, {kLeft}}, {1920, 1080}, ""},
        {"an interlaced mode is not offered", oneOutput(), Server::Xorg, 1024, 768, platform::kDisplayBadMode,
         {kCrtcA, 0, 0, k1080, kRotate0, {kLeft}}, {1920, 1080}, ""},
        {"off-origin primary keeps its place beside the other output", twoOutputs(kRight), Server::Xorg, 1280, 768,
         0, {kCrtcB, 1920, 0, k768, kRotate0, {kRight}}, {3200, 1080}, "crtc screen"},
        {"a primary left of another output: the screen still holds the other", twoOutputs(kLeft), Server::Xorg,
         640, 480, 0, {kCrtcA, 0, 0, k480, kRotate0, {kLeft}}, {3840, 1080}, "crtc"},
        {"rotated: a landscape size needs a mode that shows landscape", oneOutput(k1080, kRotate90), Server::Xorg,
         640, 480, platform::kDisplayBadMode, {kCrtcA, 0, 0, k1080, kRotate90, {kLeft}}, {1080, 1920}, ""},
        {"rotated: a portrait size takes the mode that shows it, rotation kept", oneOutput(k1080, kRotate90),
         Server::Xorg, 480, 640, 0, {kCrtcA, 0, 0, k480, kRotate90, {kLeft}}, {480, 640}, "crtc screen"},
        {"rotated: the size in force as the user sees it", oneOutput(k1080, kRotate270), Server::Xorg, 1080, 1920,
         0, {kCrtcA, 0, 0, k1080, kRotate270, {kLeft}}, {1080, 1920}, ""},
    };
    // Each case checks the answer, the primary's CRTC, the screen size and the requests; for
    // off-origin cases the screen must still reach every output, e.g. 1920 + 1280 = 3200 wide with
    // the left output keeping it 1080 tall.
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandr server(c.initial, c.server);
        PrimaryOutputModes modes(server);
        EXPECT_EQ(modes.change(c.width, c.height), c.result);
        const RandrId primaryCrtc = c.primaryAfter.crtc;
        EXPECT_EQ(server.crtc(primaryCrtc).config, c.primaryAfter);
        EXPECT_EQ(server.state.screen, c.screenAfter);
        EXPECT_EQ(requestsOf(server), c.requests);
        // Only the primary's CRTC may change; every other CRTC must keep its initial config.
        for (const CrtcInfo& other : c.initial.crtcs) {
            if (other.config.crtc != primaryCrtc) {
                EXPECT_EQ(server.crtc(other.config.crtc).config, other.config) << "another output moved";
            }
        }
        // No CRTC request may ask for mode 0, so the output is never switched off between steps.
        for (RandrId mode : server.crtcModesAsked())
            EXPECT_NE(mode, 0u) << "the CRTC was turned off";
    }
}

TEST(PrimaryOutputModes, WithoutAPrimaryTheFirstConnectedLitOutputIsTaken)
{
    // Primary 0 means no output is marked primary.
    RandrState s = twoOutputs(0);
    // The unplugged output goes first, so it is the first output but not connected.
    s.outputs.insert(s.outputs.begin(), OutputInfo{kUnplugged, false, 0, everyMode()});
    s.outputs[1].crtc = 0;  // the left output is connected but dark
    s.crtcs[0].config.mode = 0;
    s.crtcs[0].config.outputs.clear();
    ScriptedRandr server(s);
    PrimaryOutputModes modes(server);
    // The first output that is both connected and lit is the right one, so its place, 1920..3840,
    // is reported.
    EXPECT_EQ(modes.outputArea(), (Rect{1920, 0, 3840, 1080}));
    EXPECT_EQ(modes.change(640, 480), 0);
    EXPECT_EQ(server.crtc(kCrtcB).config.mode, k480);
}

TEST(PrimaryOutputModes, FailsWhenThereIsNoLitPrimaryOrNoServer)
{
    RandrState dark = oneOutput();
    // The primary has no CRTC, so it is connected but dark.
    dark.outputs[0].crtc = 0;
    ScriptedRandr darkServer(dark);
    PrimaryOutputModes darkModes(darkServer);
    EXPECT_EQ(darkModes.change(640, 480), platform::kDisplayChangeFailed);
    // desktopRect still answers from the screen size when the primary is dark.
    EXPECT_EQ(darkModes.desktopRect(), (Rect{0, 0, 1920, 1080})) << "the screen's size stands in";
    EXPECT_EQ(darkModes.outputArea(), Rect{});

    ScriptedRandr silent(oneOutput());
    // With the server state unreadable every query is empty, and the empty log shows that no
    // request was sent.
    silent.unreadable = true;
    PrimaryOutputModes silentModes(silent);
    EXPECT_EQ(silentModes.change(640, 480), platform::kDisplayChangeFailed);
    EXPECT_EQ(silentModes.desktopRect(), Rect{});
    EXPECT_EQ(silentModes.outputArea(), Rect{});
    EXPECT_TRUE(silent.log.empty());
}

struct AreaCase {
    const char* name;
    RandrState state;
    Rect desktop;
    Rect area;
};

// Reading sizes sends no request; a quarter turn swaps them, and the desktop is the primary's size
// even when the screen is wider.
TEST(PrimaryOutputModes, ReportsTheDesktopSizeAndTheOutputsPlaceAsTheUserSeesThem)
{
    const AreaCase cases[] = {
        {"plain", oneOutput(), {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        {"rotated a quarter turn", oneOutput(k1080, kRotate90), {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
        {"upside down", oneOutput(k768, kRotate180), {0, 0, 1280, 768}, {0, 0, 1280, 768}},
        {"primary right of another output", twoOutputs(kRight), {0, 0, 1920, 1080}, {1920, 0, 3840, 1080}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandr server(c.state);
        PrimaryOutputModes modes(server);
        EXPECT_EQ(modes.desktopRect(), c.desktop);
        EXPECT_EQ(modes.outputArea(), c.area);
        EXPECT_TRUE(server.log.empty());
    }
}

// After the change the output area reports the new mode, so asking again for the same size sends
// nothing and the log stays at one request.
TEST(PrimaryOutputModes, OnXwaylandTheClientSeesItsOwnModeAfterTheChange)
{
    ScriptedRandr server(oneOutput(), Server::Xwayland);
    PrimaryOutputModes modes(server);
    ASSERT_EQ(modes.change(640, 480), 0);
    // The window is placed and sized for the mode; asking for it again changes nothing.
    EXPECT_EQ(modes.outputArea(), (Rect{0, 0, 640, 480}));
    EXPECT_EQ(modes.change(640, 480), 0);
    EXPECT_EQ(requestsOf(server), "crtc");
}

struct RestoreCase {
    const char* name;
    RandrState initial;
    Server server;
    // Each pair is a width and height passed to change() in turn.
    std::vector<std::pair<int, int>> changes;  // then the desktop size found before them
};

TEST(PrimaryOutputModes, TheDesktopSizeBringsBackTheModeRotationAndScreenThatWereThere)
{
    // k1080At50 in force makes the restore pick that mode rather than k1080, which comes first in
    // the lists.
    RandrState secondModeInForce = oneOutput(k1080At50);
    RandrState largeScreen = oneOutput();
    // A screen larger than its output must come back at 2560x1440, not shrink to the output's
    // 1920x1080.
    largeScreen.screen = {2560, 1440};
    const RestoreCase cases[] = {
        {"Xorg", oneOutput(), Server::Xorg, {{640, 480}}},
        {"Xwayland", oneOutput(), Server::Xwayland, {{640, 480}}},
        {"down the ladder", oneOutput(), Server::Xorg, {{1280, 768}, {640, 480}}},
        {"rotated", oneOutput(k1080, kRotate90), Server::Xorg, {{480, 640}}},
        {"off-origin primary", twoOutputs(kRight), Server::Xorg, {{1280, 768}}},
        {"the second mode of the desktop's size", secondModeInForce, Server::Xorg, {{640, 480}}},
        {"a screen larger than its output", largeScreen, Server::Xorg, {{640, 480}}},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandr server(c.initial, c.server);
        PrimaryOutputModes modes(server);
        // Read before any change, so it holds the layout to come back to.
        const Rect desktop = modes.desktopRect();
        for (const auto& [width, height] : c.changes)
            ASSERT_EQ(modes.change(width, height), 0) << width << "x" << height;
        // The desktop rect starts at (0, 0) in every case here, so right and bottom serve as the
        // width and height.
        EXPECT_EQ(modes.change(desktop.right, desktop.bottom), 0);
        expectSameLayout(server.state, c.initial);
        for (RandrId mode : server.crtcModesAsked())
            EXPECT_NE(mode, 0u) << "the CRTC was turned off";
    }
}

struct RefusalCase {
    const char* name;
    RandrState initial;
    int width, height;
    // An index into the server's log: 0 refuses the first request, 1 the second.
    std::size_t refused;  // position of the refused request
    const char* requests;
};

TEST(PrimaryOutputModes, ARefusedStepPutsEverythingBackAsItWas)
{
    // A refused first step leaves nothing to undo; a refused second step is followed by a request
    // that undoes the first, e.g. "screen crtc! screen" shrinks the grown screen back.
    const RefusalCase cases[] = {
        {"the CRTC", oneOutput(), 640, 480, 0, "crtc!"},
        {"the shrink after the CRTC", oneOutput(), 640, 480, 1, "crtc screen! crtc"},
        {"the growth before the CRTC", oneOutput(k480), 1920, 1080, 0, "screen!"},
        {"the CRTC after the growth", oneOutput(k480), 1920, 1080, 1, "screen crtc! screen"},
        {"the shrink beside another output", twoOutputs(kRight), 1280, 768, 1, "crtc screen! crtc"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandr server(c.initial);
        // Set before change(), so the refusal hits that position in this run's log.
        server.refused = {c.refused};
        PrimaryOutputModes modes(server);
        EXPECT_EQ(modes.change(c.width, c.height), platform::kDisplayChangeFailed);
        EXPECT_EQ(requestsOf(server), c.requests);
        expectSameLayout(server.state, c.initial);
    }
}

TEST(PrimaryOutputModes, AFailedRestoreIsReportedAndTheNextOneStillAimsAtTheDesktop)
{
    ScriptedRandr server(oneOutput());
    PrimaryOutputModes modes(server);
    ASSERT_EQ(modes.change(640, 480), 0);
    // After the change to 640x480 the log holds two requests, so index 2 is the next one, the
    // growth that starts the restore.
    server.refused = {server.log.size()};  // the growth of the first restore
    EXPECT_EQ(modes.change(1920, 1080), platform::kDisplayChangeFailed);
    // The refused growth leaves the primary on k480.
    EXPECT_EQ(server.crtc(kCrtcA).config.mode, k480);
    // A second restore, with no refusal left, brings back the whole initial layout.
    EXPECT_EQ(modes.change(1920, 1080), 0);
    expectSameLayout(server.state, oneOutput());
}

} // namespace
