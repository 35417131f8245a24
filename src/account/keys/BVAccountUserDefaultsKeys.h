#pragma once

// The settings keys of the account's settings screens.
// Each row is a key's name and the text it is stored under.
#define BV_ACCOUNT_USER_DEFAULTS_KEYS(KEY) \
    KEY(secureModeKey, "SecureModeKey") \
    KEY(userInterfaceKey, "BVUserInterfaceKey") \
    KEY(screenAlwaysOn, "BVScreenAlwaysOn") \
    KEY(accountActiveKey, "AccountActiveKey")

// The keys, of the type `foundation/keys/BVUserDefaultsKey.h` defines, are defined in the table's .cpp.
namespace BVUserDefaultsKey {
class Key;
#define BV_ACCOUNT_USER_DEFAULTS_KEY(name, raw) extern const Key name;
BV_ACCOUNT_USER_DEFAULTS_KEYS(BV_ACCOUNT_USER_DEFAULTS_KEY)
#undef BV_ACCOUNT_USER_DEFAULTS_KEY
} // namespace BVUserDefaultsKey
