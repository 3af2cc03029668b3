#pragma once
// A load request and, once built, its result: travels to the loader and back through the queues.

#include "framework/gl/GlslProg.h"

#include <cstdint>
#include <string>

struct ShaderJob {
    std::int32_t fragId = 0;     // FRAG resource of the scene shader
    std::wstring path;           // a dropped file's path; empty in the schedule's requests
    fw::gl::GlslProgRef program; // empty in a request; copies share it

    ShaderJob() = default;
    explicit ShaderJob(std::int32_t id) : fragId(id) {}
};
