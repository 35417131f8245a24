#pragma once

#include "foundation/keys/BVUserDefaultsKeyTable.h"

// The settings keys of the home screens.
// Each row is a key's name and the text it is stored under.
#define BV_HOME_USER_DEFAULTS_KEYS(KEY) \
    KEY(homeActiveKey, "HomeActideKey")

namespace BVUserDefaultsKey {
BV_HOME_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY)
} // namespace BVUserDefaultsKey
