// tarnvale_image_gen <outdir> [id ...]: writes the demo's pictures into outdir, the same bytes
// every run. Listing ids writes only those pictures, for looking at one while working on it.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "catalogue/Generate.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <outdir> [id ...]\n", argv[0]);
        return 2;
    }
    std::vector<int> onlyIds;
    // Each argument after the output directory must be a whole base-10 number. Input such as
    // "12a", or an empty string, is rejected.
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long id = std::strtol(argv[i], &end, 10);
        // end == argv[i] means no digits were read, and *end != '\0' means characters trail the
        // number.
        if (end == argv[i] || *end != '\0') {
            std::fprintf(stderr, "not a picture id: %s\n", argv[i]);
            // Exit code 2 marks a usage error, while 1 marks a failure during the run.
            return 2;
        }
        onlyIds.push_back(static_cast<int>(id));
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code error;
    // The error_code overload reports failure without throwing. A directory that already exists is
    // not an error.
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", outDir.c_str(), error.message().c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> failures = imagegen::generateAll(outDir, onlyIds);
    for (const std::string& failure : failures) std::fprintf(stderr, "%s\n", failure.c_str());
    // Every failure is printed first, and then the run exits with 1 without reporting a time.
    if (!failures.empty()) return 1;
    // steady_clock is used so that changes to the wall clock cannot skew the measured time.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("wrote the pictures to %s in %lld ms\n", outDir.c_str(),
                static_cast<long long>(elapsed.count()));
    return 0;
}
