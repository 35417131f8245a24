// Hand-laid views of the trade screens take their mirrored places in a right-to-left language.
#include "support/MirroredLayout.h"
#include "trade/bottombar/BVDetailOneClickViews.h"
#include "trade/market/BVMarketCountryView.h"
#include "trade/watchlist/BVTradeAddHistoryView.h"

#include <gtest/gtest.h>

namespace {

template <class T>
bvtest::LaidOutView laidOut(T* view) {
    return {std::unique_ptr<kit::View>(view), view};
}

} // namespace

TEST(TradeRightToLeftLayouts, HandLaidViewsMirrorTheirChildren) {
    bvtest::expectMirroredInRightToLeft({
        {"one-click row", [] { return laidOut(new BVDetailOneClickOpenView); }, {375, 96}},
        {"one-click lots editor", [] { return laidOut(new BVDetailOneClickEditView); }, {160, 30}},
        {"one-click cash line", [] { return laidOut(new BVDetailOneClickCashView); }, {375, 20}},
        {"one-click level button", [] { return laidOut(new BVDetailOneClickLevelButton); }, {80, 30}},
        {"search history", [] { return laidOut(new BVTradeAddHistoryView); }, {375, 160}},
        {"market regions", [] { return laidOut(new BVMarketCountryView); }, {375, 42}},
    });
}
