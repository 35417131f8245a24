#pragma once

// The settings keys of the app's start: the open-screen advert and the agreed statement.
// Each row is a key's name and the text it is stored under.
#define BV_SHELL_USER_DEFAULTS_KEYS(KEY) \
    KEY(agreedStatementAnnouncementId, "BVAgreedStatementAnnouncementId") \
    KEY(openScreenAlertKey, "OpenScreenAlertKey") \
    KEY(adImageKey, "AdImageKey")

// The keys, of the type `foundation/keys/BVUserDefaultsKey.h` defines, are defined in the table's .cpp.
namespace BVUserDefaultsKey {
class Key;
#define BV_SHELL_USER_DEFAULTS_KEY(name, raw) extern const Key name;
BV_SHELL_USER_DEFAULTS_KEYS(BV_SHELL_USER_DEFAULTS_KEY)
#undef BV_SHELL_USER_DEFAULTS_KEY
} // namespace BVUserDefaultsKey
