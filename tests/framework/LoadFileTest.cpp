// fw::loadFile on what a path can name: files within and over the limit, and things that are no
// regular file, among them a fifo that nobody writes to, which must be refused without waiting.
#include "framework/core/DataSource.h"
#include "framework/core/Exception.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A scratch folder for one test.
class Folder {
public:
    Folder() : mPath(fs::temp_directory_path() / ("tarnvale-load-file-" + std::to_string(getpid())))
    {
        fs::remove_all(mPath);
        fs::create_directories(mPath);
    }
    ~Folder() { fs::remove_all(mPath); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    fs::path file(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(mPath / name, std::ios::binary) << bytes;
        return mPath / name;
    }
    fs::path operator/(const std::string& name) const { return mPath / name; }

private:
    fs::path mPath;
};

// The bytes read, or the exception's text.
struct Outcome {
    std::optional<std::string> bytes;
    std::string error;
};

Outcome load(const fs::path& path, std::size_t maxBytes)
{
    try {
        const auto source = fw::loadFile(path, maxBytes);
        return {std::string(source->bytes().begin(), source->bytes().end()), {}};
    } catch (const fw::Exception& error) {
        return {std::nullopt, error.what()};
    }
}

struct LoadCase {
    const char* name;
    fs::path path;
    std::size_t maxBytes;
    std::optional<std::string> bytes;  // nullopt: refused
    std::string errorStart;
};

TEST(LoadFile, ReadsRegularFilesWithinTheLimitAndRefusesEverythingElse)
{
    const Folder folder;
    fs::create_directory(folder / "folder");
    fs::create_symlink(folder / "ten", folder / "link");
    const LoadCase cases[] = {
        {"a file", folder.file("ten", "0123456789"), 10, "0123456789", {}},
        {"an empty file", folder.file("empty", ""), 10, "", {}},
        {"a symbolic link to a file", folder / "link", 10, "0123456789", {}},
        {"a file over the limit", folder.file("eleven", "0123456789a"), 10, std::nullopt, "File is too large: "},
        {"an absent file", folder / "absent", 10, std::nullopt, "Cannot open file: "},
        {"a folder", folder / "folder", 10, std::nullopt, "Not a regular file: "},
        {"a character device", "/dev/zero", 10, std::nullopt, "Not a regular file: "},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = load(c.path, c.maxBytes);
        EXPECT_EQ(outcome.bytes, c.bytes);
        EXPECT_EQ(outcome.error.rfind(c.errorStart, 0), 0u) << outcome.error;
        if (!c.bytes) {
            EXPECT_NE(outcome.error.find(c.path.string()), std::string::npos) << "names the file";
        }
    }
}

TEST(LoadFile, RefusesAFifoWithoutWaitingForAWriter)
{
    const Folder folder;
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto loading = std::async(std::launch::async, [&] { return load(fifo, 10); });
    // A correct load returns at once; this bound only keeps a load that waits from hanging the
    // test: a writer then lets it go on.
    if (loading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the load waits for a writer of the fifo";
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            close(writer);
    }
    const Outcome outcome = loading.get();
    EXPECT_FALSE(outcome.bytes);
    EXPECT_EQ(outcome.error.rfind("Not a regular file: ", 0), 0u) << outcome.error;
}

} // namespace
