#pragma once

#include <QByteArray>
#include <QString>

// What the request log never writes: secrets (passwords, codes, credentials, sign-in tokens) and
// personal data (identity numbers, birthdays, names, push tokens, advertising identifiers, IP
// addresses), by their JSON body keys.
namespace BVSensitiveData {

inline const QString mask = QStringLiteral("******");

bool isSensitiveKey(const QString& key);
// The JSON text with the value of every sensitive key, at any depth, replaced by the mask; text
// that is not JSON is returned as it is.
QByteArray maskedJson(const QByteArray& json);

} // namespace BVSensitiveData
