#pragma once

// The settings keys that several feature layers share: the selected tab, the price display and quick close.
// Each row is a key's name and the text it is stored under.
#define BV_SHARED_USER_DEFAULTS_KEYS(KEY) \
    KEY(priceDisplayKey, "PriceDisplayKey") \
    KEY(tabBarIndex, "TabBarIndex") \
    KEY(quickClose, "BVQuickClose")

// The keys, of the type `foundation/keys/BVUserDefaultsKey.h` defines, are defined in the table's .cpp.
namespace BVUserDefaultsKey {
class Key;
#define BV_SHARED_USER_DEFAULTS_KEY(name, raw) extern const Key name;
BV_SHARED_USER_DEFAULTS_KEYS(BV_SHARED_USER_DEFAULTS_KEY)
#undef BV_SHARED_USER_DEFAULTS_KEY
} // namespace BVUserDefaultsKey
