#pragma once
// Draws SVG documents with cairo: fill then stroke, user units onto the context's current
// transform (one to one onto pixels for a fresh Context).

#include "framework/cairo/Context.h"
#include "framework/svg/Renderer.h"

namespace fw::cairo {

class SvgRendererCairo : public svg::Renderer {
public:
    explicit SvgRendererCairo(Context& context) : mCr(context.get()) {}

protected:
    void pushTransform(const svg::Matrix& m) override;
    void popTransform() override;
    void pushLayer() override;
    void popLayer(float opacity) override;
    void drawPath(const svg::Path& path, const svg::Style& style) override;

private:
    void fill(const svg::Style& style, double opacity);
    void stroke(const svg::Style& style, double opacity);
    cairo_t* mCr;
};

} // namespace fw::cairo
