// Milliseconds per frame of each of the 48 scene shaders at 320x180, drawn as the program draws
// them (its row's textures on their units, the uniforms by name), each frame waited for with
// glFinish. Frames are spread over the row's span, since the cost of a scene moves with its
// content. Every shader is measured in several passes, interleaved so that a burst of load from
// elsewhere hits one pass of many shaders rather than every pass of one; the lowest pass median
// counts. Printed costliest first, with each one's ratio to the median of the 48, and the ones
// above four times the median marked. A one-line shader measured the same way shows the floor
// that every figure includes (dispatch to the rasteriser's threads, glFinish); the last column is
// the ratio with the floor taken off both sides.
//
//   tarnvale_shader_bench [frames per pass] [passes]     (default 31 and 5)

#include "tools/contact_sheet/rig/HiddenGlContext.h"
#include "tools/contact_sheet/rig/SceneFrame.h"
#include "tools/contact_sheet/rig/SceneNames.h"
#include "tools/contact_sheet/rig/SceneProgram.h"
#include "tools/contact_sheet/rig/SceneRows.h"
#include "tools/contact_sheet/rig/SceneTextures.h"
#include "tools/contact_sheet/rig/SvgRasters.h"
#include "tools/contact_sheet/rig/UnitBindings.h"

#include "assets/ResourceIds.h"
#include "framework/app/Resources.h"
#include "framework/core/DataSource.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 320, kHeight = 180;
constexpr int kWarmUpFrames = 2;  // the first draws also build the driver's code for the shader
constexpr double kOutlierRatio = 4.0;

// Behind the header like the scenes, but with nothing to compute.
constexpr const char* kFloorScene = "void main() { gl_FragColor = vec4(gl_FragCoord.xy / iResolution.xy, 0.0, 1.0); }\n";

struct Scene {
    scenes::SceneRow row;
    scenes::UnitBindings units;
    fw::gl::GlslProgRef program;
    std::string problem;  // why it is not measured
    double best = std::numeric_limits<double>::infinity();  // lowest pass median, ms
    double fastest = std::numeric_limits<double>::infinity();  // fastest single frame, ms
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

double timedFrame(scenes::SceneFrame& frame, Scene& scene, const scenes::SceneTextures& textures, float time)
{
    const auto start = Clock::now();
    frame.draw(*scene.program, textures, scene.units, time);
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void measurePass(scenes::SceneFrame& frame, Scene& scene, const scenes::SceneTextures& textures, int frames)
{
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const float time = scene.row.span * (float(i) + 0.5f) / float(frames);
        times.push_back(timedFrame(frame, scene, textures, time));
    }
    scene.best = std::min(scene.best, median(times));
    scene.fastest = std::min(scene.fastest, *std::min_element(times.begin(), times.end()));
}

void warmUp(scenes::SceneFrame& frame, Scene& scene, const scenes::SceneTextures& textures)
{
    for (int i = 0; i < kWarmUpFrames; ++i)
        timedFrame(frame, scene, textures, 0.5f * scene.row.span);
}

Scene floorScene(scenes::SceneFrame& frame, const scenes::SceneTextures& textures)
{
    const auto text = [](int id) { return fw::loadString(fw::app::loadResource(id, "FRAG")); };
    Scene scene{{0, 0, 0.0f, scenes::kUnscheduledSpan}, scenes::bindingsAtRow(0),
                fw::gl::GlslProg::create(text(kVertexShaderFrag), text(kUniformHeaderFrag) + kFloorScene), {}};
    warmUp(frame, scene, textures);
    return scene;
}

std::vector<Scene> prepare(scenes::SceneFrame& frame, const scenes::SceneTextures& textures)
{
    std::vector<Scene> list;
    for (const int id : scenes::kSceneIds) {
        Scene scene{scenes::sceneRow(id), {}, nullptr, {}};
        scene.units = scenes::bindingsAtRow(scene.row.row);
        try {
            scene.program = scenes::buildSceneProgram(id);
            if (const auto failure = scenes::linkFailure(*scene.program)) {
                scene.problem = "does not link: " + *failure;
                scene.program.reset();
            }
        } catch (const std::exception& error) {
            scene.problem = error.what();
        }
        if (scene.program)
            warmUp(frame, scene, textures);
        list.push_back(std::move(scene));
    }
    return list;
}

// Returns how many could not be measured.
std::size_t report(std::vector<Scene> list, const Scene& floor, int frames, int passes)
{
    std::vector<Scene> measured, failed;
    for (Scene& scene : list)
        (scene.program ? measured : failed).push_back(std::move(scene));
    std::sort(measured.begin(), measured.end(), [](const Scene& a, const Scene& b) { return a.best > b.best; });
    std::vector<double> costs;
    for (const Scene& scene : measured)
        costs.push_back(scene.best);
    const double middle = costs.empty() ? 0.0 : median(costs);

    std::printf("%d x %d, %d frames per pass over the row's span, %d passes; lowest pass median\n\n", kWidth,
                kHeight, frames, passes);
    std::printf("rank  FRAG  name                  row   ms/frame   fastest   x median   less floor\n");
    int rank = 0;
    for (const Scene& scene : measured) {
        const double ratio = middle > 0 ? scene.best / middle : 0.0;
        const double netRatio = middle > floor.best ? (scene.best - floor.best) / (middle - floor.best) : 0.0;
        std::printf("%4d  %4d  %-20s  %3s  %9.2f  %8.2f  %8.2f  %11.2f%s\n", ++rank, scene.row.fragId,
                    scenes::sceneName(scene.row.fragId).c_str(),
                    scene.row.row ? std::to_string(scene.row.row).c_str() : "-", scene.best, scene.fastest, ratio,
                    netRatio, ratio > kOutlierRatio ? "  ABOVE 4x THE MEDIAN" : "");
    }
    std::printf("\nmedian of %zu shaders: %.2f ms per frame\n", measured.size(), middle);
    std::printf("floor, a one-line shader measured alike: %.2f ms per frame\n", floor.best);
    for (const Scene& scene : failed)
        std::printf("FRAG %d not measured: %s\n", scene.row.fragId, scene.problem.c_str());
    return failed.size();
}

int positiveArgument(int argc, char** argv, int index, int fallback)
{
    if (argc <= index)
        return fallback;
    const int value = std::atoi(argv[index]);
    return value > 0 ? value : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    const int frames = positiveArgument(argc, argv, 1, 31);
    const int passes = positiveArgument(argc, argv, 2, 5);
    try {
        const scenes::HiddenGlContext context;
        std::printf("OpenGL renderer: %s\n", scenes::HiddenGlContext::renderer());
        scenes::SceneTextures textures;
        for (const int svg : scenes::kSvgDocuments)
            textures.setSvgRaster(svg, scenes::fullSvgRaster(svg));
        scenes::SceneFrame frame(kWidth, kHeight);

        Scene floor = floorScene(frame, textures);
        std::vector<Scene> list = prepare(frame, textures);
        for (int pass = 0; pass < passes; ++pass) {
            measurePass(frame, floor, textures, frames);
            for (Scene& scene : list)
                if (scene.program)
                    measurePass(frame, scene, textures, frames);
        }
        return report(std::move(list), floor, frames, passes) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "shader bench: %s\n", error.what());
        return 1;
    }
}
