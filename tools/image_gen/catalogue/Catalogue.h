#pragma once
// The table of pictures the demo loads: resource id, file format, size, painter and the text of
// its metadata block.

#include <string>
#include <string_view>
#include <vector>

#include "core/Canvas.h"

namespace imagegen {

enum class Encoding { PngRgba, PngRgb, JpegBaseline, JpegProgressive };

using Painter = void (*)(Canvas&);

struct Picture {
    std::vector<int> ids;      // the same picture may be published under several ids
    Encoding encoding;
    int width;
    int height;
    Painter paint;
    std::string_view comment;  // PNG tEXt "Comment" or JPEG COM marker; empty writes none
};

const std::vector<Picture>& catalogue();

// "IMAGE-<id>.png" or "IMAGE-<id>.jpg".
std::string fileName(int id, Encoding encoding);

}  // namespace imagegen
