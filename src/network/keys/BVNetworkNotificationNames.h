#pragma once

#include <QString>

// The app-wide events of the session (a sign-in, a sign-in given up, a sign-out) and the REST base address,
// posted on sys::NotificationCenter::defaultCenter() (foundation/keys/BVNotificationName.h says how events are
// named and carried; their payload keys are in foundation/keys/BVNotificationKey.h).
namespace BVNotificationName {

// Session and shell.
inline const QString loginSuccess = QStringLiteral("loginSuccess");
inline const QString cancelLogin = QStringLiteral("cancelLogin");
inline const QString signOut = QStringLiteral("signOut");

// Network: the REST base address in use moved to another of the list (failover or reset).
inline const QString baseURLDidChange = QStringLiteral("baseURLDidChange");

} // namespace BVNotificationName
