/*
 * Carries out the svg::Renderer callbacks on one cairo context. Transforms become
 * save/transform/restore pairs, and layers become cairo groups painted back at an opacity. Each
 * path is appended once, filled, then stroked. Only solid colour paint is drawn, and any other
 * kind of paint counts as none.
 */
#include "framework/cairo/SvgRendererCairo.h"

#include "framework/svg/Path.h"

namespace fw::cairo {

using svg::SegmentKind;

namespace {

void setSource(cairo_t* cr, const ColorA8u& c, double alpha)
{
    // The colour's own alpha and the given opacity multiply: alpha 128 at opacity 0.5 gives about
    // 0.25.
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * alpha);
}

void appendPath(cairo_t* cr, const svg::PathData& data)
{
    for (const svg::PathSegment& s : data.segments()) {
        switch (s.kind) {
        case SegmentKind::MoveTo: cairo_move_to(cr, s.to.x, s.to.y); break;
        case SegmentKind::LineTo: cairo_line_to(cr, s.to.x, s.to.y); break;
        case SegmentKind::CubicTo: cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y); break;
        case SegmentKind::Close: cairo_close_path(cr); break;
        }
    }
}

cairo_line_cap_t capOf(svg::LineCap cap)
{
    switch (cap) {
    case svg::LineCap::Round: return CAIRO_LINE_CAP_ROUND;
    case svg::LineCap::Square: return CAIRO_LINE_CAP_SQUARE;
    case svg::LineCap::Butt: break;
    }
    // Butt, and any value not matched above, ends here.
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t joinOf(svg::LineJoin join)
{
    switch (join) {
    case svg::LineJoin::Round: return CAIRO_LINE_JOIN_ROUND;
    case svg::LineJoin::Bevel: return CAIRO_LINE_JOIN_BEVEL;
    case svg::LineJoin::Miter: break;
    }
    // Miter, and any value not matched above, ends here.
    return CAIRO_LINE_JOIN_MITER;
}

bool paints(const svg::Paint& paint, float opacity) { return paint.isColor() && paint.getColor().a > 0 && opacity > 0; }

} // namespace

void SvgRendererCairo::pushTransform(const svg::Matrix& m)
{
    // Saved before the transform so that the restore in popTransform undoes it; pushes and pops
    // must pair.
    cairo_save(mCr);
    // Fields are passed in order into cairo's xx, yx, xy, yy, x0, y0.
    const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_transform(mCr, &cm);
}

void SvgRendererCairo::popTransform() { cairo_restore(mCr); }

void SvgRendererCairo::pushLayer() { cairo_push_group(mCr); }

void SvgRendererCairo::popLayer(float opacity)
{
    // The group made by pushLayer becomes the source and is painted once, so overlapping children
    // share one opacity.
    cairo_pop_group_to_source(mCr);
    cairo_paint_with_alpha(mCr, opacity);
}

void SvgRendererCairo::drawPath(const svg::Path& path, const svg::Style& style)
{
    const bool filled = paints(style.getFill(), style.getFillOpacity());
    const bool stroked = paints(style.getStroke(), style.getStrokeOpacity()) && style.getStrokeWidth() > 0;
    // Returns before any group is pushed when nothing would be visible or the path has no
    // segments.
    if ((!filled && !stroked) || path.getPathData().empty())
        return;
    const double opacity = style.getOpacity();
    // Fill and stroke overlap; with both, the element's opacity must apply to them together.
    const bool layered = opacity < 1 && filled && stroked;
    if (layered)
        cairo_push_group(mCr);
    // Inside a group, fill and stroke draw at full strength and the group is faded once. Without a
    // group, the opacity goes into each paint directly. Example: opacity 0.5 with both fill and
    // stroke paints one group at 0.5, so the fill does not show through the stroke.
    const double paintOpacity = layered ? 1.0 : opacity;
    // Drops any leftover path so that only this element's segments are drawn.
    cairo_new_path(mCr);
    appendPath(mCr, path.getPathData());
    if (filled)
        fill(style, paintOpacity);
    if (stroked)
        stroke(style, paintOpacity);
    // The preserve calls keep the path after drawing, so it is dropped here before the next
    // element.
    cairo_new_path(mCr);
    if (layered) {
        cairo_pop_group_to_source(mCr);
        cairo_paint_with_alpha(mCr, opacity);
    }
}

void SvgRendererCairo::fill(const svg::Style& style, double opacity)
{
    setSource(mCr, style.getFill().getColor(), style.getFillOpacity() * opacity);
    cairo_set_fill_rule(mCr, style.getFillRule() == svg::FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                          : CAIRO_FILL_RULE_WINDING);
    // Preserve keeps the path for the stroke that may follow.
    cairo_fill_preserve(mCr);
}

void SvgRendererCairo::stroke(const svg::Style& style, double opacity)
{
    setSource(mCr, style.getStroke().getColor(), style.getStrokeOpacity() * opacity);
    cairo_set_line_width(mCr, style.getStrokeWidth());
    cairo_set_line_cap(mCr, capOf(style.getLineCap()));
    cairo_set_line_join(mCr, joinOf(style.getLineJoin()));
    cairo_set_miter_limit(mCr, style.getMiterLimit());
    cairo_stroke_preserve(mCr);
}

} // namespace fw::cairo
