#pragma once

#include "foundation/keys/BVUserDefaultsKeyTable.h"

// The settings keys of the trade screens.
// Each row is a key's name and the text it is stored under.
#define BV_TRADE_USER_DEFAULTS_KEYS(KEY) \
    KEY(tradeDisplayTypeKey, "TradeDisplayTypeKey") \
    KEY(kLineSliderHeight, "KLineSliderHeight") \
    KEY(searchHistory, "BVSearchHistory") \
    KEY(detailIndicatorPeriod, "DetailIndicatorPeriod") \
    KEY(detailIndicatorIndex, "DetailIndicatorIndex") \
    KEY(detailIndicatorShowIndex, "DetailIndicatorShowIndex") \
    KEY(orderTips, "BVOrderTips") \
    KEY(kLineIntroViewShow, "BVKLineIntroViewShow")

namespace BVUserDefaultsKey {
BV_TRADE_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY)
} // namespace BVUserDefaultsKey
