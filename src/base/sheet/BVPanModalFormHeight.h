#pragma once

// How a sheet states one of its resting heights. Every Y is measured down from the top of the
// container, so a larger Y is a shorter sheet.
struct BVPanModalFormHeight {
    enum class Kind { belowTop, content, contentIgnoringSafeArea, full, fitting };
    Kind kind = Kind::full;
    double value = 0;

    static BVPanModalFormHeight belowTop(double v) { return {Kind::belowTop, v}; }
    static BVPanModalFormHeight content(double v) { return {Kind::content, v}; }
    static BVPanModalFormHeight contentIgnoringSafeArea(double v) { return {Kind::contentIgnoringSafeArea, v}; }
    static BVPanModalFormHeight full() { return {Kind::full, 0}; }
    static BVPanModalFormHeight fitting() { return {Kind::fitting, 0}; }
    friend bool operator==(const BVPanModalFormHeight&, const BVPanModalFormHeight&) = default;
};
