#pragma once
// Renders, masters and writes one asset. The file appears under its name only once complete.
#include <filesystem>

#include "assets/catalogue.hpp"

namespace audiogen {

struct WrittenAsset {
  double seconds;
  Levels levels;  // measured on the file as written, read back as a player decodes it
};

WrittenAsset writeAsset(const Asset& asset, const std::filesystem::path& directory);

}  // namespace audiogen
