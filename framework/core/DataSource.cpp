#include "framework/core/DataSource.h"

#include "framework/core/Exception.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

std::shared_ptr<const DataSource> DataSource::fromStatic(std::span<const std::uint8_t> bytes)
{
    auto source = std::make_shared<DataSource>();
    source->mBytes = bytes;
    return source;
}

std::shared_ptr<const DataSource> DataSource::fromBuffer(std::vector<std::uint8_t> bytes)
{
    auto source = std::make_shared<DataSource>();
    source->mOwned = std::move(bytes);
    source->mBytes = source->mOwned;
    return source;
}

namespace {

// Owns an open file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    ~Descriptor()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return mFd; }

private:
    int mFd;
};

} // namespace

DataSourceRef loadFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    // Opened without waiting (a fifo or a device would otherwise block here until a writer
    // comes) and without becoming a controlling terminal; what it is, is asked of the opened
    // descriptor, so that nothing swapped in after a test can be read.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw Exception("Cannot open file: " + path.string());
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        throw Exception("Cannot read file: " + path.string());
    if (!S_ISREG(status.st_mode))
        throw Exception("Not a regular file: " + path.string());
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        throw Exception("File is too large: " + path.string());
    // Read to the end rather than to the size asked before: one byte past the limit tells a file
    // that has grown over it since.
    const std::size_t readLimit = maxBytes < SIZE_MAX ? maxBytes + 1 : SIZE_MAX;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size >= readLimit)
                break;
            bytes.resize(std::min(readLimit, 2 * size));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + size, bytes.size() - size);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw Exception("Cannot read file: " + path.string());
        size += static_cast<std::size_t>(got);
    }
    if (size > maxBytes)
        throw Exception("File is too large: " + path.string());
    bytes.resize(size);
    return DataSource::fromBuffer(std::move(bytes));
}

std::string loadString(const DataSourceRef& source)
{
    const auto bytes = source->bytes();
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

} // namespace fw
