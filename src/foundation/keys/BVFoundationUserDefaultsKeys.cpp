#include "foundation/keys/BVFoundationUserDefaultsKeys.h"

#include "foundation/keys/BVUserDefaultsKey.h"

namespace BVUserDefaultsKey {
BV_FOUNDATION_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY_DEFINITION)
} // namespace BVUserDefaultsKey
