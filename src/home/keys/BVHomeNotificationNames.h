#pragma once

#include <QString>

// The app-wide events of the home page, posted on sys::NotificationCenter::defaultCenter()
// (foundation/keys/BVNotificationName.h says how events are named and carried; their payload keys are in
// foundation/keys/BVNotificationKey.h).
namespace BVNotificationName {

// Session and shell.
inline const QString homeTopClickKey = QStringLiteral("homeTopClickKey");

// Instrument navigation.
inline const QString hotProductClick = QStringLiteral("hotProductClick");                  // {"id"}

} // namespace BVNotificationName
