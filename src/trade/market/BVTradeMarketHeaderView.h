#pragma once

#include "kit/View.h"

// The market page's header row: the search field (opens the instrument search) and the
// list-style button (opens the style sheet).
class BVTradeMarketHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeMarketHeaderView(QWidget* parent = nullptr);
};
