#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One day of the calendar tab's day strip: its abbreviated weekday in the interface language, its
// four-digit year, two-digit month and day, and the date itself (with the time of day of the date
// the strip was built around).
struct BVHomeCalendarModel {
    QString week;
    QString year;
    QString month;
    QString day;
    QDateTime date;

    // The 121 days around `date`: the 60 before it, oldest first, the date itself (index 60) and the
    // 60 after it; weekday names in `languageCode`.
    static QList<BVHomeCalendarModel> makeDays(const QDateTime& date, const QString& languageCode);
    static constexpr int selectedIndex = 60;
};

// The date sheet header's title of a month: "MMMM yyyy" in Arabic, "yyyy年M月" in Chinese, else
// "MMM yyyy", in the interface language.
QString calendarMonthTitle(const QDate& date, const QString& languageCode);
