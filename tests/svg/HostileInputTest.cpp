// Documents made to break the reader or the renderer: numbers that overflow, boxes and transforms
// that cannot be drawn, and nesting deep enough to exhaust a stack. Each is refused with a parse
// error that says where and what, or drawn without harm to the rest of the drawing.

#include "RecordingRenderer.h"
#include "SvgTestSupport.h"

#include "framework/cairo/Context.h"
#include "framework/cairo/SurfaceImage.h"
#include "framework/cairo/SvgRendererCairo.h"
#include "framework/svg/ElementDepth.h"
#include "framework/svg/ParseException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using svgtest::parse;
using Log = std::vector<std::string>;

namespace {

// `depth` elements, the root counting as one, the innermost a path.
std::string nested(std::size_t depth)
{
    std::string text = "<svg>\n";
    for (std::size_t i = 2; i < depth; ++i)
        text += "<g>";
    text += "<path d=\"M0 0H1V1Z\"/>";
    for (std::size_t i = 2; i < depth; ++i)
        text += "</g>";
    return text + "</svg>";
}

const std::string kTooDeep = "elements nest more than " + std::to_string(fw::svg::kMaxElementDepth) + " deep";

const svgtest::RefusedDocument kRefused[] = {
    {"ArcBeyondDouble", "<svg>\n<path id=\"arc\" d=\"M0 0A1 1 0 0 1 1e308 -1e308\"/></svg>",
     {"<path id=\"arc\"> at line 2", "the arc is too large to draw at offset 5"}},
    {"RelativeLineBeyondDouble", "<svg><path d=\"M1e308 0l1e308 0\"/></svg>",
     {"<path> at line 1", "points are too large to draw at offset 9"}},
    {"ReflectedControlBeyondDouble", "<svg><path d=\"M0 0C0 0 -1e308 0 1e308 0S1e308 0 1e308 0\"/></svg>",
     {"points are too large to draw"}},
    {"LineWiderThanDouble", "<svg>\n\n<path id=\"wide\" stroke=\"#fff\" d=\"M-1e308 0H1e308\"/></svg>",
     {"<path id=\"wide\"> at line 3", "bounding box is not finite"}},
    {"LineWiderThanFloat", "<svg><path d=\"M-3e38 0H3e38\"/></svg>", {"bounding box is not finite"}},
    {"CoordinateBeyondFloat", "<svg><path d=\"M0 0H1e39V1Z\"/></svg>", {"bounding box is not finite"}},
    {"GroupScaledBeyondFloat",
     "<svg><g id=\"outer\">\n<g transform=\"scale(1e30)\"><path d=\"M0 0H1e10V1e10Z\"/></g></g></svg>",
     {"<g id=\"outer\"> at line 1", "bounding box is not finite"}},
    {"RootScaledBeyondFloat", "<svg>\n<g transform=\"scale(1e30)\"><path d=\"M0 0H1e10V1e10Z\"/></g></svg>",
     {"<svg> at line 1", "bounding box is not finite"}},
    {"TransformProductBeyondDouble", "<svg>\n<g transform=\"scale(1e200) scale(1e200)\"/></svg>",
     {"<g> at line 2", "the transform is not finite"}},
    {"NumberBeyondDouble", "<svg><path d=\"M0 0L1e400 0\"/></svg>", {"expected a number"}},
    {"ViewBoxBeyondFloat", "<svg viewBox=\"0 0 1e39 10\"/>", {"<svg> at line 1", "is not finite"}},
    {"WidthBeyondFloat", "<svg width=\"1e39\"/>", {"width \"1e39\" is not finite"}},
    {"OneLevelTooDeep", nested(fw::svg::kMaxElementDepth + 1),
     {"<path> at line 2", kTooDeep.c_str()}},
    {"HundredThousandGroups", nested(100'000), {"<g> at line 2", "nest more than"}},
};

TEST(HostileInput, RefusedWithWhatAndWhere)
{
    for (const auto& c : kRefused)
        svgtest::expectRefused(c);
}

struct NestingCase {
    const char* name;
    std::string text;
    std::size_t paths;  // drawn by a full render
};

// The scan for depth reads markup as the XML parser does: what nests inside a comment, a CDATA
// section, an attribute value or a declaration is not an element, and closed elements unwind.
const NestingCase kWithinTheLimit[] = {
    {"AtTheLimit", nested(fw::svg::kMaxElementDepth), 1},
    {"ThousandSiblings",
     [] {
         std::string t = "<svg>";
         for (int i = 0; i < 1000; ++i)
             t += "<g><path d=\"M0 0H1V1Z\"/></g>";
         return t + "</svg>";
     }(),
     1000},
    {"TagsInCommentsCdataValuesAndDeclarations",
     [] {
         const std::string deep(3000, '<');
         std::string t = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [ <!ENTITY e \"" + std::string(300, '>') +
                         "\"> ]>\n<svg>";
         t += "<!-- " + std::string(300 * 3, ' ') + "<g><g><g> -->";
         t += "<![CDATA[ <g><g><g><g> ]]>";
         t += "<g id=\"a>b/><g>\"><path d=\"M0 0H1V1Z\"/></g>";
         std::string gs;
         for (int i = 0; i < 300; ++i)
             gs += "<g>";
         t += "<!-- " + gs + " -->";
         t += "<g desc='" + gs + "'/>";
         return t + "</svg>";
     }(),
     1},
};

std::size_t pathsDrawn(const fw::svg::Doc& doc)
{
    svgtest::RecordingRenderer renderer;
    doc.render(renderer);
    std::size_t paths = 0;
    for (const std::string& entry : renderer.log)
        paths += entry.starts_with("path");
    return paths;
}

TEST(HostileInput, NestingWithinTheLimitIsReadAndDrawn)
{
    for (const NestingCase& c : kWithinTheLimit) {
        try {
            const auto doc = parse(c.text);
            EXPECT_EQ(pathsDrawn(*doc), c.paths) << c.name;
        } catch (const fw::svg::ParseException& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }
}

// Transforms whose own matrices are finite but cannot be drawn through, alone or composed
// onto their ancestors'. The line inside each keeps the groups' boxes empty, so the reader
// takes the document; the renderer leaves the group out and draws the square after it.
const char* const kUndrawable[] = {
    R"~(<g id="t" transform="scale(1e200)"><path stroke="#fff" d="M0 0H10"/></g>)~",
    R"~(<g id="t" transform="scale(1e100)"><g transform="scale(1e100)"><path stroke="#fff" d="M0 0H10"/></g></g>)~",
    R"~(<g id="t" transform="scale(1e-100)"><g transform="scale(1e-100)"><path stroke="#fff" d="M0 0H10"/></g></g>)~",
    R"~(<g id="t" transform="matrix(1e160 1e160 1e160 1e160 0 0)"><path stroke="#fff" d="M0 0H10"/></g>)~",
};

TEST(HostileInput, UndrawableTransformLeavesOnlyItsNodeOut)
{
    for (const char* group : kUndrawable) {
        const auto doc = parse(std::string("<svg>") + group + R"~(<path id="after" fill="#ff0000" d="M0 0H4V4H0Z"/></svg>)~");

        svgtest::RecordingRenderer walk;
        doc->render(walk);
        Log paths;
        for (const std::string& entry : walk.log)
            if (entry.starts_with("path"))
                paths.push_back(entry);
        EXPECT_EQ(paths, (Log{"path after fill=#ff0000 stroke=none"})) << group;

        fw::cairo::SurfaceImage surface(8, 8, false);
        {
            fw::cairo::Context context(surface);
            fw::cairo::SvgRendererCairo renderer(context);
            doc->render(renderer);
            EXPECT_EQ(cairo_status(context.get()), CAIRO_STATUS_SUCCESS) << group;
        }
        surface.flush();
        const std::uint8_t* pixel = surface.getData() + 2 * surface.getStride() + 2 * 4;  // (2, 2), BGRX
        EXPECT_EQ(pixel[2], 255) << group << ": the square after the group is not drawn";
        EXPECT_EQ(pixel[1], 0) << group;
    }
}

} // namespace
