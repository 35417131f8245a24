#pragma once

#include <QString>

// The app-wide events of the funding pages, posted on sys::NotificationCenter::defaultCenter()
// (foundation/keys/BVNotificationName.h says how events are named and carried; their payload keys are in
// foundation/keys/BVNotificationKey.h).
namespace BVNotificationName {

// Watchlist, alerts and other content.
inline const QString updateWithdrawalMethod = QStringLiteral("updateWithdrawalMethod");  // {"list": [...]}
inline const QString depositCouponUpdate = QStringLiteral("depositCouponUpdate");  // {"coupons": [...]}
inline const QString depositWaysTriangle = QStringLiteral("DepositWaysTriangle");  // a method or bank sheet is about to close

} // namespace BVNotificationName
