#pragma once

// The settings keys that several layers read and write (the session, the rise and fall colours, one-click
// orders, the chart interval, the popups and red dots), and those foundation keeps to itself.
// Each row is a key's name and the text it is stored under.
#define BV_FOUNDATION_USER_DEFAULTS_KEYS(KEY) \
    KEY(token, "BVTokenKey") \
    KEY(deepLinkCode, "BVDeepLinkCodeKey") \
    KEY(lastLaunchedAppVersion, "lastLaunchedAppVersion") \
    KEY(chartIndicatorOrderKey, "ChartIndicatorOrderKey") \
    KEY(fundingPanel, "BVFundingPanel") \
    KEY(tradeTypeKey, "TradeTypeKey") \
    KEY(colorPreferenceKey, "ColorPreferenceKey") \
    KEY(afficheAlertKey, "AfficheAlertKey") \
    KEY(activeAlertKey, "ActiveAlertKey") \
    KEY(couponAlertKey, "CouponAlertKey") \
    KEY(kLineInterval, "KLineInterval") \
    KEY(quickOrder, "BVQuickOrder") \
    KEY(languageCode, "BVLanguageCode") \
    KEY(redDotSecurity, "red_dot_security") \
    KEY(redDotMarket, "red_dot_market") \
    KEY(redDotTrade, "red_dot_trade") \
    KEY(redDotTheme, "red_dot_theme")

// The keys, of the type `foundation/keys/BVUserDefaultsKey.h` defines, are defined in the table's .cpp.
namespace BVUserDefaultsKey {
class Key;
#define BV_FOUNDATION_USER_DEFAULTS_KEY(name, raw) extern const Key name;
BV_FOUNDATION_USER_DEFAULTS_KEYS(BV_FOUNDATION_USER_DEFAULTS_KEY)
#undef BV_FOUNDATION_USER_DEFAULTS_KEY
} // namespace BVUserDefaultsKey
