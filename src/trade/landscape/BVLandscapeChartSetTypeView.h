#pragma once

#include "trade/kline/BVChartSetTypeView.h"

// The candle style choice of the landscape menu: three 78-point plates with 30-point icons.
class BVLandscapeChartSetTypeView : public BVChartSetTypeView {
public:
    explicit BVLandscapeChartSetTypeView(QWidget* parent = nullptr);
};
