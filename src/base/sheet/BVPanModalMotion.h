#pragma once

#include "base/sheet/BVPanModalLayoutInfo.h"

#include <optional>

struct BVPanModalShadow;

// The decisions the sheet makes as the finger moves and lets go, apart from any view.
namespace BVPanModalMotion {

// Where a released sheet goes: a resting state, or away.
struct Release {
    std::optional<BVPanModalState> state; // none: dismiss
    bool dismisses() const { return !state; }
};

// A release faster than the threshold (points per second, strictly) moves one state in its
// direction; a slower one goes to the nearest resting position, ties to the lower state.
Release release(BVPanModalState current, double y, double velocityY, const BVPanModalLayoutInfo& info,
                double threshold, bool allowsDragToDismiss);

// Where the sheet's top goes when asked to move to `y`, and how the backdrop and indicator follow.
struct Placement {
    double y = 0;
    double dimFraction = 1;                 // 1: fully dimmed
    std::optional<double> belowShortProgress; // set while at or below the short form
    bool indicatorPulledDown = false;
};
Placement place(double y, const BVPanModalLayoutInfo& info, BVPanModalState state, bool allowsDragBelowShortForm);

// The vertical lift that keeps a focused input `spacing` above the keyboard: inputBottom is the
// input's bottom edge in the window, currentTranslation the sheet's lift now (negative is up).
double keyboardTranslation(double inputBottom, double currentTranslation, double spacing, double windowHeight,
                           double keyboardHeight);

// How far below the container a dismissed sheet travels, so that its shadow and indicator go too.
double dismissalExtraTravel(const BVPanModalShadow& shadow, bool showsIndicator);

// Above the long form the sheet follows the finger at half speed.
double followDelta(double sheetY, double dy, const BVPanModalLayoutInfo& info);

} // namespace BVPanModalMotion
