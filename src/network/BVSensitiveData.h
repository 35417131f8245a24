#pragma once

#include <QByteArray>
#include <QString>

// What the request log never writes: secrets (passwords, codes, credentials, sign-in tokens) and
// personal data (identity numbers, birthdays, names, push tokens, advertising identifiers, IP
// addresses), by their JSON body keys.
namespace BVSensitiveData {

inline const QString mask = QStringLiteral("******");

bool isSensitiveKey(const QString& key);

enum class Scope {
    sensitiveKeys, // the values of the keys above
    everyValue,    // every value: the body of a private call
};
// The JSON text with the value of every sensitive key (or every value), at any depth, replaced by
// the mask, the keys kept; text that is not JSON is returned as it is, or for every value as the
// mask alone.
QByteArray maskedJson(const QByteArray& json, Scope scope = Scope::sensitiveKeys);

} // namespace BVSensitiveData
