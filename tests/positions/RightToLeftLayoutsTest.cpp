// Hand-laid views of the positions screens take their mirrored places in a right-to-left language.
#include "positions/instrument/BVTradePositionBottomView.h"
#include "positions/share/BVOrderShareViewController.h"
#include "shared/panels/BVTradeBalanceSelectButtonView.h"
#include "support/MirroredLayout.h"

#include <gtest/gtest.h>

// Each row gives a label for failures, a factory and the size to lay the view out at. Passing
// factories instead of finished views leaves it to the helper when, and how often, a view is
// built.
TEST(PositionsRightToLeftLayouts, HandLaidViewsMirrorTheirChildren) {
    bvtest::expectMirroredInRightToLeft({
        {"instrument positions title", [] { return bvtest::laidOut(new BVTradePositionTitleView); }, {375, 44}},
        {"order share buttons", [] { return bvtest::laidOut(new BVOrderShareBottomView); }, {375, 260}},
        {"withdraw and deposit buttons", [] { return bvtest::laidOut(new BVTradeBalanceSelectButtonView); }, {375, 40}},
    });
}
