#include "network/BVAPISession.h"

#if __has_include("foundation/BVUserDefaultsKey.h")
#include "foundation/BVLanguageManager.h"
#include "foundation/BVUserDefaultsKey.h"

QString BVAPISession::token() { return BVUserDefaults::sessionToken(); }
void BVAPISession::clearToken() { BVUserDefaults::set(QString(""), BVUserDefaultsKey::token); }
QString BVAPISession::language() { return BVLanguageManager::shared().currentLanguage(); }
#else
// Until the foundation layer is part of the build: the same keychain item, the sys language.
#include "sys/Keychain.h"
#include "sys/Localization.h"

namespace {
const QString service = QStringLiteral("com.brisvale.app");
const QString account = QStringLiteral("BVTokenKey");
} // namespace

QString BVAPISession::token() { return sys::Keychain::password(service, account).value_or(QString()); }
void BVAPISession::clearToken() { sys::Keychain::setPassword(service, account, QString()); }
QString BVAPISession::language() { return sys::Localization::language(); }
#endif

bool isLoggedIn() { return !BVAPISession::token().isEmpty(); }
