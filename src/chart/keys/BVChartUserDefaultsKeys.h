#pragma once

// The settings keys of the candle chart: its period, index and visible count, and the main-chart indicators.
// Each row is a key's name and the text it is stored under.
#define BV_CHART_USER_DEFAULTS_KEYS(KEY) \
    KEY(kLinePeriod, "KLinePeriod") \
    KEY(kLineIndex, "KLineIndex") \
    KEY(kLineShowIndex, "KLineShowIndex") \
    KEY(CYX, "S&R") \
    KEY(MA, "MA") \
    KEY(EMA, "EMA") \
    KEY(BOLL, "BOLL") \
    KEY(SAR, "SAR") \
    KEY(SUPER, "SUPER") \
    KEY(CYXS, "S&RS") \
    KEY(MAS, "MAS") \
    KEY(EMAS, "EMAS") \
    KEY(BOLLS, "BOLLS") \
    KEY(SARS, "SARS") \
    KEY(SUPERS, "SUPERS")

// The keys, of the type `foundation/keys/BVUserDefaultsKey.h` defines, are defined in the table's .cpp.
namespace BVUserDefaultsKey {
class Key;
#define BV_CHART_USER_DEFAULTS_KEY(name, raw) extern const Key name;
BV_CHART_USER_DEFAULTS_KEYS(BV_CHART_USER_DEFAULTS_KEY)
#undef BV_CHART_USER_DEFAULTS_KEY
} // namespace BVUserDefaultsKey
