// The uniform header (FRAG 66) line by line, and the header joined with each scene shader as the
// loader joins them.
#include "tests/resources/Catalogue.h"

#include "framework/app/Resources.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

std::string fragText(int id)
{
    return fw::loadString(fw::app::loadResource(id, "FRAG"));
}

// Splits on LF only. A final newline adds no empty line, so "a\nb\n" gives {"a","b"}, while
// "a\n\nb" keeps the empty middle line.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    if (start < text.size())
        out.push_back(text.substr(start));
    return out;
}

struct Declaration {
    std::string type;
    std::string name;
    int arraySize;  // 0: not an array
    bool operator==(const Declaration&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Declaration& d)
{
    return out << d.type << " " << d.name << "[" << d.arraySize << "]";
}

TEST(UniformHeader, IsTheVersionLineAnEmptyLineAndTheSixteenDeclarations)
{
    const std::string text = fragText(66);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\r'), std::string::npos) << "LF line ends only";
    // Without a final newline, the first line of a joined scene text would continue the header's
    // last line.
    EXPECT_EQ(text.back(), '\n') << "a scene text joined behind starts on a line of its own";

    const auto all = lines(text);
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], "#version 120");
    EXPECT_EQ(all[1], "");

    // Type, name, an optional [N] array size and an optional trailing // comment. Spaces or tabs
    // are allowed around the parts.
    const std::regex declaration(R"(uniform[ \t]+(\w+)[ \t]+(\w+)(?:\[(\d+)\])?[ \t]*;[ \t]*(//.*)?)");
    std::vector<Declaration> found;
    for (std::size_t i = 2; i < all.size(); ++i) {
        std::smatch m;
        if (std::regex_match(all[i], m, declaration))
            found.push_back({m[1], m[2], m[3].matched ? std::stoi(m[3]) : 0});
        else
            ADD_FAILURE() << "line " << i + 1 << " is not a uniform declaration: \"" << all[i] << "\"";
    }
    const std::vector<Declaration> expected = {
        {"vec3", "iResolution", 0},      {"float", "iGlobalTime", 0},   {"float", "iChannelTime", 7},
        {"vec3", "iChannelResolution", 7}, {"vec4", "iMouse", 0},       {"sampler2D", "iChannel0", 0},
        {"sampler2D", "iChannel1", 0},   {"sampler2D", "iChannel2", 0}, {"sampler2D", "iChannel3", 0},
        {"sampler2D", "iChannel4", 0},   {"sampler2D", "iChannel5", 0}, {"sampler2D", "iChannel6", 0},
        {"sampler2D", "iChannel7", 0},   {"vec4", "iDate", 0},          {"float", "iSampleRate", 0},
        {"float", "iMusicEvent", 0},
    };
    EXPECT_EQ(found, expected);
}

TEST(UniformHeader, JoinedWithAnySceneTextHoldsOneVersionLineFirst)
{
    // Matches a version directive with spaces or tabs around the #.
    const std::regex versionLine(R"([ \t]*#[ \t]*version\b.*)");
    const std::string header = fragText(66);
    for (int id : catalogue::sceneFragIds()) {
        const auto joined = lines(header + fragText(id));
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < joined.size(); ++i)
            if (std::regex_match(joined[i], versionLine))
                at.push_back(i);
        EXPECT_EQ(at, std::vector<std::size_t>{0}) << "FRAG " << id;
    }
}

} // namespace
