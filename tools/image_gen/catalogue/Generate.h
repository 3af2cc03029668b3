#pragma once
// Paints, encodes and writes every picture of the catalogue.

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"

namespace imagegen {

// The encoded file for one picture, ready to be written under each of its ids.
std::vector<std::uint8_t> renderPicture(const Picture& picture);

// Writes every picture into `outDir` (which must exist), several at once; returns one message
// per picture that failed, empty when all were written. A non-empty `onlyIds` limits the run to
// the pictures published under those ids.
std::vector<std::string> generateAll(const std::filesystem::path& outDir, const std::vector<int>& onlyIds = {});

}  // namespace imagegen
