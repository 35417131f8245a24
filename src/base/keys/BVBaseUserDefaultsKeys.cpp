/*
 * Expands the header's key table into definitions of the keys declared there.
 */
#include "base/keys/BVBaseUserDefaultsKeys.h"

#include "foundation/keys/BVUserDefaultsKey.h"

namespace BVUserDefaultsKey {
BV_BASE_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY_DEFINITION)
} // namespace BVUserDefaultsKey
