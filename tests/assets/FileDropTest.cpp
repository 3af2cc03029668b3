// Dropped files become requests on the request queue, in drop order, while it has room.
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "assets/ResourceIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kQueuedBeforeId = 77;  // a schedule request already waiting

class FileDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mApp = new ZuzudiZezOri;
        mApp->mRequestQueue = new BoundedQueue;
        mApp->mResultQueue = new BoundedQueue;
    }
    void TearDown() override
    {
        mApp->shutdown();
        delete mApp;
    }

    void prefill(std::size_t unread)
    {
        for (std::size_t i = 0; i < unread; ++i)
            ASSERT_TRUE(mApp->mRequestQueue->push(ShaderJob(kQueuedBeforeId)));
    }

    std::vector<ShaderJob> takeAll()
    {
        std::vector<ShaderJob> taken;
        while (mApp->mRequestQueue->hasUnread()) {
            ShaderJob job;
            mApp->mRequestQueue->pop(job);
            taken.push_back(job);
        }
        return taken;
    }

    ZuzudiZezOri* mApp = nullptr;
};

struct DropCase {
    const char* name;
    std::size_t unreadBefore;
    std::vector<fs::path> files;
    std::size_t filesQueued;  // the first ones of the drop
};

TEST_F(FileDropTest, FilesAreQueuedInDropOrderUntilTheQueueIsFull)
{
    const std::vector<fs::path> three = {"/tmp/a.frag", "relative/b c.frag", "/no/such/dir/"};
    const DropCase cases[] = {
        {"no files", 0, {}, 0},
        {"no files on a full queue", 200, {}, 0},
        {"three files on an empty queue", 0, three, 3},
        {"three files, room for one", 199, three, 1},
        {"three files, no room", 200, three, 0},
        {"one file, room for exactly it", 199, {"/tmp/last.frag"}, 1},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        prefill(c.unreadBefore);
        mApp->fileDrop(fw::app::FileDropEvent(c.files));

        const auto taken = takeAll();
        ASSERT_EQ(taken.size(), c.unreadBefore + c.filesQueued);
        for (std::size_t i = 0; i < c.unreadBefore; ++i)
            ASSERT_EQ(taken[i].fragId, kQueuedBeforeId) << "what was queued comes first";
        for (std::size_t i = 0; i < c.filesQueued; ++i) {
            const ShaderJob& request = taken[c.unreadBefore + i];
            EXPECT_EQ(request.fragId, kDroppedFileFrag) << "file " << i;
            EXPECT_EQ(request.path, c.files[i]) << "file " << i;
            EXPECT_FALSE(request.program);
        }
    }
}

TEST_F(FileDropTest, ADroppedFileGoesBehindRequestsAlreadyTakenAndStillQueued)
{
    // Some requests have been taken (the ring has moved on), some are still waiting.
    for (std::int32_t id = 1; id <= 150; ++id)
        mApp->mRequestQueue->push(ShaderJob(id));
    ShaderJob taken;
    for (int i = 0; i < 100; ++i)
        mApp->mRequestQueue->pop(taken);

    mApp->fileDrop(fw::app::FileDropEvent({"/tmp/dropped.frag"}));
    const auto rest = takeAll();
    ASSERT_EQ(rest.size(), 51u);
    for (std::size_t i = 0; i < 50; ++i)
        EXPECT_EQ(rest[i].fragId, std::int32_t(101 + i));
    EXPECT_EQ(rest.back().fragId, kDroppedFileFrag);
    EXPECT_EQ(rest.back().path, L"/tmp/dropped.frag");
}

// Linux file names are bytes, most often UTF-8 but not always: a conversion to a wide string
// would raise for them, and the exception would leave fileDrop and the run loop.
TEST_F(FileDropTest, ANonAsciiFileNameIsQueuedAndNamesTheSameFile)
{
    const fs::path utf8 = "/tmp/caf\xC3\xA9 \xE2\x86\x92 shader.frag";
    const fs::path latin1 = "/tmp/caf\xE9.frag";  // not UTF-8, still a valid name
    for (const fs::path& file : {utf8, latin1}) {
        SCOPED_TRACE(file.native());
        EXPECT_NO_THROW(mApp->fileDrop(fw::app::FileDropEvent({file})));
        const auto taken = takeAll();
        ASSERT_EQ(taken.size(), 1u);
        // The loader opens std::filesystem::path(request.path).
        fs::path opened;
        EXPECT_NO_THROW(opened = fs::path(taken[0].path));
        EXPECT_EQ(opened.native(), file.native());
    }
}

} // namespace
