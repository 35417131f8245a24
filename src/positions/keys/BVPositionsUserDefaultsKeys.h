#pragma once

#include "foundation/keys/BVUserDefaultsKeyTable.h"

// The settings keys of the positions screens.
// Each row is a key's name and the text it is stored under.
#define BV_POSITIONS_USER_DEFAULTS_KEYS(KEY) \
    KEY(positionActiveKey, "PositionActiveKey") \
    KEY(positionIntroViewShow, "BVPositionIntroViewShow")

namespace BVUserDefaultsKey {
BV_POSITIONS_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY)
} // namespace BVUserDefaultsKey
