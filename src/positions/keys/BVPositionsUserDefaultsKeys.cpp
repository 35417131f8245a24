/*
 * Expands the header's key table again, here with the definition macro.
 */
#include "positions/keys/BVPositionsUserDefaultsKeys.h"

#include "foundation/keys/BVUserDefaultsKey.h"

namespace BVUserDefaultsKey {
BV_POSITIONS_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY_DEFINITION)
} // namespace BVUserDefaultsKey
