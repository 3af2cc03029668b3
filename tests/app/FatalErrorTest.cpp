// The fatal-error report, with the message box recorded instead of shown.
#include "app/FatalError.h"
#include "app/ZuzudiZezOri.h"
#include "tests/support/RecordedMessageBox.h"
#include "tests/support/StderrCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using tarnvale::test::recordedMessageBoxes;

// A global, so that the captureless hook lambda can reach the same app.
ZuzudiZezOri* gReentryApp = nullptr;

// The format string and its argument are combined printf-style into one box titled "Fatal Error".
// Afterwards a quit is requested and gInFatalError is cleared again.
TEST(FatalError, ShowsTheFormattedTextTitledFatalErrorThenQuits)
{
    recordedMessageBoxes().clear();
    auto* app = new ZuzudiZezOri;
    fatalError(app, "Failed to load common textures and shaders:\n%s", "Failed to load resource: #131 type: IMAGE");
    ASSERT_EQ(recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(recordedMessageBoxes()[0].text,
              "Failed to load common textures and shaders:\nFailed to load resource: #131 type: IMAGE");
    EXPECT_EQ(recordedMessageBoxes()[0].title, "Fatal Error");
    EXPECT_TRUE(app->isQuitRequested());
    EXPECT_FALSE(gInFatalError);
    delete app;
}

TEST(FatalError, CutsTheTextAt4095Characters)
{
    struct Case {
        std::size_t length;
        std::size_t shown;
    };
    // Lengths up to and including 4095 are kept whole. 4096 and 5000 are both cut to 4095.
    for (const Case c : {Case{10, 10}, Case{4095, 4095}, Case{4096, 4095}, Case{5000, 4095}}) {
        SCOPED_TRACE(c.length);
        recordedMessageBoxes().clear();
        auto* app = new ZuzudiZezOri;
        const std::string text(c.length, 'x');
        fatalError(app, "%s", text.c_str());
        ASSERT_EQ(recordedMessageBoxes().size(), 1u);
        EXPECT_EQ(recordedMessageBoxes()[0].text, std::string(c.shown, 'x'));
        delete app;
    }
}

TEST(FatalError, ACutNeverLeavesHalfACharacter)
{
    recordedMessageBoxes().clear();
    auto* app = new ZuzudiZezOri;
    // 4094 single bytes plus a two-byte character make 4096 bytes. A cut at 4095 would keep only
    // the character's first byte, so the whole character is expected to be dropped, leaving 4094.
    const std::string text = std::string(4094, 'x') + "\xC3\xA9";  // é straddles the limit
    fatalError(app, "%s", text.c_str());
    ASSERT_EQ(recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(recordedMessageBoxes()[0].text, std::string(4094, 'x'));
    delete app;
}

TEST(FatalError, IsNotReenteredWhileABoxIsOpen)
{
    recordedMessageBoxes().clear();
    gReentryApp = new ZuzudiZezOri;
    // The hook runs while the first box is up and calls fatalError again. That nested call is
    // expected to add no box.
    tarnvale::test::setMessageBoxHook([] { fatalError(gReentryApp, "second"); });
    fatalError(gReentryApp, "first");
    tarnvale::test::setMessageBoxHook(nullptr);
    ASSERT_EQ(recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(recordedMessageBoxes()[0].text, "first");
    // Once the first report is over, a new one is shown again.
    fatalError(gReentryApp, "third");
    EXPECT_EQ(recordedMessageBoxes().size(), 2u);
    delete gReentryApp;
    gReentryApp = nullptr;
}

TEST(FatalError, WhenNoBoxCanBeShownTheTitleAndTextGoToTheConsoleAndItStillQuits)
{
    struct Case {
        bool boxShown;
        const char* console;
    };
    // With a box, nothing reaches the console. Without one, the console gets "title: text" plus a
    // newline. In both cases the box request is still recorded.
    for (const Case c : {Case{true, ""}, Case{false, "Fatal Error: Failed to load common textures and shaders:\nbad image\n"}}) {
        SCOPED_TRACE(c.boxShown);
        recordedMessageBoxes().clear();
        tarnvale::test::setMessageBoxAvailable(c.boxShown);
        auto* app = new ZuzudiZezOri;
        tarnvale::test::StderrCapture capture;
        fatalError(app, "Failed to load common textures and shaders:\n%s", "bad image");
        // Written at once, not left for the next flush of the console.
        EXPECT_EQ(capture.peek(), c.console);
        capture.finish();
        EXPECT_EQ(recordedMessageBoxes().size(), 1u);
        EXPECT_TRUE(app->isQuitRequested());
        EXPECT_FALSE(gInFatalError);
        delete app;
    }
    // Availability is restored so that later tests get a box again.
    tarnvale::test::setMessageBoxAvailable(true);
}

} // namespace
