#pragma once

namespace kit {

// Distances in from each edge, in points.
struct Insets {
    double top = 0, left = 0, bottom = 0, right = 0;

    static constexpr Insets all(double v) { return {v, v, v, v}; }
    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }
    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

// Which corners a corner radius rounds.
enum Corner : unsigned {
    TopLeftCorner = 1,
    TopRightCorner = 2,
    BottomLeftCorner = 4,
    BottomRightCorner = 8,
    TopCorners = TopLeftCorner | TopRightCorner,
    BottomCorners = BottomLeftCorner | BottomRightCorner,
    AllCorners = 15,
};

enum class Axis { Horizontal, Vertical };

enum class LayoutDirection { Inherit, LeftToRight, RightToLeft };

} // namespace kit
