/*
 * Sets TZ and has the C library reread it before observers are told.
 */
#include "sys/TimeZone.h"

#include "sys/NotificationCenter.h"

#include <ctime>

namespace sys {

void setSystemTimeZone(const QByteArray& ianaId) {
    qputenv("TZ", ianaId);
    tzset();
    NotificationCenter::defaultCenter().post(timeZoneDidChangeNotification);
}

} // namespace sys
