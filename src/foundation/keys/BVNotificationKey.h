#pragma once

#include <QString>

// The keys of the events' payloads in the user-info map (the events' headers say which event carries which).
namespace BVNotificationKey {
inline const QString state = QStringLiteral("state");
inline const QString animation = QStringLiteral("animation");
inline const QString value = QStringLiteral("value");
inline const QString index = QStringLiteral("index");
inline const QString id = QStringLiteral("id");
inline const QString productCode = QStringLiteral("prono");
inline const QString ordersn = QStringLiteral("ordersn");
inline const QString item = QStringLiteral("item");
inline const QString list = QStringLiteral("list");
inline const QString image = QStringLiteral("image");
inline const QString coupons = QStringLiteral("coupons");
} // namespace BVNotificationKey
