#pragma once

#include <QVariantMap>

#include <optional>

// Readers of a notification's user-info map for the payloads' decoders: a value of another type counts as
// missing.
namespace sys::userInfo {

inline std::optional<bool> boolValue(const QVariantMap& userInfo, const QString& key) {
    const QVariant value = userInfo.value(key);
    if (value.typeId() != QMetaType::Bool) return std::nullopt;
    return value.toBool();
}

// Missing or of another type: empty.
inline QString stringValue(const QVariantMap& userInfo, const QString& key) {
    const QVariant value = userInfo.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace sys::userInfo
