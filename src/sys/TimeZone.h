#pragma once

#include <QByteArray>
#include <QString>

namespace sys {

// Posted on the notification centre when the app's time zone changes; views that show local
// times write them again.
inline const QString timeZoneDidChangeNotification = QStringLiteral("NSSystemTimeZoneDidChangeNotification");

// Makes `ianaId` ("Asia/Tokyo") the zone local times are shown in, then posts the notification.
void setSystemTimeZone(const QByteArray& ianaId);

} // namespace sys
