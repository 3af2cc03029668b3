#pragma once
// A load request and, once built, its result: travels to the loader and back through the queues.

#include "framework/gl/GlslProg.h"

#include <cstdint>
#include <filesystem>

struct ShaderJob {
    std::int32_t fragId = 0;     // FRAG resource of the scene shader
    // A dropped file's path, as the platform gave it (on Linux its bytes, which need not be valid
    // in any encoding); empty in the schedule's requests.
    std::filesystem::path path;
    fw::gl::GlslProgRef program; // empty in a request; copies share it

    ShaderJob() = default;
    explicit ShaderJob(std::int32_t id) : fragId(id) {}
};
