#pragma once

#include "foundation/keys/BVUserDefaultsKeyTable.h"

// The settings keys of the app's start: the open-screen advert and the agreed statement.
// Each row is a key's name and the text it is stored under.
#define BV_SHELL_USER_DEFAULTS_KEYS(KEY) \
    KEY(agreedStatementAnnouncementId, "BVAgreedStatementAnnouncementId") \
    KEY(openScreenAlertKey, "OpenScreenAlertKey") \
    KEY(adImageKey, "AdImageKey")

namespace BVUserDefaultsKey {
BV_SHELL_USER_DEFAULTS_KEYS(BV_USER_DEFAULTS_KEY)
} // namespace BVUserDefaultsKey
