#pragma once

#include "chart/host/BVIndicatorButton.h"

// The chart settings' row that opens the market settings.
class BVQuotesButton : public BVIndicatorButton {
    Q_OBJECT
public:
    explicit BVQuotesButton(QWidget* parent = nullptr);
};
