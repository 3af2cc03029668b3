// Every scene shader against its contract, one table over the 48 scene ids: which channels it
// samples, which uniforms it reads, the shape of its text, and that the uniform header followed by
// the text compiles as GLSL 1.20.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One row per scene id; the parameterized tests below read its fields through GetParam.
struct SceneCase {
    int id;
    std::set<int> channels;  // iChannelN that the text samples, no more and no fewer
    bool mouse;              // reads iMouse
    bool precision;          // wraps a precision statement in #ifdef GL_ES
};

// Failure messages name the case by its id rather than by its bytes.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << "FRAG " << c.id; }

const std::vector<SceneCase> kScenes = {
    {69, {1, 2}, false, true},        {70, {0}, true, false},
    {71, {1}, true, false},           {72, {1, 2}, false, false},
    {73, {0, 5}, true, false},        {74, {0, 2, 4}, false, false},
    {75, {}, false, false},           {76, {1}, false, false},
    {77, {0}, false, false},          {78, {0}, false, false},
    {79, {0}, false, false},          {80, {0, 5}, true, false},
    {81, {1, 3, 4, 6}, false, true},  {82, {1, 3, 4, 6}, false, true},
    {83, {1, 3}, false, false},       {84, {3, 7}, false, false},
    {85, {}, true, false},            {86, {}, true, false},
    {87, {2, 3}, false, false},       {88, {0, 2}, false, false},
    {89, {0}, true, false},           {90, {0, 1, 2, 3}, false, false},
    {91, {0, 1, 3, 4, 6}, true, true}, {92, {0, 3}, false, false},
    {93, {0, 2, 5}, false, false},    {94, {}, false, false},
    {96, {0}, true, false},           {97, {1, 3, 4, 6}, false, true},
    {98, {0, 2}, true, false},        {99, {0, 3}, true, false},
    {100, {3}, false, false},         {101, {1, 3, 4, 6}, false, true},
    {102, {1, 3, 4, 6}, false, true}, {103, {2}, false, false},
    {104, {1, 2}, false, false},      {105, {}, false, false},
    {106, {1, 3, 4, 6}, false, true}, {108, {0, 1, 2, 3}, true, false},
    {109, {0, 2, 4}, false, false},   {110, {1, 3, 4, 6}, false, true},
    {111, {0, 1}, false, false},      {115, {1}, false, false},
    {116, {0, 1}, false, false},      {117, {2}, false, false},
    {118, {0, 3}, false, false},      {119, {0, 3}, false, false},
    {120, {1, 3, 4, 6}, false, true}, {121, {0, 5}, true, false},
};

// The only scene allowed to read iChannelResolution; every other id must not mention it at all.
constexpr int kChannelResolutionReader = 108;
// Bounds on the whole file size in bytes, counting comments and CR bytes.
constexpr std::size_t kMinBytes = 2000;
constexpr std::size_t kMaxBytes = 23000;

// A file that cannot be opened yields an empty string, with no exception.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The scene text of an id: the one file in the FRAG folder named "<3-digit id>-....frag".
fs::path sceneFile(int id) {
    // For id 69 the prefix is "069-". Eight bytes hold ids of up to six digits plus the dash and
    // terminator.
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03d-", id);
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(TARNVALE_FRAG_DIR)) {
        const std::string name = entry.path().filename().string();
        // rfind(prefix, 0) == 0 tests whether the name starts with the prefix.
        if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".frag") found.push_back(entry.path());
    }
    // Zero matches and several matches both give an empty path, which SetUp reports as a fatal
    // failure.
    return found.size() == 1 ? found.front() : fs::path();
}

// The text with its comments blanked out, so that code checks are not fooled by prose.
std::string withoutComments(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // A line comment is skipped up to, but not including, its newline, so the line break stays
        // in the output.
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (s.compare(i, 2, "/*") == 0) {
            // A block comment, newlines included, becomes one space so the tokens on each side
            // stay apart. An unclosed one swallows the rest of the text.
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 2;
            out += ' ';
        } else {
            out += s[i++];
        }
    }
    return out;
}

// Each match is a whole word, so membership tests tell "iChannel1" apart from "iChannel10", which
// a substring search would not.
std::set<std::string> identifiers(const std::string& s) {
    static const std::regex word("[A-Za-z_][A-Za-z0-9_]*");
    std::set<std::string> ids;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), word); it != std::sregex_iterator(); ++it)
        ids.insert(it->str());
    return ids;
}

// Gives case names such as Frag69.
std::string caseName(const testing::TestParamInfo<SceneCase>& info) {
    return "Frag" + std::to_string(info.param.id);
}

class SceneShader : public testing::TestWithParam<SceneCase> {
protected:
    // allIds_ comes from the raw text and codeIds_ from the text without comments. A fatal failure
    // in SetUp keeps the test body from running on an empty path.
    void SetUp() override {
        path_ = sceneFile(GetParam().id);
        ASSERT_FALSE(path_.empty()) << "no single scene file for FRAG " << GetParam().id << " in "
                                    << TARNVALE_FRAG_DIR;
        text_ = readFile(path_);
        code_ = withoutComments(text_);
        allIds_ = identifiers(text_);
        codeIds_ = identifiers(code_);
    }
    // mentions includes comments, so a forbidden name may not appear even in prose. uses looks
    // only at code, so a required name must appear outside comments.
    bool mentions(const std::string& name) const { return allIds_.count(name) != 0; }
    bool uses(const std::string& name) const { return codeIds_.count(name) != 0; }

    fs::path path_;
    std::string text_, code_;
    std::set<std::string> allIds_, codeIds_;
};

TEST_P(SceneShader, SamplesExactlyItsChannelsWithTexture2D) {
    // Checks units 0 to 7. A listed unit needs a texture2D call whose first argument is that
    // sampler; an unlisted one may not appear at all.
    for (int unit = 0; unit <= 7; ++unit) {
        const std::string name = "iChannel" + std::to_string(unit);
        if (GetParam().channels.count(unit)) {
            // The trailing \b stops iChannel1 from matching the start of iChannel10.
            const std::regex sampled("texture2D\\s*\\(\\s*" + name + "\\b");
            EXPECT_TRUE(std::regex_search(code_, sampled)) << name << " is listed but never sampled";
        } else {
            EXPECT_FALSE(mentions(name)) << name << " is not listed for this id";
        }
    }
    // These sampling functions are forbidden only in code; uses ignores comments.
    for (const char* other : {"texture", "texture1D", "texture3D", "textureCube", "texture2DLod",
                              "texture2DProj", "texture2DProjLod", "texture2DGrad", "texelFetch",
                              "textureLod", "shadow2D"}) {
        EXPECT_FALSE(uses(other)) << "reads a texture with " << other;
    }
}

TEST_P(SceneShader, ReadsOnlyItsUniforms) {
    // Every scene must read the resolution and time uniforms outside comments.
    EXPECT_TRUE(uses("iResolution"));
    EXPECT_TRUE(uses("iGlobalTime"));
    if (GetParam().mouse) {
        EXPECT_TRUE(uses("iMouse")) << "listed as a reader of iMouse";
    } else {
        EXPECT_FALSE(mentions("iMouse")) << "not a reader of iMouse";
    }
    if (GetParam().id == kChannelResolutionReader) {
        EXPECT_TRUE(uses("iChannelResolution"));
    } else {
        EXPECT_FALSE(mentions("iChannelResolution"));
    }
    // These uniforms must not appear anywhere, comments included.
    for (const char* never : {"iChannelTime", "iDate", "iSampleRate", "iMusicEvent"}) {
        EXPECT_FALSE(mentions(never)) << never;
    }
}

TEST_P(SceneShader, IsABodyForTheHeader) {
    // The raw text is searched, so even a #version inside a comment fails. The header's version
    // line must be the only one in the joined text.
    static const std::regex versionLine("(^|\n)[ \t]*#[ \t]*version\\b");
    // uniform counts as a declaration at the start of a line or after ;, { or }. The \b rejects
    // longer words such as uniformly.
    static const std::regex uniformDecl("(^|[;{}\n])[ \t]*uniform\\b");
    // Accepts main() or main(void) with any spacing, followed by an opening brace.
    static const std::regex mainDef("\\bvoid\\s+main\\s*\\(\\s*(void)?\\s*\\)\\s*\\{");
    EXPECT_FALSE(std::regex_search(text_, versionLine)) << "has a version line of its own";
    EXPECT_FALSE(std::regex_search(code_, uniformDecl)) << "declares a uniform";
    EXPECT_TRUE(std::regex_search(code_, mainDef)) << "defines no main";
    EXPECT_TRUE(uses("gl_FragColor"));
    EXPECT_TRUE(uses("gl_FragCoord"));
}

TEST_P(SceneShader, HasThePrecisionConditionalExactlyWhereListed) {
    // The guard must take three consecutive lines, each optionally ending in CR before LF: #ifdef
    // GL_ES, a float precision statement, then #endif. It is searched in the text without
    // comments.
    static const std::regex guarded(
        "#[ \t]*ifdef[ \t]+GL_ES[ \t]*\r?\n[ \t]*precision[ \t]+(lowp|mediump|highp)[ \t]+float[ \t]*;"
        "[ \t]*\r?\n[ \t]*#[ \t]*endif");
    if (GetParam().precision) {
        EXPECT_TRUE(std::regex_search(code_, guarded)) << "lacks #ifdef GL_ES / precision / #endif";
    } else {
        // An unlisted scene may not use GL_ES or precision in code at all, so an unguarded
        // precision statement also fails.
        EXPECT_FALSE(uses("GL_ES"));
        EXPECT_FALSE(uses("precision"));
    }
}

TEST_P(SceneShader, IsAsciiWithCrLfLineEndsAndFitsTheSizeRange) {
    EXPECT_GE(text_.size(), kMinBytes);
    EXPECT_LE(text_.size(), kMaxBytes);
    std::size_t lines = 0;
    // Every byte must be nonzero and below 0x80. Every LF must follow a CR and every CR must
    // precede an LF, so only CRLF line ends pass.
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text_[i]);
        ASSERT_TRUE(c != 0 && c < 0x80) << "byte " << i << " is not printable ASCII text";
        if (c == '\n') {
            ASSERT_TRUE(i > 0 && text_[i - 1] == '\r') << "bare LF at byte " << i;
            ++lines;
        }
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < text_.size() && text_[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    // At least one CRLF is required, so text without a line end fails.
    EXPECT_GT(lines, 0u);
}

TEST_P(SceneShader, JoinedBehindTheHeaderHasOneVersionLineFirst) {
    // The header from the same folder is prepended as-is. Its .glsl extension keeps it out of the
    // table check.
    const std::string joined = readFile(fs::path(TARNVALE_FRAG_DIR) / "066-uniform-header.glsl") + text_;
    std::istringstream in(joined);
    std::string line;
    int lineNo = 0;
    std::vector<int> versionLines;
    static const std::regex versionLine("^[ \t]*#[ \t]*version\\b.*");
    while (std::getline(in, line)) {
        ++lineNo;
        if (std::regex_match(line, versionLine)) versionLines.push_back(lineNo);
    }
    EXPECT_EQ(versionLines, std::vector<int>{1});
}

TEST_P(SceneShader, CompilesBehindTheHeaderAsGlsl120) {
    // The macro is empty when the validator was not found, which fails the case rather than
    // skipping it.
    const std::string validator = TARNVALE_GLSLANG;
    ASSERT_FALSE(validator.empty()) << "glslangValidator was not found when the build was configured";
    // The directory is per process, and the file names carry the scene id, so cases in one process
    // write distinct files.
    const fs::path dir = fs::temp_directory_path() / ("tarnvale-shader-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path joined = dir / ("scene-" + std::to_string(GetParam().id) + ".frag");
    const fs::path log = dir / ("scene-" + std::to_string(GetParam().id) + ".log");
    {
        std::ofstream out(joined, std::ios::binary);
        out << readFile(fs::path(TARNVALE_FRAG_DIR) / "066-uniform-header.glsl") << text_;
    }
    // Paths are single-quoted for the shell. Both output streams go to the log, which is printed
    // when the status is nonzero.
    const std::string command = "'" + validator + "' '" + joined.string() + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << readFile(log);
    // EXPECT_EQ does not return early, so the files are removed even when validation failed.
    fs::remove(joined);
    fs::remove(log);
    std::error_code notEmpty;  // another case of this process may still be writing into it
    fs::remove(dir, notEmpty);
}

INSTANTIATE_TEST_SUITE_P(Contract, SceneShader, testing::ValuesIn(kScenes), caseName);

// The table itself names each scene id once, and the folder holds no scene text beyond it.
TEST(SceneShaderTable, CoversEverySceneFileInTheFolder) {
    std::set<int> listed;
    for (const SceneCase& c : kScenes) {
        // insert().second is false for an id already seen, which flags a duplicate row.
        EXPECT_TRUE(listed.insert(c.id).second) << "FRAG " << c.id << " twice";
    }
    for (const auto& entry : fs::directory_iterator(TARNVALE_FRAG_DIR)) {
        if (entry.path().extension() != ".frag") continue;
        // The id is taken from the first three characters of the name. atoi gives 0 for a
        // non-numeric prefix, and no row has id 0, so such a file fails the check.
        const int id = std::atoi(entry.path().filename().string().substr(0, 3).c_str());
        EXPECT_TRUE(listed.count(id)) << entry.path().filename() << " is not in the table";
    }
}

}  // namespace
