#include "home/calendar/BVHomeCalendarModel.h"

#include <QLocale>

QList<BVHomeCalendarModel> BVHomeCalendarModel::makeDays(const QDateTime& date, const QString& languageCode) {
    const QLocale names(languageCode);
    QList<BVHomeCalendarModel> days;
    days.reserve(2 * selectedIndex + 1);
    for (int n = -selectedIndex; n <= selectedIndex; ++n) {
        const QDateTime day = date.addDays(n);
        if (!day.isValid()) continue;
        const QDate local = day.date();
        days.append({names.toString(local, QStringLiteral("ddd")), local.toString(QStringLiteral("yyyy")),
                     local.toString(QStringLiteral("MM")), local.toString(QStringLiteral("dd")), day});
    }
    return days;
}

QString calendarMonthTitle(const QDate& date, const QString& languageCode) {
    const QLocale locale(languageCode);
    if (languageCode.startsWith(QLatin1String("ar"))) return locale.toString(date, QStringLiteral("MMMM yyyy"));
    if (languageCode.startsWith(QLatin1String("zh"))) return QStringLiteral("%1年%2月").arg(date.year()).arg(date.month());
    return locale.toString(date, QStringLiteral("MMM yyyy"));
}
