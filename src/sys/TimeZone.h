#pragma once

#include <QString>

namespace sys {

// Posted on the notification centre when the app's time zone changes; views that show local
// times write them again.
inline const QString timeZoneDidChangeNotification = QStringLiteral("NSSystemTimeZoneDidChangeNotification");

} // namespace sys
