/*
 * Works only on the numbers passed in and keeps no state between calls. Y grows downwards, so
 * negative velocities and translations point up.
 */
#include "base/sheet/BVPanModalMotion.h"

#include "base/sheet/BVPanModalShadow.h"

#include <cmath>
#include <vector>

namespace BVPanModalMotion {

Release release(BVPanModalState s, double y, double v, const BVPanModalLayoutInfo& info, double threshold,
                bool allowsDragToDismiss) {
    using S = BVPanModalState;
    // With a threshold of 300, -301 at the short form goes to the medium form, while exactly 300
    // falls through to the nearest position.
    if (std::abs(v) > threshold) {
        const bool up = v < 0;
        switch (s) {
        case S::shortForm:
            if (up) return {S::mediumForm};
            return allowsDragToDismiss ? Release{} : Release{S::shortForm};
        case S::mediumForm: return {up ? S::longForm : S::shortForm};
        case S::longForm: return {up ? S::longForm : S::mediumForm};
        }
    }
    struct Candidate { double y; std::optional<S> state; };
    // Listed from the lowest form up, since the strict comparison below keeps the earlier entry on
    // a tie. With the short form at 500 and a container of 800, release at 650 returns to the
    // short form and 651 dismisses.
    std::vector<Candidate> candidates{{info.shortFormYPos, S::shortForm},
                                      {info.mediumFormYPos, S::mediumForm},
                                      {info.longFormYPos, S::longForm}};
    if (allowsDragToDismiss) candidates.push_back({info.containerHeight, std::nullopt});
    const Candidate* best = &candidates.front();
    for (const auto& c : candidates)
        if (std::abs(c.y - y) < std::abs(best->y - y)) best = &c;
    return {best->state};
}

Placement place(double y, const BVPanModalLayoutInfo& info, BVPanModalState state, bool allowsDragBelowShortForm) {
    Placement p;
    y = std::max(y, info.anchoredYPos);
    if (!allowsDragBelowShortForm && state == BVPanModalState::shortForm) y = std::min(y, info.shortFormYPos);
    p.y = y;
    // The second test keeps the divisor above zero. With a short form at 500 in a container of
    // 800, y 650 gives progress 0.5 and dim 0.5.
    if (info.shortFormYPos <= y && info.shortFormYPos < info.containerHeight) {
        const double progress = (y - info.shortFormYPos) / (info.containerHeight - info.shortFormYPos);
        p.dimFraction = 1 - progress;
        p.belowShortProgress = progress;
        p.indicatorPulledDown = progress > 0.01;
    }
    return p;
}

double keyboardTranslation(double inputBottom, double t, double spacing, double windowHeight, double keyboardHeight) {
    // The current lift is taken out first, so repeated calls do not add up: bottom 700, lift -50,
    // spacing 5, window 800 and keyboard 300 give -255.
    const double overlap = (inputBottom - t + spacing) - (windowHeight - keyboardHeight);
    return overlap > 0 ? -overlap : 0;
}

double dismissalExtraTravel(const BVPanModalShadow& shadow, bool showsIndicator) {
    double e = shadow.isVisible() ? shadow.radius + std::abs(shadow.offset.height()) : 0;
    if (showsIndicator) e += 13;
    return e;
}

double followDelta(double sheetY, double dy, const BVPanModalLayoutInfo& info) {
    return sheetY < info.longFormYPos ? dy / 2 : dy;
}

} // namespace BVPanModalMotion
