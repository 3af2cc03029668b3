#pragma once
// What a fill or a stroke paints with: a colour, or nothing (the default-constructed paint).

#include "framework/core/Color.h"

namespace fw::svg {

class Paint {
public:
    Paint() = default;  // paints nothing, as "none"
    explicit Paint(const ColorA8u& color) : mColor(color), mIsColor(true) {}

    bool isNone() const { return !mIsColor; }
    bool isColor() const { return mIsColor; }
    // Meaningful only for a colour paint.
    const ColorA8u& getColor() const { return mColor; }

    friend bool operator==(const Paint&, const Paint&) = default;

private:
    ColorA8u mColor{0, 0, 0, 0};
    bool mIsColor = false;
};

} // namespace fw::svg
