#pragma once
// Shared by the reveal tests: documents from text, a reveal step as the per-frame update makes it,
// the texture's pixels read back from GL, and the reveal's threads started and ended around a
// suite. The same tests are built twice: with the pictures uploaded on the main thread, and with
// them loaded into textures ahead, in the reveal's own context (REVEAL_UPLOADS_AHEAD).

#include "effects/SvgReveal.h"
#include "framework/svg/Doc.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include <SDL.h>

#include <stdexcept>

#ifndef REVEAL_UPLOADS_AHEAD
#define REVEAL_UPLOADS_AHEAD 0
#endif

namespace reveal {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr bool kUploadsAhead = REVEAL_UPLOADS_AHEAD;

// With the test's context current on this thread, as setup starts them in the program.
inline void startThreads(SDL_Window* window)
{
    endSvgReveal();
    if (kUploadsAhead && !startSvgRevealUploads(window))
        throw std::runtime_error("the reveal's upload context cannot be made");
}

// Before the test's context goes, as shutdown ends them.
inline void endThreads() { endSvgReveal(); }

inline fw::svg::DocRef parse(std::string_view text)
{
    return fw::svg::Doc::create(fw::DataSource::fromBuffer(std::vector<std::uint8_t>(text.begin(), text.end())));
}

// One step: a fresh visitor on the current count, as the per-frame update makes it.
inline void step(const fw::svg::DocRef& doc)
{
    renderSvgTexture(doc, SlowFillVisitor{0, gSvgRevealCount, &gSvgRevealCount, 1.0f, 0});
}

// The texture's texels as blue, green, red, alpha bytes, top row first.
inline std::vector<std::uint8_t> readTexture(const fw::gl::Texture& texture)
{
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(texture.getWidth()) * texture.getHeight() * 4);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, texture.getId());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return texels;
}

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline Rgb texel(const std::vector<std::uint8_t>& bgra, int x, int y)
{
    const std::uint8_t* p = bgra.data() + (static_cast<std::size_t>(y) * kWidth + x) * 4;
    return {p[2], p[1], p[0]};
}

} // namespace reveal
