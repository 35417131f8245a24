#pragma once

#include <QString>

// The app-wide events of the charts' period switches, posted on sys::NotificationCenter::defaultCenter()
// (foundation/keys/BVNotificationName.h says how events are named and carried; their payload keys are in
// foundation/keys/BVNotificationKey.h).
namespace BVNotificationName {

// Charts.
inline const QString kLineTimePeriod = QStringLiteral("kLineTimePeriod");                    // {"state": bool}
inline const QString landscapeKLineTimePeriod = QStringLiteral("landscapeKLineTimePeriod");  // {"state": bool}

} // namespace BVNotificationName
