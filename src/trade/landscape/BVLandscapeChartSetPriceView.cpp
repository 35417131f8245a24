#include "trade/landscape/BVLandscapeChartSetPriceView.h"

#include "kit/text/Label.h"
#include "kit/control/Button.h"

namespace {

// Unscaled: the buy and sell titles' insets from the plate's sides, and how far they may shrink.
constexpr double kBuyTitleInset = 6;
constexpr double kSellTitleInset = 4;
constexpr double kPriceTitleMinimumScale = 0.5;

} // namespace

BVLandscapeChartSetPriceView::BVLandscapeChartSetPriceView(QWidget* parent) : BVChartSetPriceView(parent) {
    // The titles keep their insets from the plate's sides and shrink to fit, down to half their size.
    buyButton()->setContentEdgeInsets({0, kBuyTitleInset, 0, kBuyTitleInset});
    sellButton()->setContentEdgeInsets({0, kSellTitleInset, 0, kSellTitleInset});
    for (kit::Button* b : {buyButton(), sellButton()}) {
        b->titleLabel()->setAdjustsFontSizeToFitWidth(true);
        b->titleLabel()->setMinimumScaleFactor(kPriceTitleMinimumScale);
    }
}
