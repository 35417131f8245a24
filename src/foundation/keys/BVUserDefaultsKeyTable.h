#pragma once

// What a key table needs: the key type's name, and the declaration of one row (`KEY(name, "stored
// text")`) as a constant of BVUserDefaultsKey. The type itself is in `foundation/keys/BVUserDefaultsKey.h`.
namespace BVUserDefaultsKey { class Key; }

#define BV_USER_DEFAULTS_KEY(name, raw) extern const Key name;
