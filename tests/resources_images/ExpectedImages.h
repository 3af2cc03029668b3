/*
 * Holds one row per image resource: its id, encoding, pixel size and whether it carries a comment.
 * GeneratorRunTest and ImageFilesTest iterate this array, and fileName turns each row into the
 * name of the file to check. The 41 rows name each id from 128 to 169 once, except 143.
 */
#pragma once
// What the program expects of each image resource: the one table the checks run over.

#include <array>
#include <ostream>
#include <string>

namespace imageprobe {

// PngRgba and PngRgb decide the PNG colour type that is checked. JpegProgressive, unlike Jpeg,
// expects progressive mode and an SOF2 frame. Both Png kinds give a .png name and both JPEG kinds
// give .jpg.
enum class Kind { PngRgba, PngRgb, Jpeg, JpegProgressive };

struct ExpectedImage {
    int id;
    Kind kind;
    int width;
    int height;
    bool metadata;  // PNG tEXt "Comment" or JPEG COM marker present
};

// The size 41 must match the row count. A longer list does not compile, but std::array pads a
// shorter one with zeroed entries. Ids 132 and 145 are the one pair of rows whose files are
// expected to be byte-identical.
inline constexpr std::array<ExpectedImage, 41> kExpectedImages = {{
    {128, Kind::PngRgba, 256, 256, true},
    {133, Kind::PngRgba, 1280, 720, true},
    {136, Kind::PngRgba, 1920, 1080, false},
    {139, Kind::PngRgba, 1920, 1080, true},
    {152, Kind::PngRgba, 1920, 1080, false},
    {169, Kind::PngRgba, 1920, 1080, false},
    {165, Kind::PngRgba, 1024, 768, false},
    {137, Kind::PngRgb, 1600, 1200, true},
    {144, Kind::PngRgb, 512, 512, true},
    {149, Kind::PngRgb, 2375, 1500, false},
    {150, Kind::PngRgb, 2375, 1500, false},
    {151, Kind::PngRgb, 2375, 1500, false},
    {167, Kind::PngRgb, 2375, 1500, false},
    {129, Kind::JpegProgressive, 512, 512, true},
    {130, Kind::Jpeg, 4288, 2844, true},
    {131, Kind::Jpeg, 690, 464, false},
    {132, Kind::Jpeg, 1264, 632, true},
    {145, Kind::Jpeg, 1264, 632, true},
    {134, Kind::Jpeg, 2375, 1500, false},
    {141, Kind::Jpeg, 3027, 2010, false},
    {147, Kind::Jpeg, 400, 231, true},
    {154, Kind::Jpeg, 1280, 720, false},
    {168, Kind::Jpeg, 1280, 720, false},
    {162, Kind::Jpeg, 933, 651, false},
    {135, Kind::Jpeg, 1920, 1080, false},
    {138, Kind::Jpeg, 1920, 1080, false},
    {140, Kind::Jpeg, 1920, 1080, false},
    {142, Kind::Jpeg, 1920, 1080, false},
    {146, Kind::Jpeg, 1920, 1080, false},
    {148, Kind::Jpeg, 1920, 1080, false},
    {153, Kind::Jpeg, 1920, 1080, false},
    {155, Kind::Jpeg, 1920, 1080, false},
    {156, Kind::Jpeg, 1920, 1080, false},
    {157, Kind::Jpeg, 1920, 1080, false},
    {158, Kind::Jpeg, 1920, 1080, false},
    {159, Kind::Jpeg, 1920, 1080, false},
    {160, Kind::Jpeg, 1920, 1080, false},
    {161, Kind::Jpeg, 1920, 1080, false},
    {163, Kind::Jpeg, 1920, 1080, false},
    {164, Kind::Jpeg, 1920, 1080, false},
    {166, Kind::Jpeg, 1920, 1080, false},
}};

// Only the two Png kinds count; Jpeg and JpegProgressive both give false.
inline bool isPng(Kind kind) { return kind == Kind::PngRgba || kind == Kind::PngRgb; }

// Lets test output name the entry instead of dumping its bytes.
inline void PrintTo(const ExpectedImage& e, std::ostream* os) { *os << "IMAGE-" << e.id; }

// Gives the name the generator writes and the tests read. For example, id 131 (Jpeg) becomes
// "IMAGE-131.jpg" and id 128 (PngRgba) becomes "IMAGE-128.png".
inline std::string fileName(const ExpectedImage& e) {
    return "IMAGE-" + std::to_string(e.id) + (isPng(e.kind) ? ".png" : ".jpg");
}

}  // namespace imageprobe
