/*
 * Keeps no state of its own: the token lives in the user defaults, and being signed in is derived
 * from that token alone.
 */
#include "network/BVAPISession.h"

#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"

QString BVAPISession::token() { return BVUserDefaults::sessionToken(); }
void BVAPISession::clearToken() { BVUserDefaults::set(QString(""), BVUserDefaultsKey::token); }
QString BVAPISession::language() { return BVLanguageManager::shared().currentLanguage(); }

bool isLoggedIn() { return !BVAPISession::token().isEmpty(); }
