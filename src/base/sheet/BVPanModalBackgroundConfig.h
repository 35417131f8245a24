#pragma once

#include <QColor>

// The backdrop behind a sheet: dimmed to an alpha, or blurred.
struct BVPanModalBackgroundConfig {
    enum class Behavior { dimmed, systemBlur, customBlur };
    Behavior behavior = Behavior::dimmed;
    double alpha = 0.7;  // the fully dimmed alpha (dimmed), or the custom blur's amount
    int blurStyle = 0;   // systemBlur
    QColor dimColor = defaultDimColor();

    // Blur styles, darkest last.
    static constexpr int extraLightBlur = 0, lightBlur = 1, darkBlur = 2;

    // The palette's backdrop base, which a sheet dims towards unless it names another colour.
    static QColor defaultDimColor();
    static BVPanModalBackgroundConfig defaultConfig() { return {}; }
    static BVPanModalBackgroundConfig dimmed(double alpha, QColor color = defaultDimColor()) {
        return {Behavior::dimmed, alpha, 0, color};
    }
    static BVPanModalBackgroundConfig systemBlur(int style, QColor color = defaultDimColor()) {
        return {Behavior::systemBlur, 0.7, style, color};
    }
    // The alpha of the dim layer at a dim fraction (0 off, 1 max); blurs have none.
    double dimAlpha(double fraction) const {
        if (behavior != Behavior::dimmed) return 0;
        return alpha * (fraction <= 0 ? 0 : fraction > 1 ? 1 : fraction);
    }
    friend bool operator==(const BVPanModalBackgroundConfig&, const BVPanModalBackgroundConfig&) = default;
};
