#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>

// Keys are taken by reference, so a caller that only names a key of a table needs the table alone, not
// the key type of `foundation/keys/BVUserDefaultsKey.h`.
namespace BVUserDefaultsKey { class Key; }

// The local settings store, read and written by key.
namespace BVUserDefaults {

QString rawValue(const BVUserDefaultsKey::Key& key);

// Stores `value` under the key's raw value in the standard store; an invalid QVariant removes the
// entry so that a registered default shows again. The session token goes to the keychain instead.
// False when the choice could not be written and holds for this run only (the user is told once,
// through sys::SettingsNotice).
bool set(const QVariant& value, const BVUserDefaultsKey::Key& key);
// Registers the table with raw values as keys in the store's (in-memory) registration defaults.
void registerDefaults(const std::map<BVUserDefaultsKey::Key, QVariant>& defaults);

// Typed reads by key, with the store's empty values (null text, 0, false, empty list) when absent.
QString string(const BVUserDefaultsKey::Key& key);
qint64 integer(const BVUserDefaultsKey::Key& key);
bool boolValue(const BVUserDefaultsKey::Key& key);
double doubleValue(const BVUserDefaultsKey::Key& key);
float floatValue(const BVUserDefaultsKey::Key& key);
QVariantList array(const BVUserDefaultsKey::Key& key);
QByteArray data(const BVUserDefaultsKey::Key& key);

// The session token, kept in the keychain ("" when none). A token an earlier version left in the
// settings store is moved to the keychain on the first read.
QString sessionToken();

// The main-chart and sub-chart indicator order that every new app version starts with.
QVariantList defaultIndicatorOrder();
// The stored indicator order, one list of names per group (main chart, then sub chart); empty
// unless the stored value is a list whose every element is a list of texts.
QList<QStringList> indicatorOrder();
// At the first start of a new app version (and at the very first start) writes the default
// indicator order over whatever order is stored, then remembers `currentVersion`.
void checkAppVersion(const QString& currentVersion);

} // namespace BVUserDefaults
