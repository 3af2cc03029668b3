// What the first draw of a freshly built scene program costs the main thread, against its second
// draw, and whether a draw made before in another context of the same share group (the loader's,
// right after the build) takes that cost away. Each scene is built in a second context as the
// loader builds it and drawn in the main one as the program draws it (its row's units bound,
// into a 320x180 frame buffer of the scene buffer's format), each draw waited for with glFinish.
// Both ways are measured for every scene, alternately, each on a program built anew:
//   cold    built, then drawn first in the main context;
//   warmed  built, drawn once in the second context into a 32x18 frame buffer of the same
//           format with the same units bound, then drawn first in the main context.
// Then each scene's build, the cold first draw less the second draw (its median over the rounds),
// costliest first, with its row (0: a scene no row requests). This is the work the program's
// warm-up does after a swap when it runs back to back with nothing else; within the playing
// programme the same build has cost several times as much (frames_programme_bench).
// Run with MESA_SHADER_CACHE_DISABLE=true for the cost of a first run; without it, a compile may
// come from the shader cache of an earlier run.
//
//   DISPLAY=:N tarnvale_first_draw_bench [rounds = 2]

#include "tools/contact_sheet/rig/HiddenGlContext.h"
#include "tools/contact_sheet/rig/SceneFrame.h"
#include "tools/contact_sheet/rig/SceneNames.h"
#include "tools/contact_sheet/rig/SceneProgram.h"
#include "tools/contact_sheet/rig/SceneRows.h"
#include "tools/contact_sheet/rig/SceneTextures.h"
#include "tools/contact_sheet/rig/SvgRasters.h"
#include "tools/contact_sheet/rig/UnitBindings.h"

#include "platform/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * double(v.size() - 1) + 0.5))];
}

void summary(const char* what, const std::vector<double>& v)
{
    std::printf("  %-44s median %7.2f  p90 %7.2f  max %7.2f ms  (n %zu)\n", what, percentile(v, 0.5),
                percentile(v, 0.9), percentile(v, 1.0), v.size());
}

// The second context, current on this thread only between begin() and end().
class SecondContext {
public:
    SecondContext() : mWindow(SDL_GL_GetCurrentWindow()), mMain(SDL_GL_GetCurrentContext())
    {
        mContext = platform::createSharedContext(mWindow);
        if (!mContext)
            throw std::runtime_error("no second context");
    }
    ~SecondContext() { platform::deleteContext(mContext); }
    void begin() const { SDL_GL_MakeCurrent(mWindow, mContext); }
    void end() const { SDL_GL_MakeCurrent(mWindow, mMain); }

private:
    SDL_Window* mWindow;
    SDL_GLContext mMain;
    platform::RenderContext mContext = nullptr;
};

struct Times {
    double build = 0, warm = 0, first = 0, second = 0;
};

// `kept` holds every program drawn in both contexts until the end: deleting such a program
// while both contexts live and then drawing another one in the main context crashes llvmpipe
// (Mesa 22.3) inside that draw.
Times measure(int fragId, const scenes::SceneTextures& textures, scenes::SceneFrame& frame,
              scenes::SceneFrame& small, const SecondContext& second, bool warmed,
              std::vector<fw::gl::GlslProgRef>& kept)
{
    const scenes::SceneRow row = scenes::sceneRow(fragId);
    const scenes::UnitBindings units = scenes::bindingsAtRow(row.row);
    const float time = 0.5f * row.span;
    Times t;
    second.begin();
    auto start = Clock::now();
    fw::gl::GlslProgRef program = scenes::buildSceneProgram(fragId);
    glFinish();
    t.build = msSince(start);
    if (warmed) {
        start = Clock::now();
        small.draw(*program, textures, units, time);
        glFinish();
        t.warm = msSince(start);
    }
    second.end();
    start = Clock::now();
    frame.draw(*program, textures, units, time);
    glFinish();
    t.first = msSince(start);
    start = Clock::now();
    frame.draw(*program, textures, units, time);
    glFinish();
    t.second = msSince(start);
    if (warmed)
        kept.push_back(program);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;
    try {
        const scenes::HiddenGlContext context;
        const char* cacheOff = std::getenv("MESA_SHADER_CACHE_DISABLE");
        std::printf("OpenGL renderer: %s; shader cache %s\n", scenes::HiddenGlContext::renderer(),
                    cacheOff && std::string(cacheOff) == "true" ? "off" : "on");
        scenes::SceneTextures textures;
        for (const int svg : scenes::kSvgDocuments)
            textures.setSvgRaster(svg, scenes::fullSvgRaster(svg));
        scenes::SceneFrame frame(320, 180);
        const SecondContext second;
        second.begin();
        auto small = std::make_unique<scenes::SceneFrame>(32, 18);  // its frame buffer is the second context's
        second.end();

        std::vector<double> build, warm, coldFirst, warmedFirst, secondDraw;
        std::vector<fw::gl::GlslProgRef> kept;
        std::map<int, std::vector<double>> coldBuildOf;  // scene id -> cold first draw less second draw
        for (int round = 0; round < rounds; ++round)
            for (const int id : scenes::kSceneIds)
                for (const bool warmed : {round % 2 == 0, round % 2 != 0}) {
                    const Times t = measure(id, textures, frame, *small, second, warmed, kept);
                    build.push_back(t.build);
                    if (warmed) {
                        warmedFirst.push_back(t.first);
                        warm.push_back(t.warm);
                    } else {
                        coldFirst.push_back(t.first);
                        coldBuildOf[id].push_back(t.first - t.second);
                    }
                    secondDraw.push_back(t.second);
                }
        std::printf("%zu scene shaders, %d rounds, each way on a program built anew:\n", scenes::kSceneIds.size(), rounds);
        summary("build in the second context", build);
        summary("warm-up draw in the second context (32x18)", warm);
        summary("first draw in the main context, cold", coldFirst);
        summary("first draw in the main context, warmed", warmedFirst);
        summary("second draw in the main context", secondDraw);
        std::vector<std::pair<double, int>> perScene;
        for (const auto& [id, costs] : coldBuildOf)
            perScene.emplace_back(percentile(costs, 0.5), id);
        std::sort(perScene.rbegin(), perScene.rend());
        std::printf("each scene's build in its first draw (cold first draw less second draw, median ms):\n");
        for (const auto& [cost, id] : perScene)
            std::printf("  row %2d  %-28s %7.2f\n", scenes::sceneRow(id).row, scenes::sceneName(id).c_str(), cost);
        second.begin();
        small.reset();
        kept.clear();
        second.end();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "first draw bench: %s\n", error.what());
        return 1;
    }
}
