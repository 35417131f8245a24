#pragma once

#include <QDateTime>
#include <QString>
#include <utility>

// The date range of a record list: a preset that counts back from the moment of each
// request, or a custom range sent as chosen.
struct BVDetailTimeRange {
    enum class Preset { Week, Month, ThreeMonths, HalfYear, Custom };
    Preset preset = Preset::ThreeMonths;
    QDateTime start;  // custom only
    QDateTime end;    // custom only

    static BVDetailTimeRange custom(const QDateTime& start, const QDateTime& end) { return {Preset::Custom, start, end}; }

    // (start, end) of a request made at `now`; a custom end that falls on today's date is `now`.
    std::pair<QDateTime, QDateTime> resolve(const QDateTime& now) const;
    // The localised title of the range ("近三个月", …, "自定义").
    QString title() const;

    friend bool operator==(const BVDetailTimeRange&, const BVDetailTimeRange&) = default;
};
