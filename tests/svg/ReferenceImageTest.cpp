// Our renderer against an independent one: each fixture (named after the edge case it shows) and
// each of the program's drawings is rendered here and by rsvg-convert at the same size and
// mapping, both onto black, and the two pictures must agree almost everywhere (antialiasing
// differs a little).

#include "framework/cairo/Context.h"
#include "framework/cairo/SurfaceImage.h"
#include "framework/cairo/SvgRendererCairo.h"
#include "framework/svg/Doc.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A colour channel agrees when ours and the reference differ by at most 8 of 255: 200 against 208
// agrees, but 200 against 209 does not.
constexpr int kChannelTolerance = 8;
// This is a share of all pixels: in a 100 by 100 picture, at most 100 pixels may disagree.
constexpr double kAgreementNeeded = 0.99;

// Sorting keeps the parameter order, and so the test order, independent of the order the directory
// is listed in. A missing directory gives an empty list.
std::vector<std::string> svgFilesIn(const fs::path& dir)
{
    std::vector<std::string> files;
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".svg")
                files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string testName(const testing::TestParamInfo<std::string>& info)
{
    std::string name = fs::path(info.param).stem().string();
    // Test names may hold only letters, digits and underscores, so any other character becomes
    // '_'. For example, "a-b.c.svg" has the stem "a-b.c", which becomes "a_b_c".
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using PngSurface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Cairo stores each pixel as a native 32-bit word 0xAARRGGBB. The mask drops the top byte, so an
// unused or alpha byte never counts in the comparison.
std::uint32_t rgbAt(const std::uint8_t* data, int stride, int x, int y)
{
    std::uint32_t p;
    std::memcpy(&p, data + y * stride + x * 4, 4);
    return p & 0xffffff;
}

class ReferenceImage : public testing::TestWithParam<std::string> {
protected:
    void compareWithRsvg(const fs::path& file)
    {
        // RSVG_CONVERT is a string macro set when the build is configured; it is empty when the
        // tool was not found.
        if (std::string(RSVG_CONVERT).empty())
            GTEST_SKIP() << "rsvg-convert was not found when the build was configured";
        const auto doc = fw::svg::Doc::create(fw::loadFile(file), file);
        // User units are pixels: the picture is the viewBox (or the root's numbers) in pixels,
        // and rsvg-convert is asked for exactly that size so its mapping is the same.
        const auto& vb = doc->getViewBox();
        // The size is rounded up: a viewBox 10.2 wide gives 11 pixels.
        const int width = static_cast<int>(std::ceil(vb ? vb->getWidth() : doc->getWidth()));
        const int height = static_cast<int>(std::ceil(vb ? vb->getHeight() : doc->getHeight()));
        ASSERT_GT(width, 0);
        ASSERT_GT(height, 0);

        // The surface is made without alpha and starts black, which matches the "-b black" passed
        // to rsvg-convert below.
        fw::cairo::SurfaceImage ours(width, height, false);
        {
            fw::cairo::Context context(ours);
            fw::cairo::SvgRendererCairo renderer(context);
            doc->render(renderer);
        }
        ours.flush();

        // The process id and the file stem keep parallel runs and different files from writing to
        // the same temporary png.
        const fs::path out = fs::temp_directory_path() /
                             ("svg-reference-" + std::to_string(::getpid()) + "-" + file.stem().string() + ".png");
        const std::string command = std::string("'") + RSVG_CONVERT + "' -w " + std::to_string(width) + " -h " +
                                    std::to_string(height) + " -b black -f png -o '" + out.string() + "' '" +
                                    file.string() + "'";
        // ASSERT returns at once, so a failed command never leads to reading a stale or missing
        // png.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        PngSurface theirs(cairo_image_surface_create_from_png(out.string().c_str()));
        ASSERT_EQ(cairo_surface_status(theirs.get()), CAIRO_STATUS_SUCCESS) << out;
        ASSERT_EQ(cairo_image_surface_get_width(theirs.get()), width);
        ASSERT_EQ(cairo_image_surface_get_height(theirs.get()), height);

        const std::uint8_t* theirData = cairo_image_surface_get_data(theirs.get());
        const int theirStride = cairo_image_surface_get_stride(theirs.get());
        // `lit` counts reference pixels that are not pure black; it is used by the check at the
        // end.
        long agreeing = 0, lit = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t a = rgbAt(ours.getData(), ours.getStride(), x, y);
                const std::uint32_t b = rgbAt(theirData, theirStride, x, y);
                bool same = true;
                // The shifts 0, 8 and 16 pick out blue, green and red in the masked word.
                for (int shift : {0, 8, 16})
                    same = same && std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) <= kChannelTolerance;
                agreeing += same;
                lit += b != 0;
            }
        // The count is divided by every pixel, black background included.
        const double agreement = double(agreeing) / (double(width) * height);
        if (agreement < kAgreementNeeded) {
            // On a mismatch both pictures are kept side by side, for example
            // svg-reference-123-foo.png and svg-reference-123-foo.ours.png.
            const fs::path mine = fs::path(out).replace_extension(".ours.png");
            cairo_surface_write_to_png(ours.getCairoSurface(), mine.string().c_str());
            ADD_FAILURE() << file << ": " << agreement * 100 << "% of pixels agree; pictures kept as " << out << " and "
                          << mine;
        } else {
            // The reference png is removed only when the pictures agree.
            fs::remove(out);
        }
        // A reference that is all black would agree with a renderer that draws nothing.
        EXPECT_GT(lit, 0) << file << ": rsvg-convert drew nothing";
    }
};

// Two suites run the same test, so the fixtures and the program's drawings are reported under
// separate names.
class Fixture : public ReferenceImage {};
class Drawing : public ReferenceImage {};

TEST_P(Fixture, AgreesWithRsvg) { compareWithRsvg(GetParam()); }
TEST_P(Drawing, AgreesWithRsvg) { compareWithRsvg(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Svg, Fixture, testing::ValuesIn(svgFilesIn(SVG_FIXTURE_DIR)), testName);
INSTANTIATE_TEST_SUITE_P(Svg, Drawing, testing::ValuesIn(svgFilesIn(SVG_RESOURCE_DIR)), testName);

// The first four characters of each sorted file name must be exactly these three prefixes. Adding,
// removing or renaming a drawing fails this test.
TEST(Drawings, TheProgramsThreeArePresent)
{
    std::vector<std::string> ids;
    for (const auto& file : svgFilesIn(SVG_RESOURCE_DIR))
        ids.push_back(fs::path(file).filename().string().substr(0, 4));
    EXPECT_EQ(ids, (std::vector<std::string>{"112-", "113-", "114-"}));
}

} // namespace
