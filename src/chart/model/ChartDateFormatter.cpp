/*
 * Formats bar times, taken as milliseconds since the epoch, in a zone that can change the day.
 */
#include "chart/model/ChartDateFormatter.h"

#include "sys/UserDefaults.h"

#include <QDateTime>

QString ChartDateFormatter::string(ChartTimePoint date) const {
    const auto ms = date.time_since_epoch().count();
    return QDateTime::fromMSecsSinceEpoch(ms, timeZone).toString(format);
}

ChartDateFormatter ChartDateFormatter::forStoredPeriod() {
    // 20:00 UTC on 1 March is already 2 March in Shanghai, so daily bars need the fixed zone.
    if (sys::UserDefaults::standard().string(QStringLiteral("KLinePeriod")) == QStringLiteral("1d"))
        return {QStringLiteral("dd/MM/yyyy"), QTimeZone("Asia/Shanghai")};
    return {QStringLiteral("dd/MM/yyyy HH:mm"), QTimeZone::systemTimeZone()};
}
