#pragma once

#include <QString>

// The keys of the events' payloads in the user-info map (each payload struct beside its event's name reads and
// writes its own).
namespace BVNotificationKey {
inline const QString state = QStringLiteral("state");
inline const QString animation = QStringLiteral("animation");
inline const QString value = QStringLiteral("value");
inline const QString index = QStringLiteral("index");
inline const QString id = QStringLiteral("id");
inline const QString productCode = QStringLiteral("prono");
inline const QString ordersn = QStringLiteral("ordersn");
inline const QString futureId = QStringLiteral("futureId");
inline const QString item = QStringLiteral("item");
inline const QString list = QStringLiteral("list");
inline const QString image = QStringLiteral("image");
inline const QString coupons = QStringLiteral("coupons");
inline const QString backToTop = QStringLiteral("backToTop");
} // namespace BVNotificationKey
