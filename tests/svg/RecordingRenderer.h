/*
 * Writes down every call the renderer makes to these five overrides as one line of text in `log`,
 * in call order, so a test can compare a whole walk with an expected list. Transforms print their
 * six matrix numbers, layers print as "layer" and "composite" with the opacity, and paths print
 * their id with fill and stroke as #rrggbb or none.
 */
#pragma once
// A renderer backend that writes down what it is asked to draw, for tests of the walk.

#include "framework/svg/Path.h"
#include "framework/svg/Renderer.h"

#include <cstdio>
#include <string>
#include <vector>

namespace svgtest {

class RecordingRenderer : public fw::svg::Renderer {
public:
    // Public so a test can read it once render() has returned; nothing here ever clears it.
    std::vector<std::string> log;

protected:
    void pushTransform(const fw::svg::Matrix& m) override
    {
        char buf[96];
        std::snprintf(buf, sizeof buf, "push %g %g %g %g %g %g", m.a, m.b, m.c, m.d, m.e, m.f);
        log.emplace_back(buf);
    }
    void popTransform() override { log.emplace_back("pop"); }
    void pushLayer() override { log.emplace_back("layer"); }
    void popLayer(float opacity) override
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "composite %g", opacity);
        log.emplace_back(buf);
    }
    void drawPath(const fw::svg::Path& path, const fw::svg::Style& style) override
    {
        log.push_back("path " + std::string(path.getId()) + " fill=" + paint(style.getFill()) +
                      " stroke=" + paint(style.getStroke()));
    }

private:
    static std::string paint(const fw::svg::Paint& p)
    {
        if (p.isNone())
            return "none";
        char buf[16];
        // Alpha is left out, so two paints that differ only in alpha give the same line.
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", p.getColor().r, p.getColor().g, p.getColor().b);
        return buf;
    }
};

} // namespace svgtest
