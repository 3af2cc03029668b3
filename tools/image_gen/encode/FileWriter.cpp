#include "encode/FileWriter.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace imagegen {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot open " + path.string() + " for writing");
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        throw std::runtime_error("short write to " + path.string());
    // Close explicitly so a failed flush is reported rather than lost in the destructor.
    if (std::fclose(file.release()) != 0) throw std::runtime_error("cannot finish writing " + path.string());
}

}  // namespace imagegen
