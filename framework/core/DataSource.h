#pragma once
// A read-only block of bytes: an embedded resource, a file read into memory, or a buffer.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fw {

class DataSource {
public:
    // Borrows bytes that outlive the source (embedded resources).
    static std::shared_ptr<const DataSource> fromStatic(std::span<const std::uint8_t> bytes);
    // Owns its bytes.
    static std::shared_ptr<const DataSource> fromBuffer(std::vector<std::uint8_t> bytes);

    std::span<const std::uint8_t> bytes() const { return mBytes; }
    std::size_t size() const { return mBytes.size(); }

private:
    std::vector<std::uint8_t> mOwned;
    std::span<const std::uint8_t> mBytes;
};

using DataSourceRef = std::shared_ptr<const DataSource>;

// Reads a whole file; raises fw::Exception when it cannot be opened or read,
// or when it is larger than maxBytes.
DataSourceRef loadFile(const std::filesystem::path& path, std::size_t maxBytes = SIZE_MAX);

// The bytes as text, up to the first zero byte.
std::string loadString(const DataSourceRef& source);

} // namespace fw
