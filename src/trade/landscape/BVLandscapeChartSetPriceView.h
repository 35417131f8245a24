#pragma once

#include "trade/kline/BVChartSetPriceView.h"

// The price side choice of the landscape menu: the chart settings sheet's choice in the menu's row,
// whose titles shrink to fit the plates.
class BVLandscapeChartSetPriceView : public BVChartSetPriceView {
public:
    explicit BVLandscapeChartSetPriceView(QWidget* parent = nullptr);
};
