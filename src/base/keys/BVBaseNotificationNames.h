#pragma once

#include <QString>

// The app-wide events of the base screens: the language, the hidden figures, scrolling, searches and sharing,
// posted on sys::NotificationCenter::defaultCenter() (foundation/keys/BVNotificationName.h says how events are
// named and carried; their payload keys are in foundation/keys/BVNotificationKey.h).
namespace BVNotificationName {

// Session and shell.
inline const QString languageDidChange = QStringLiteral("languageDidChange");

// Appearance and display.
inline const QString switchSecretMode = QStringLiteral("switchSecretMode");      // {"state": bool}

// Instrument navigation.
inline const QString homeScrollEnabled = QStringLiteral("homeScrollEnabled");                  // {"value": bool}

// Watchlist, alerts and other content.
inline const QString historySearchClick = QStringLiteral("historySearchClick");  // {"value": text}
inline const QString shareTypeChange = QStringLiteral("shareTypeChange");                // {"index": int}
inline const QString shareGetImage = QStringLiteral("shareGetImage");
inline const QString shareImage = QStringLiteral("shareImage");  // {"image": QImage}

} // namespace BVNotificationName
