#pragma once

#include "foundation/keys/BVUserDefaultsKeyTable.h"

// The settings keys that several feature layers share: the selected tab, the price display and quick close.
// Each row is a key's name and the text it is stored under.
#define BV_SHARED_USER_DEFAULTS_KEYS(KEY) \
    KEY(priceDisplayKey, "PriceDisplayKey") \
    KEY(tabBarIndex, "TabBarIndex") \
    KEY(quickClose, "BVQuickClose")

namespace BVUserDefaultsKey {
BV_SHARED_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY)
} // namespace BVUserDefaultsKey
