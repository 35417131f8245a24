#pragma once

#include <QString>

// Names of the app-wide events posted on sys::NotificationCenter::defaultCenter(). Posts happen on the main
// thread; payloads travel in the user-info map under the keys of foundation/keys/BVNotificationKey.h. An event
// is named in the layer that its posters and observers all reach (src/<layer>/keys/BV<Layer>NotificationNames.h,
// the same namespace), so that a new one rebuilds only the files of that layer that use it; these are the
// foundation's own. The names' texts are the app's own and stay as they are.
namespace BVNotificationName {

// Appearance and display.
inline const QString ThemeUpdateNotification = QStringLiteral("ThemeUpdateNotification");
inline const QString switchTradeColor = QStringLiteral("switchTradeColor");
inline const QString switchOneClickOpen = QStringLiteral("switchOneClickOpen");  // {"value": bool}

} // namespace BVNotificationName
