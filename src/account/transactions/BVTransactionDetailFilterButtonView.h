#pragma once

#include "base/recordfilter/BVRecordTimeOrderBar.h"

// The transaction records' bar of three drop-down buttons: the date range ("近三个月"), the orders
// ("订单") and the instrument ("品种"), each arrow after its title in the reading direction.
class BVTransactionDetailFilterButtonView : public BVRecordTimeOrderBar {
public:
    explicit BVTransactionDetailFilterButtonView(QWidget* parent = nullptr)
        : BVRecordTimeOrderBar({QStringLiteral("订单"), true, true, true}, parent) {}
};
