#pragma once

// The settings keys of the instrument page's layout and the order forms: the sub-chart indicators, the
// chart type, the theme's follow-system switch, the equity and margin-ratio choices.
// Each row is a key's name and the text it is stored under.
#define BV_BASE_USER_DEFAULTS_KEYS(KEY) \
    KEY(equityKey, "EquityKey") \
    KEY(followSystem, "BVFollowSystem") \
    KEY(mainChattypeKey, "MainChattypeKey") \
    KEY(marginRatioReminder, "BVMarginRatioReminder") \
    KEY(VOL, "VOL") \
    KEY(MACD, "MACD") \
    KEY(KDJ, "KDJ") \
    KEY(RSI, "RSI") \
    KEY(WR, "WR") \
    KEY(VOLS, "VOLS") \
    KEY(MACDS, "MACDS") \
    KEY(KDJS, "KDJS") \
    KEY(RSIS, "RSIS") \
    KEY(WRS, "WRS")

// The keys, of the type `foundation/keys/BVUserDefaultsKey.h` defines, are defined in the table's .cpp.
namespace BVUserDefaultsKey {
class Key;
#define BV_BASE_USER_DEFAULTS_KEY(name, raw) extern const Key name;
BV_BASE_USER_DEFAULTS_KEYS(BV_BASE_USER_DEFAULTS_KEY)
#undef BV_BASE_USER_DEFAULTS_KEY
} // namespace BVUserDefaultsKey
