#pragma once
// A cairo drawing context on a SurfaceImage, with the identity transform.

#include "framework/cairo/SurfaceImage.h"

#include <cairo.h>

#include <memory>

namespace fw::cairo {

struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

class Context {
public:
    // The surface must outlive the context's drawing (cairo keeps its own reference).
    explicit Context(SurfaceImage& surface);

    cairo_t* get() const { return mCr.get(); }
    // Later drawing changes only the rows [top, bottom); coverage inside them is unchanged.
    void clipToRows(int top, int bottom);

private:
    std::unique_ptr<cairo_t, ContextDeleter> mCr;
};

} // namespace fw::cairo
