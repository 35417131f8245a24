#pragma once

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

// The keys, of the type `foundation/keys/BVUserDefaultsKey.h` defines, are defined in the table's .cpp.
namespace BVUserDefaultsKey {
class Key;
#define BV_TRADE_USER_DEFAULTS_KEY(name, raw) extern const Key name;
BV_TRADE_USER_DEFAULTS_KEYS(BV_TRADE_USER_DEFAULTS_KEY)
#undef BV_TRADE_USER_DEFAULTS_KEY
} // namespace BVUserDefaultsKey
