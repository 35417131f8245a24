#pragma once

#include <QString>

// The app-wide events of the account panels, price display, closes, alerts and news that several features show,
// posted on sys::NotificationCenter::defaultCenter() (foundation/keys/BVNotificationName.h says how events are
// named and carried; their payload keys are in foundation/keys/BVNotificationKey.h).
namespace BVNotificationName {

// Appearance and display.
inline const QString switchPriceDisplay = QStringLiteral("switchPriceDisplay");

// Account and funds panels.
inline const QString balanceInfo = QStringLiteral("balanceInfo");    // {"state": bool[, "animation": bool]}
inline const QString balanceTransform = QStringLiteral("balanceTransform");
inline const QString positionUser = QStringLiteral("positionUser");  // {"state": bool[, "animation": bool]}

// Orders and positions.
inline const QString singleCloseComplete = QStringLiteral("singleCloseComplete");

// Watchlist, alerts and other content.
inline const QString updatePriceAlertList = QStringLiteral("updatePriceAlertList");      // {"state": bool}
inline const QString newsListRefresh = QStringLiteral("newsListRefresh");

} // namespace BVNotificationName
