// Hand-laid views of the trade screens take their mirrored places in a right-to-left language.
#include "support/MirroredLayout.h"
#include "trade/bottombar/BVDetailOneClickCashView.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "trade/bottombar/BVDetailOneClickLevelButton.h"
#include "trade/bottombar/BVDetailOneClickOpenView.h"
#include "trade/bottombar/UnitTextField.h"
#include "trade/market/BVMarketCountryView.h"
#include "trade/watchlist/BVTradeAddHistoryView.h"

#include <gtest/gtest.h>

TEST(TradeRightToLeftLayouts, HandLaidViewsMirrorTheirChildren) {
    bvtest::expectMirroredInRightToLeft({
        {"one-click row", [] { return bvtest::laidOut(new BVDetailOneClickOpenView); }, {375, 96}},
        {"one-click lots editor", [] { return bvtest::laidOut(new BVDetailOneClickEditView); }, {160, 30}},
        {"one-click cash line", [] { return bvtest::laidOut(new BVDetailOneClickCashView); }, {375, 20}},
        {"one-click level button", [] { return bvtest::laidOut(new BVDetailOneClickLevelButton); }, {80, 30}},
        {"search history", [] { return bvtest::laidOut(new BVTradeAddHistoryView); }, {375, 160}},
        {"market regions", [] { return bvtest::laidOut(new BVMarketCountryView); }, {375, 42}},
    });
}
