#pragma once

// A half-open range of bar indices, lower..<upper.
struct BarRange {
    int lower = 0;
    int upper = 0;

    constexpr bool isEmpty() const { return upper <= lower; }
    constexpr int count() const { return upper > lower ? upper - lower : 0; }
    constexpr bool contains(int i) const { return i >= lower && i < upper; }
    friend constexpr bool operator==(BarRange, BarRange) = default;
};

// The lowest and highest value a pane must show.
struct ExtremePoint {
    double min = 0;
    double max = 0;
    friend constexpr bool operator==(ExtremePoint, ExtremePoint) = default;
};
