/*
 * Turns a range into a start and end moment and into its title; a preset stores no moments, so it
 * resolves anew from each `now`.
 */
#include "base/recordfilter/BVDetailTimeRange.h"

#include "sys/Localization.h"

#include <QTimeZone>

std::pair<QDateTime, QDateTime> BVDetailTimeRange::resolve(const QDateTime& now) const {
    switch (preset) {
    case Preset::Week: return {now.addDays(-7), now};
    // addMonths() stops at the last day of a shorter month: 31 March less one month is 28
    // February, or 29 in a leap year.
    case Preset::Month: return {now.addMonths(-1), now};
    case Preset::ThreeMonths: return {now.addMonths(-3), now};
    case Preset::HalfYear: return {now.addMonths(-6), now};
    case Preset::Custom: break;
    }
    // The end is compared in `now`'s time zone, because one instant can fall on different dates.
    // At 15:00, a custom end of 23:59:59 today becomes 15:00, while yesterday's stays as chosen.
    const QDateTime last = end.toTimeZone(now.timeZone()).date() == now.date() ? now : end;
    return {start, last};
}

QString BVDetailTimeRange::title() const {
    switch (preset) {
    case Preset::Week: return sys::localized(QStringLiteral("近一周"));
    case Preset::Month: return sys::localized(QStringLiteral("近一个月"));
    case Preset::ThreeMonths: return sys::localized(QStringLiteral("近三个月"));
    case Preset::HalfYear: return sys::localized(QStringLiteral("近半年"));
    case Preset::Custom: break;
    }
    return sys::localized(QStringLiteral("自定义"));
}
