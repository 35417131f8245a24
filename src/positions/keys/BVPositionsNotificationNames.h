#pragma once

#include "sys/Event.h"

#include <QString>
#include <QtCore/qcontainerfwd.h>

// The app-wide events of the positions pages, posted on sys::NotificationCenter::defaultCenter()
// (foundation/keys/BVNotificationName.h says how events are named and carried; their payloads are converted
// in BVPositionsNotificationNames.cpp).

// "productDetailPositionClick": a position of the instrument sheet was tapped ("ordersn", "futureId"); anything
// but a text reads as empty.
struct BVPositionPick {
    QString ordersn;
    QString futureId;
    QVariantMap toUserInfo() const;
    static BVPositionPick fromUserInfo(const QVariantMap& userInfo);
};

// "deleteHistoryOrderRecord": a record of the order history was deleted ("item": its row).
struct BVHistoryRecordDeletion {
    int item = 0;
    QVariantMap toUserInfo() const;
    static BVHistoryRecordDeletion fromUserInfo(const QVariantMap& userInfo);
};

namespace BVNotificationName {

// Account and funds panels.
inline const QString positionUserTransform = QStringLiteral("positionUserTransform");

// Orders and positions.
inline const sys::Event<BVPositionPick> productDetailPositionClick{QStringLiteral("productDetailPositionClick")};
inline const sys::Event<BVHistoryRecordDeletion> deleteHistoryOrderRecord{QStringLiteral("deleteHistoryOrderRecord")};

} // namespace BVNotificationName
