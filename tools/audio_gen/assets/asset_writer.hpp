#pragma once
// Renders, masters and writes one asset. The file appears under its name only once complete.
#include <filesystem>

#include "assets/catalogue.hpp"

namespace audiogen {

struct WrittenAsset {
  double seconds;
  Levels levels;
};

WrittenAsset writeAsset(const Asset& asset, const std::filesystem::path& directory);

}  // namespace audiogen
