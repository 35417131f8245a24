/*
 * Turns the heights a presentable asks for into Y positions within one container. compute stores
 * the container size and insets first, because yPos reads them from the same object, and then
 * places the long form, which limits how high the other two may sit.
 */
#include "base/sheet/BVPanModalLayoutInfo.h"

#include "base/sheet/BVPanModalPresentable.h"

#include <algorithm>

double BVPanModalLayoutInfo::yPos(const BVPanModalFormHeight& f, double topMargin, double fittingHeight) const {
    using K = BVPanModalFormHeight::Kind;
    const double H = containerHeight;
    double y = 0;
    switch (f.kind) {
    case K::belowTop: y = std::max(f.value, topMargin); break;
    // With a container of 800 and a bottom inset of 34, a content height of 300 gives 466;
    // ignoring the safe area it gives 500.
    case K::content: y = H - (f.value + bottomLayoutOffset); break;
    case K::contentIgnoringSafeArea: y = H - f.value; break;
    case K::full: y = topMargin; break;
    case K::fitting: y = H - (fittingHeight + bottomLayoutOffset); break;
    }
    // The container height is applied last, so it wins over a larger top margin.
    return std::min(H, std::max(y, topMargin));
}

double BVPanModalLayoutInfo::yPos(BVPanModalState s) const {
    switch (s) {
    case BVPanModalState::shortForm: return shortFormYPos;
    case BVPanModalState::mediumForm: return mediumFormYPos;
    case BVPanModalState::longForm: return longFormYPos;
    }
    return longFormYPos;
}

BVPanModalLayoutInfo BVPanModalLayoutInfo::compute(const BVPanModalPresentable& p, QSizeF container,
                                                   const kit::Insets& safeArea, double fittingHeight, bool voiceOver) {
    BVPanModalLayoutInfo i;
    i.containerWidth = container.width();
    i.containerHeight = container.height();
    i.topLayoutOffset = safeArea.top;
    i.bottomLayoutOffset = safeArea.bottom;
    const auto preferred = p.preferredContentWidth();
    // A width that is zero, negative or no narrower than the container is ignored. 600 in a
    // container of 1000 leaves 200 on the left.
    if (preferred && *preferred > 0 && *preferred < i.containerWidth) {
        i.contentWidth = *preferred;
        i.contentXPos = (i.containerWidth - *preferred) * 0.5;
    } else {
        i.contentWidth = i.containerWidth;
        i.contentXPos = 0;
    }
    const double top = p.topMargin();
    i.longFormYPos = i.yPos(p.longForm(), top, fittingHeight);
    if (voiceOver) {
        i.shortFormYPos = i.mediumFormYPos = i.longFormYPos;
    } else {
        // A form can never sit above the long form.
        i.shortFormYPos = std::max(i.longFormYPos, i.yPos(p.shortForm(), top, fittingHeight));
        i.mediumFormYPos = std::max(i.longFormYPos, i.yPos(p.mediumForm(), top, fittingHeight));
    }
    // Without anchoring at the long form, the sheet may rise to the top margin.
    i.anchoredYPos = p.anchorsAtLongForm() ? i.longFormYPos : top;
    return i;
}
