// The loader: a second OpenGL context that shares objects with the main one, and a thread that
// builds each requested program behind the uniform header and hands it back in request order.
#include "app/ZuzudiZezOri.h"
#include "assets/BoundedQueue.h"
#include "assets/ResourceIds.h"
#include "framework/app/Resources.h"
#include "framework/core/DataSource.h"
#include "framework/core/Exception.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <system_error>

namespace {

constexpr auto kIdlePoll = std::chrono::milliseconds(10);

std::string fragText(std::int32_t id)
{
    return fw::loadString(fw::app::loadResource(id, "FRAG"));
}

// A dropped file's text; refused when unreadable, too large, or not text.
std::string droppedShaderText(const std::filesystem::path& file)
{
    // loadFile opens without waiting and reads only a regular file, so a pipe or a device never
    // blocks the loader, whenever it takes the path's place.
    const auto source = fw::loadFile(file, kDroppedFileMaxBytes);
    const auto bytes = source->bytes();
    if (std::find(bytes.begin(), bytes.end(), std::uint8_t{0}) != bytes.end())
        throw fw::Exception("Not a shader text: " + file.string());
    return fw::loadString(source);
}

} // namespace

bool ZuzudiZezOri::createLoaderThreadAndContext()
{
    const platform::DeviceContext dc = platform::getDC(getWindow() ? getWindow()->getNative() : nullptr);
    const platform::RenderContext context = platform::createSharedContext(dc);
    if (!context)
        return false;  // the program quits after this; nothing is left behind
    const bool stopBefore = mLoaderStop.exchange(false);
    try {
        mLoaderThread = std::make_shared<std::thread>(&ZuzudiZezOri::loaderThreadMain, this, dc, context);
    } catch (const std::system_error&) {
        // The system could not start another thread: fail as the context steps do.
        mLoaderStop = stopBefore;
        platform::deleteContext(context);
        return false;
    }
    return true;
}

void ZuzudiZezOri::loaderThreadMain(platform::DeviceContext dc, platform::RenderContext context)
{
    if (!platform::makeCurrent(dc, context)) {
        platform::deleteContext(context);
        return;
    }
    while (!mLoaderStop) {
        if (!mRequestQueue->hasUnread()) {
            std::this_thread::sleep_for(kIdlePoll);
            continue;
        }
        ShaderJob job;
        if (!mRequestQueue->pop(job))
            continue;
        try {
            const std::string vertexText = fragText(kVertexShaderFrag);
            const std::string sceneText =
                job.fragId == kDroppedFileFrag ? droppedShaderText(job.path) : fragText(job.fragId);
            const std::string headerText = fragText(kUniformHeaderFrag);
            const std::string fragmentText = headerText + sceneText;
            job.program = fw::gl::GlslProg::create(vertexText, fragmentText);
            // Objects made in one context are complete for another only once the making context
            // has finished its commands.
            glFinish();
            mResultQueue->push(job);
        } catch (const std::exception& error) {
            console() << "Failed to compile the shader: " << error.what() << "\n" << std::flush;
        }
    }
    platform::makeCurrent(dc, nullptr);
    platform::deleteContext(context);
}
