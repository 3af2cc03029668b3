/*
 * Makes a cairo context on a surface and raises if cairo reports an error; clipToRows limits
 * drawing to a band of whole rows.
 */
#include "framework/cairo/Context.h"

#include "framework/core/Exception.h"

#include <string>

namespace fw::cairo {

Context::Context(SurfaceImage& surface) : mCr(cairo_create(surface.getCairoSurface()))
{
    if (cairo_status(mCr.get()) != CAIRO_STATUS_SUCCESS)
        throw Exception(std::string("Cannot make a cairo context: ") + cairo_status_to_string(cairo_status(mCr.get())));
}

void Context::clipToRows(int top, int bottom)
{
    // The clip spans the target's full width; rows 3 to 6 give a rectangle starting at y 3 that is
    // 3 rows tall.
    cairo_rectangle(mCr.get(), 0, top, cairo_image_surface_get_width(cairo_get_target(mCr.get())), bottom - top);
    cairo_clip(mCr.get());
}

} // namespace fw::cairo
