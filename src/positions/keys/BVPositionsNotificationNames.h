#pragma once

#include <QString>

// The app-wide events of the positions pages, posted on sys::NotificationCenter::defaultCenter()
// (foundation/keys/BVNotificationName.h says how events are named and carried; their payload keys are in
// foundation/keys/BVNotificationKey.h).
namespace BVNotificationName {

// Account and funds panels.
inline const QString positionUserTransform = QStringLiteral("positionUserTransform");

// Orders and positions.
inline const QString seePositionEntrustList = QStringLiteral("seePositionEnturstList");          // {"index": int}
inline const QString productDetailPositionClick = QStringLiteral("productDetailPositionClick");  // {"ordersn"}
inline const QString deleteHistoryOrderRecord = QStringLiteral("deleteHistoryOrderRecord");      // {"item": int}

} // namespace BVNotificationName
