#pragma once

#include "chart/host/BVIndicatorButton.h"

// The chart settings' row that opens the trade settings.
class BVTradeSetButton : public BVIndicatorButton {
    Q_OBJECT
public:
    explicit BVTradeSetButton(QWidget* parent = nullptr);
};
