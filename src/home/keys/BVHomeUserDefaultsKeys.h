#pragma once

// The settings keys of the home screens.
// Each row is a key's name and the text it is stored under.
#define BV_HOME_USER_DEFAULTS_KEYS(KEY) \
    KEY(homeActiveKey, "HomeActideKey")

// The keys, of the type `foundation/keys/BVUserDefaultsKey.h` defines, are defined in the table's .cpp.
namespace BVUserDefaultsKey {
class Key;
#define BV_HOME_USER_DEFAULTS_KEY(name, raw) extern const Key name;
BV_HOME_USER_DEFAULTS_KEYS(BV_HOME_USER_DEFAULTS_KEY)
#undef BV_HOME_USER_DEFAULTS_KEY
} // namespace BVUserDefaultsKey
