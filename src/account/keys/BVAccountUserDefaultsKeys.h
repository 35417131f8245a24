#pragma once

#include "foundation/keys/BVUserDefaultsKeyTable.h"

// The settings keys of the account's settings screens.
// Each row is a key's name and the text it is stored under.
#define BV_ACCOUNT_USER_DEFAULTS_KEYS(KEY) \
    KEY(secureModeKey, "SecureModeKey") \
    KEY(userInterfaceKey, "BVUserInterfaceKey") \
    KEY(screenAlwaysOn, "BVScreenAlwaysOn") \
    KEY(accountActiveKey, "AccountActiveKey")

namespace BVUserDefaultsKey {
BV_ACCOUNT_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY)
} // namespace BVUserDefaultsKey
