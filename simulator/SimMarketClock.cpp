#include "simulator/SimMarketClock.h"

#include <QTimeZone>

namespace {

// The real moment the process first read the market's clock: a pinned time of day holds at it.
const QDateTime& firstReading() {
    static const QDateTime first = QDateTime::currentDateTimeUtc();
    return first;
}

// How far the market's clock runs ahead of the real one, in milliseconds; 0 when nothing is pinned.
// The pins are read on every call, so that a change of them takes effect at once.
qint64 pinnedOffset() {
    const QDateTime& first = firstReading();
    QDateTime pinned = first;
    bool ok = false;
    const int weekday = qEnvironmentVariableIntValue("BRISVALE_SIM_MARKET_WEEKDAY", &ok);
    if (ok && weekday >= 1 && weekday <= 7) pinned = pinned.addDays(weekday - first.date().dayOfWeek());
    const QTime time = QTime::fromString(qEnvironmentVariable("BRISVALE_SIM_MARKET_TIME"), QStringLiteral("HH:mm"));
    if (time.isValid()) pinned.setTime(time);
    return first.msecsTo(pinned);
}

} // namespace

namespace SimMarketClock {

QDateTime now() { return QDateTime::currentDateTimeUtc().addMSecs(pinnedOffset()); }

QDateTime toReal(const QDateTime& marketTime) { return marketTime.toUTC().addMSecs(-pinnedOffset()); }

} // namespace SimMarketClock
