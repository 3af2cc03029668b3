#pragma once
// The presentation properties of a node. A node's own style holds what its attributes and
// inline style set; resolving it against its parent's style fills in the inherited properties
// it leaves unset. Getters give the SVG initial value for a property that nothing set.

#include "framework/svg/Paint.h"

#include <optional>

namespace fw::svg {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };
enum class FillRule { NonZero, EvenOdd };

class Style {
public:
    const Paint& getFill() const;  // initially black
    const Paint& getStroke() const;  // initially none
    float getFillOpacity() const { return mFillOpacity.value_or(1.0f); }
    float getStrokeOpacity() const { return mStrokeOpacity.value_or(1.0f); }
    float getStrokeWidth() const { return mStrokeWidth.value_or(1.0f); }
    float getMiterLimit() const { return mMiterLimit.value_or(4.0f); }
    LineCap getLineCap() const { return mLineCap.value_or(LineCap::Butt); }
    LineJoin getLineJoin() const { return mLineJoin.value_or(LineJoin::Miter); }
    FillRule getFillRule() const { return mFillRule.value_or(FillRule::NonZero); }
    bool isVisible() const { return mVisible.value_or(true); }
    // Not inherited: they apply to the node as a whole.
    float getOpacity() const { return mOpacity.value_or(1.0f); }
    bool isDisplayNone() const { return mDisplayNone.value_or(false); }

    void setFill(const Paint& paint) { mFill = paint; }
    void setStroke(const Paint& paint) { mStroke = paint; }
    void setFillOpacity(float v) { mFillOpacity = v; }
    void setStrokeOpacity(float v) { mStrokeOpacity = v; }
    void setStrokeWidth(float v) { mStrokeWidth = v; }
    void setMiterLimit(float v) { mMiterLimit = v; }
    void setLineCap(LineCap v) { mLineCap = v; }
    void setLineJoin(LineJoin v) { mLineJoin = v; }
    void setFillRule(FillRule v) { mFillRule = v; }
    void setVisible(bool v) { mVisible = v; }
    void setOpacity(float v) { mOpacity = v; }
    void setDisplayNone(bool v) { mDisplayNone = v; }

    bool isFillSet() const { return mFill.has_value(); }
    bool isStrokeSet() const { return mStroke.has_value(); }

    // Copies every property that `later` sets over this one (a later declaration wins).
    void override(const Style& later);
    // This style with its unset inherited properties taken from the parent's.
    Style resolvedAgainst(const Style& parent) const;
    // False when the renderer leaves the node and all beneath it out.
    bool isRendered() const { return !isDisplayNone() && getOpacity() > 0; }

    friend bool operator==(const Style&, const Style&) = default;

private:
    std::optional<Paint> mFill, mStroke;
    std::optional<float> mFillOpacity, mStrokeOpacity, mStrokeWidth, mMiterLimit, mOpacity;
    std::optional<LineCap> mLineCap;
    std::optional<LineJoin> mLineJoin;
    std::optional<FillRule> mFillRule;
    std::optional<bool> mVisible, mDisplayNone;
};

} // namespace fw::svg
