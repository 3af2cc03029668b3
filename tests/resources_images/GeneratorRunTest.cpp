// Runs the generator itself: it must write exactly the expected files, byte-identical every run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include <unistd.h>

#include "ExpectedImages.h"
#include "ImageProbe.h"

namespace imageprobe {
namespace {

namespace fs = std::filesystem;

// A scratch directory removed again when the test ends.
class ScratchDir {
public:
    // The process id in the name keeps test processes running side by side apart. A leftover from
    // an earlier process with the same id is removed before use.
    explicit ScratchDir(const std::string& name)
        : path_(fs::temp_directory_path() / ("tarnvale_images_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
    }
    // The error_code form of remove_all is used so that a failed cleanup cannot throw from the
    // destructor.
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The generator path and the output directory are both quoted so that spaces survive the shell,
// and stdout is discarded. The raw std::system status is returned, so only 0 counts as success.
int runGenerator(const fs::path& outDir) {
    const std::string command = std::string("\"") + TARNVALE_IMAGE_GEN + "\" \"" + outDir.string() + "\" > /dev/null";
    return std::system(command.c_str());
}

std::set<std::string> listFiles(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

TEST(ImageGenerator, WritesTheSameBytesOnEveryRun) {
    // Each run writes into its own fresh directory. Equal bytes then show that the output is
    // deterministic, not that the second run saw the first run's files.
    const ScratchDir first("first"), second("second");
    ASSERT_EQ(runGenerator(first.path()), 0);
    ASSERT_EQ(runGenerator(second.path()), 0);

    std::set<std::string> expected;
    for (const ExpectedImage& e : kExpectedImages) expected.insert(fileName(e));
    EXPECT_EQ(listFiles(first.path()), expected);
    EXPECT_EQ(listFiles(second.path()), expected);
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readFile(first.path() / name), readFile(second.path() / name));
    }
}

// Called with no output directory, the generator must exit with a nonzero status. Its stderr is
// discarded.
TEST(ImageGenerator, FailsWithoutAnOutputDirectory) {
    const std::string command = std::string("\"") + TARNVALE_IMAGE_GEN + "\" 2> /dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace imageprobe
