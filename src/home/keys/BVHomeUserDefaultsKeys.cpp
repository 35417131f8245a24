#include "home/keys/BVHomeUserDefaultsKeys.h"

#include "foundation/keys/BVUserDefaultsKey.h"

namespace BVUserDefaultsKey {
BV_HOME_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY_DEFINITION)
} // namespace BVUserDefaultsKey
