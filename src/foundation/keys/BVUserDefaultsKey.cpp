#include "foundation/keys/BVUserDefaults.h"

#include "foundation/device/KeychainService.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "sys/Keychain.h"
#include "sys/UserDefaults.h"

namespace {

namespace K = BVUserDefaultsKey;

sys::UserDefaults& store() { return sys::UserDefaults::standard(); }

QString tokenRaw() { return BVUserDefaults::rawValue(K::token); }

} // namespace

namespace BVUserDefaults {

QString rawValue(const BVUserDefaultsKey::Key& key) {
    return QString::fromLatin1(key.raw().data(), qsizetype(key.raw().size()));
}

bool set(const QVariant& value, const BVUserDefaultsKey::Key& key) {
    if (key == K::token) {
        // A secret: never in the plain settings file.
        const bool leftOverGone = store().removeObject(tokenRaw());
        const bool kept = value.isValid() && !value.isNull()
                              ? sys::Keychain::setPassword(keychainService(), tokenRaw(), value.toString())
                              : sys::Keychain::remove(keychainService(), tokenRaw());
        return leftOverGone && kept;
    }
    return store().set(value, rawValue(key));
}

void registerDefaults(const std::map<BVUserDefaultsKey::Key, QVariant>& defaults) {
    QVariantMap raw;
    for (const auto& [key, value] : defaults) raw.insert(rawValue(key), value);
    store().registerDefaults(raw);
}

QString sessionToken() {
    const QVariant leftOver = store().object(tokenRaw());
    if (leftOver.isValid()) {
        const QString moved = leftOver.toString();
        // Keep the keychain's token if one is there already: it is the newer one.
        if (!sys::Keychain::password(keychainService(), tokenRaw()))
            sys::Keychain::setPassword(keychainService(), tokenRaw(), moved);
        store().removeObject(tokenRaw());
    }
    return sys::Keychain::password(keychainService(), tokenRaw()).value_or(QString());
}

QString string(const BVUserDefaultsKey::Key& key) {
    if (key == K::token) return sessionToken();
    return store().string(rawValue(key));
}

qint64 integer(const BVUserDefaultsKey::Key& key) { return store().integer(rawValue(key)); }
bool boolValue(const BVUserDefaultsKey::Key& key) { return store().boolValue(rawValue(key)); }
double doubleValue(const BVUserDefaultsKey::Key& key) { return store().doubleValue(rawValue(key)); }
float floatValue(const BVUserDefaultsKey::Key& key) { return store().floatValue(rawValue(key)); }
QVariantList array(const BVUserDefaultsKey::Key& key) { return store().array(rawValue(key)); }
QByteArray data(const BVUserDefaultsKey::Key& key) { return store().data(rawValue(key)); }

QVariantList defaultIndicatorOrder() {
    auto list = [](std::initializer_list<const char*> names) {
        QVariantList out;
        for (const char* name : names) out << QString::fromLatin1(name);
        return out;
    };
    return {QVariant(list({"S&R", "SAR", "SUPER", "MA", "EMA", "BOLL"})),
            QVariant(list({"VOL", "MACD", "KDJ", "RSI", "WR"}))};
}

QList<QStringList> indicatorOrder() {
    QList<QStringList> groups;
    for (const QVariant& group : array(K::chartIndicatorOrderKey)) {
        if (group.typeId() != QMetaType::QVariantList && group.typeId() != QMetaType::QStringList) return {};
        QStringList names;
        for (const QVariant& name : group.toList()) {
            if (name.typeId() != QMetaType::QString) return {};
            names << name.toString();
        }
        groups << names;
    }
    return groups;
}

void checkAppVersion(const QString& currentVersion) {
    const QString last = string(K::lastLaunchedAppVersion);
    if (!last.isNull() && last == currentVersion) return;
    set(defaultIndicatorOrder(), K::chartIndicatorOrderKey);
    set(currentVersion, K::lastLaunchedAppVersion);
}

} // namespace BVUserDefaults
