/*
 * Resolves styles. Getters fall back to shared defaults for unset paints. override() merges
 * whatever another style sets. resolvedAgainst() builds a node's effective style from its
 * parent's.
 */
#include "framework/svg/Style.h"

namespace fw::svg {

namespace {
const Paint kBlack{ColorA8u{0, 0, 0, 255}};
const Paint kNone{};

template <typename T>
void take(std::optional<T>& into, const std::optional<T>& from)
{
    // An unset property in `from` leaves `into` as it was, so override never clears anything.
    if (from)
        into = from;
}
} // namespace

// Returns a reference to a static default when unset, so the reference stays valid whatever
// happens to this style.
const Paint& Style::getFill() const { return mFill ? *mFill : kBlack; }

const Paint& Style::getStroke() const { return mStroke ? *mStroke : kNone; }

void Style::override(const Style& later)
{
    take(mFill, later.mFill);
    take(mStroke, later.mStroke);
    take(mFillOpacity, later.mFillOpacity);
    take(mStrokeOpacity, later.mStrokeOpacity);
    take(mStrokeWidth, later.mStrokeWidth);
    take(mMiterLimit, later.mMiterLimit);
    take(mOpacity, later.mOpacity);
    take(mLineCap, later.mLineCap);
    take(mLineJoin, later.mLineJoin);
    take(mFillRule, later.mFillRule);
    take(mVisible, later.mVisible);
    take(mDisplayNone, later.mDisplayNone);
}

Style Style::resolvedAgainst(const Style& parent) const
{
    // Inherited properties only: opacity and display belong to the node itself.
    Style resolved = parent;
    // Cleared before the node's own properties are laid over, so a parent's opacity or display
    // none is not copied onto its children. Without this, opacity would be applied again at every
    // level.
    resolved.mOpacity.reset();
    resolved.mDisplayNone.reset();
    resolved.override(*this);
    return resolved;
}

} // namespace fw::svg
