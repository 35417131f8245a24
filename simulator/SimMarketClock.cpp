#include "simulator/SimMarketClock.h"

#include <QTimeZone>

namespace {

// The real moment the process first read the market's clock: a pinned time of day holds at it.
const QDateTime& firstReading() {
    static const QDateTime first = QDateTime::currentDateTimeUtc();
    return first;
}

// How far pins of these texts put the market's clock ahead of the real one, in milliseconds.
qint64 offsetOf(const QByteArray& weekdayPin, const QByteArray& timePin) {
    const QDateTime& first = firstReading();
    QDateTime pinned = first;
    bool ok = false;
    const int weekday = weekdayPin.toInt(&ok, 0); // as qEnvironmentVariableIntValue reads it
    if (ok && weekday >= 1 && weekday <= 7) pinned = pinned.addDays(weekday - first.date().dayOfWeek());
    const QTime time = QTime::fromString(QString::fromLocal8Bit(timePin), QStringLiteral("HH:mm"));
    if (time.isValid()) pinned.setTime(time);
    return first.msecsTo(pinned);
}

// How far the market's clock runs ahead of the real one, in milliseconds; 0 when nothing is pinned.
// The pins are read on every call, so that a change of them takes effect at once; their texts are
// parsed again only when they change, as the stream asks on every tick of every instrument.
qint64 pinnedOffset() {
    struct Reading {
        QByteArray weekday, time;
        qint64 offset = 0;
        bool made = false;
    };
    thread_local Reading last;
    const QByteArray weekday = qgetenv("BRISVALE_SIM_MARKET_WEEKDAY");
    const QByteArray time = qgetenv("BRISVALE_SIM_MARKET_TIME");
    if (!last.made || weekday != last.weekday || time != last.time)
        last = {weekday, time, offsetOf(weekday, time), true};
    return last.offset;
}

} // namespace

namespace SimMarketClock {

QDateTime now() { return QDateTime::currentDateTimeUtc().addMSecs(pinnedOffset()); }

QDateTime toReal(const QDateTime& marketTime) { return marketTime.toUTC().addMSecs(-pinnedOffset()); }

} // namespace SimMarketClock
