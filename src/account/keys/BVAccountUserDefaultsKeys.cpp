#include "account/keys/BVAccountUserDefaultsKeys.h"

#include "foundation/keys/BVUserDefaultsKey.h"

namespace BVUserDefaultsKey {
BV_ACCOUNT_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY_DEFINITION)
} // namespace BVUserDefaultsKey
