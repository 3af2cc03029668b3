#include "framework/cairo/Context.h"

#include "framework/core/Exception.h"

#include <string>

namespace fw::cairo {

Context::Context(SurfaceImage& surface) : mCr(cairo_create(surface.getCairoSurface()))
{
    if (cairo_status(mCr.get()) != CAIRO_STATUS_SUCCESS)
        throw Exception(std::string("Cannot make a cairo context: ") + cairo_status_to_string(cairo_status(mCr.get())));
}

} // namespace fw::cairo
