#pragma once

#include "positions/list/BVPSPositionTexts.h"

#include <memory>

// One row's texts order after order: a quote moves the current price and the profit, so the lots,
// leverage, number, date and open price are worked out again only when the order, the language or
// the locale changed.
class BVPSOrderTextCache {
public:
    BVPSOrderTextCache();
    ~BVPSOrderTextCache();
    const BVPSOrderTexts& texts(const BVPSPositionItemModel& order);

private:
    struct Fixed;
    std::unique_ptr<Fixed> m_fixed;
};
