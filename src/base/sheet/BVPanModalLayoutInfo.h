#pragma once

#include "base/sheet/BVPanModalState.h"
#include "kit/Geometry.h"

#include <QSizeF>

class BVPanModalPresentable;
struct BVPanModalFormHeight;

// The sheet's resting positions and content placement for one container size.
struct BVPanModalLayoutInfo {
    double shortFormYPos = 0;
    double mediumFormYPos = 0;
    double longFormYPos = 0;
    double anchoredYPos = 0;
    double containerWidth = 0;
    double containerHeight = 0;
    double topLayoutOffset = 0;
    double bottomLayoutOffset = 0;
    double contentWidth = 0;
    double contentXPos = 0;

    // `fittingHeight` is the presented view's height fitted to the content width, for the
    // fitting form; `voiceOver` puts all three states at the long form.
    static BVPanModalLayoutInfo compute(const BVPanModalPresentable& p, QSizeF container, const kit::Insets& safeArea,
                                        double fittingHeight = 0, bool voiceOver = false);
    // The Y of a form's top edge, clamped to topMargin … containerHeight.
    double yPos(const BVPanModalFormHeight& form, double topMargin, double fittingHeight = 0) const;
    double yPos(BVPanModalState s) const;
};
