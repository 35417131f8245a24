#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace sys {

// Generic-password items, one per service and account, kept in a file of the data folder that
// only its owner can read; every change rewrites the file atomically. Thread-safe.
class Keychain {
public:
    // The item's value as text; nothing when there is no item or its bytes are not UTF-8.
    static std::optional<QString> password(const QString& service, const QString& account);
    // Replaces the item (there is never more than one per service and account). False when the
    // file could not be written; the previous items are then kept.
    static bool setPassword(const QString& service, const QString& account, const QString& password);
    static std::optional<QByteArray> data(const QString& service, const QString& account);
    static bool setData(const QString& service, const QString& account, const QByteArray& data);
    // True when the item is gone afterwards (also when there was none).
    static bool remove(const QString& service, const QString& account);
};

} // namespace sys
