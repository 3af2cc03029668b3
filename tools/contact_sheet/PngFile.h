#pragma once
// Writes a canvas as an 8-bit RGB PNG with libpng.

#include "tools/contact_sheet/Canvas.h"

#include <filesystem>

namespace contact_sheet {

// Raises std::runtime_error when the file cannot be written.
void writePng(const std::filesystem::path& path, const Canvas& canvas);

} // namespace contact_sheet
