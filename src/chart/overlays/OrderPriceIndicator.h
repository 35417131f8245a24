#pragma once

#include "chart/render/ChartRenderer.h"
#include "chart/render/ShapeLayer.h"
#include "chart/view/IndicatorLabel.h"

#include "chart/render/OwnedWidgets.h"


// A fixed price of the user's own (a position's open price, a pending order's price): a dashed
// line across the pane, the price in a tag at the right edge and a title tag at the left edge,
// in the up colour while the newest close is below the price and the down colour otherwise.
template <class TitleTag>
class OrderPriceIndicator : public ChartRenderer {
public:
    OrderPriceIndicator(double height, double minWidth, double maxWidth, double openPrice);
    ~OrderPriceIndicator() override;

    void setup(ChartView& view) override;
    void updateZPosition(double z) override;
    void render(const RendererContext& context) override;
    void tearDown(ChartView& view) override;

    TitleTag* const titleLabel;
    IndicatorOpenLabel* const label;
    ShapeLayer layer;
    double height;
    double minWidth;
    double maxWidth;
    const double openPrice;

private:
    OwnedWidgets m_owned;
};

using BVOpenPriceIndicator = OrderPriceIndicator<IndicatorTitleLabel>;
using BVEntrustPriceIndicator = OrderPriceIndicator<IndicatorEntrustTitleLabel>;

extern template class OrderPriceIndicator<IndicatorTitleLabel>;
extern template class OrderPriceIndicator<IndicatorEntrustTitleLabel>;
