#pragma once

#include <QString>

// The app-wide events of the shell's start-up, posted on sys::NotificationCenter::defaultCenter()
// (foundation/keys/BVNotificationName.h says how events are named and carried; their payload keys are in
// foundation/keys/BVNotificationKey.h).
namespace BVNotificationName {

// Session and shell.
inline const QString splashDidFinish = QStringLiteral("splashDidFinish");

} // namespace BVNotificationName
