/*
 * Defines the shared settings keys from the table that also declares them, so one new row does
 * both.
 */
#include "shared/keys/BVSharedUserDefaultsKeys.h"

#include "foundation/keys/BVUserDefaultsKey.h"

namespace BVUserDefaultsKey {
BV_SHARED_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY_DEFINITION)
} // namespace BVUserDefaultsKey
