// The economic calendar: "app.flash_news/finance" answers by its body (the featured page, a day's
// list of one type, one economy's releases, the week's important entries) and
// "app.flash_news/finance_detail" one entry, from the days of the calendar book.
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "simulator/books/SimCalendarBook.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace {

using CalendarEntry = SimCalendarBook::Entry;
constexpr qint64 kCalendarDay = SimCalendarBook::kDaySeconds;

QJsonObject calendarEntryJson(const CalendarEntry& entry) {
    return {{QStringLiteral("id"), entry.id},
            {QStringLiteral("type"), entry.type},
            {QStringLiteral("datetime"), QString::number(entry.datetime)},
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("content"), entry.content},
            {QStringLiteral("previous"), entry.previous},
            {QStringLiteral("forecast"), entry.forecast},
            {QStringLiteral("actual"), entry.actual},
            {QStringLiteral("countryCode"), entry.countryCode},
            {QStringLiteral("currencyName"), entry.currencyName},
            {QStringLiteral("direction"), entry.direction},
            {QStringLiteral("impactLevel"), QString::number(entry.impact)},
            {QStringLiteral("instrumentName"), entry.currencyName.isEmpty() ? QString() : entry.currencyName + QStringLiteral("/USD")},
            {QStringLiteral("instrumentSymbol"), entry.currencyName},
            {QStringLiteral("language"), QStringLiteral("en")}};
}

// A release as the featured page and the economy list carry it, with its recent actual values
// (fewer than three for some indicators).
QJsonObject calendarHotJson(const CalendarEntry& entry) {
    QJsonArray trend;
    const int points = entry.indicator % 4 == 0 ? 2 : 6;
    std::mt19937 random(quint32(entry.indicator * 7919 + 11));
    for (int i = 0; i < points; ++i) trend.append(std::round(std::uniform_real_distribution<double>(-1.0, 5.0)(random) * 10) / 10);
    return {{QStringLiteral("id"), QString::number(entry.id)},       {QStringLiteral("eventId"), QString::number(entry.indicator)},
            {QStringLiteral("countryCode"), entry.countryCode},      {QStringLiteral("title"), entry.title},
            {QStringLiteral("datetime"), QString::number(entry.datetime)}, {QStringLiteral("previous"), entry.previous},
            {QStringLiteral("forecast"), entry.forecast},            {QStringLiteral("actual"), entry.actual},
            {QStringLiteral("actualTrend"), trend}};
}

qint64 calendarNow(const SimCall& call) { return call.state.loginBook().now(); }

// One page of the window's entries that `keeps` takes, by the body's "page" and "size"; only the
// page's entries are made and written out (a busy week is read a page at a time).
QJsonObject calendarPage(const SimCall& call, SimCalendarBook& book, qint64 from, qint64 to,
                         const std::function<bool(const CalendarEntry&)>& keeps, QJsonObject (*json)(const CalendarEntry&)) {
    const int page = std::max(1, call.number(QStringLiteral("page"), 1));
    const int size = std::clamp(call.number(QStringLiteral("size"), 20), 1, 200);
    const SimCalendarBook::Page found =
        book.page(from, to, calendarNow(call), call.state.calendarReleasesPerDay, keeps, qsizetype(page - 1) * size, size);
    QJsonArray rows;
    for (const CalendarEntry& entry : found.entries) rows.append(json(entry));
    const qsizetype last = std::max<qsizetype>(1, (found.total + size - 1) / size);
    return {{QStringLiteral("total"), QString::number(found.total)}, {QStringLiteral("per_page"), QString::number(size)},
            {QStringLiteral("current_page"), QString::number(page)}, {QStringLiteral("last_page"), QString::number(last)},
            {QStringLiteral("list"), rows}};
}

SimReply calendarFeatured(const SimCall& call, SimCalendarBook& book) {
    const qint64 now = calendarNow(call);
    const QList<CalendarEntry> week = book.window(now - 2 * kCalendarDay, now + 5 * kCalendarDay, now, call.state.calendarReleasesPerDay);
    QJsonArray hot;
    for (const CalendarEntry& entry : week)
        if (entry.type == QLatin1String("data") && entry.impact == 3 && hot.size() < 8) hot.append(calendarHotJson(entry));
    QJsonObject main;
    for (const char* code : {"US", "AU", "CN", "EMU", "UK", "JP"}) {
        QJsonArray items;
        for (const CalendarEntry& entry : week) {
            if (entry.type != QLatin1String("data") || entry.countryCode != QLatin1String(code) || items.size() >= 6) continue;
            items.append(QJsonObject{{QStringLiteral("id"), QString::number(entry.id)}, {QStringLiteral("eventId"), QString::number(entry.indicator)},
                                     {QStringLiteral("countryCode"), entry.countryCode}, {QStringLiteral("title"), entry.title},
                                     {QStringLiteral("datetime"), QString::number(entry.datetime)}, {QStringLiteral("actual"), entry.actual}});
        }
        main.insert(QLatin1String(code), items);
    }
    return SimReply::ok(QJsonObject{{QStringLiteral("list"), QJsonObject{{QStringLiteral("hotEvents"), hot}, {QStringLiteral("mainEvents"), main}}}});
}

} // namespace

void addCalendarRoutes(SimRouter& router, SimCalendarBook& book) {
    router.add(QStringLiteral("app.flash_news/finance"), {"POST", false, {}, [&book](SimCall& call) {
                   const bool windowed = call.body.contains(QStringLiteral("start_time"));
                   if (!windowed) return calendarFeatured(call, book);
                   const qint64 from = call.text(QStringLiteral("start_time")).toLongLong();
                   const qint64 to = call.text(QStringLiteral("end_time")).toLongLong();
                   if (to < from) return SimReply::fail(400, QStringLiteral("end_time is before start_time"));
                   if (call.body.contains(QStringLiteral("country"))) {
                       const QString country = call.text(QStringLiteral("country"));
                       const auto ofCountry = [&country](const CalendarEntry& entry) {
                           return entry.type == QLatin1String("data") && entry.countryCode == country;
                       };
                       return SimReply::ok(calendarPage(call, book, from, to, ofCountry, calendarHotJson));
                   }
                   if (call.body.contains(QStringLiteral("type"))) {
                       const QString type = call.text(QStringLiteral("type"));
                       const auto ofType = [&type](const CalendarEntry& entry) { return entry.type == type; };
                       return SimReply::ok(calendarPage(call, book, from, to, ofType, calendarEntryJson));
                   }
                   // The week's important entries: the events of the highest impact and about one
                   // in six of such releases.
                   const bool important = call.text(QStringLiteral("important")) == QLatin1String("1");
                   const bool busy = call.state.calendarReleasesPerDay.has_value();
                   const auto listed = [important, busy](const CalendarEntry& entry) {
                       const bool isImportant = entry.impact == 3 && (busy || entry.type == QLatin1String("event") || entry.id % 6 == 0);
                       return entry.type != QLatin1String("holiday") && (!important || isImportant);
                   };
                   return SimReply::ok(calendarPage(call, book, from, to, listed, calendarEntryJson));
               }});
    router.add(QStringLiteral("app.flash_news/finance_detail"), {"POST", false, {QStringLiteral("id")}, [&book](SimCall& call) {
                   bool ok = false;
                   const qint64 id = call.text(QStringLiteral("id")).toLongLong(&ok);
                   if (ok && id >= 0) {
                       const qint64 now = calendarNow(call);
                       for (const CalendarEntry& entry : book.day(id / SimCalendarBook::kIdsPerDay, now, call.state.calendarReleasesPerDay))
                           if (entry.id == id) return SimReply::ok(calendarEntryJson(entry));
                   }
                   return SimReply::fail(404, QStringLiteral("Unknown calendar entry: %1").arg(call.text(QStringLiteral("id"))));
               }});
}
