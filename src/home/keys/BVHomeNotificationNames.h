#pragma once

#include "sys/Event.h"

#include <QString>
#include <QtCore/qcontainerfwd.h>

// The app-wide events of the home page, posted on sys::NotificationCenter::defaultCenter()
// (foundation/keys/BVNotificationName.h says how events are named and carried; their payloads are converted
// in BVHomeNotificationNames.cpp).

// "hotProductClick": a hot instrument's card was tapped ("id"); anything but a text opens the empty id.
struct BVHotProductPick {
    QString id;
    QVariantMap toUserInfo() const;
    static BVHotProductPick fromUserInfo(const QVariantMap& userInfo);
};

namespace BVNotificationName {

// Session and shell.
inline const QString homeTopClickKey = QStringLiteral("homeTopClickKey");

// Instrument navigation.
inline const sys::Event<BVHotProductPick> hotProductClick{QStringLiteral("hotProductClick")};

} // namespace BVNotificationName
