#include "framework/core/DataSource.h"

#include "framework/core/Exception.h"

#include <algorithm>
#include <fstream>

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

DataSourceRef loadFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Exception("Cannot open file: " + path.string());
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        throw Exception("Cannot read file: " + path.string());
    if (size > maxBytes)
        throw Exception("File is too large: " + path.string());
    std::vector<std::uint8_t> bytes(size);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        throw Exception("Cannot read file: " + path.string());
    return DataSource::fromBuffer(std::move(bytes));
}

std::string loadString(const DataSourceRef& source)
{
    const auto bytes = source->bytes();
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

} // namespace fw
