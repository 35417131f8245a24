#pragma once

#include "trade/strategies/order/BVBaseRowView.h"

// The take-profit row of a strategy's order card.
class BVTakeProfitRowView : public BVBaseRowView {
    Q_OBJECT
public:
    explicit BVTakeProfitRowView(QWidget* parent = nullptr);
};
