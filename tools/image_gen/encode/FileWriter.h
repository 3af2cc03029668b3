#pragma once
// Writes a whole file at once, reporting failures as exceptions.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace imagegen {

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace imagegen
