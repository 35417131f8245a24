#pragma once

#include "trade/strategies/order/BVBaseRowView.h"

// The stop-loss row of a strategy's order card.
class BVStopLossRowView : public BVBaseRowView {
    Q_OBJECT
public:
    explicit BVStopLossRowView(QWidget* parent = nullptr);
};
