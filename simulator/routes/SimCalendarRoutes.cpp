// The economic calendar: "app.flash_news/finance" answers by its body (the featured page, a day's
// list of one type, one economy's releases, the week's important entries) and
// "app.flash_news/finance_detail" one entry. Every day is seeded from its date, so any date has the
// same entries each time: 0 to 140 releases over several economies, a few events and holidays,
// the past ones with their actual value and its direction.
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr qint64 kCalendarDay = 86400;
// Ids: day index × 1000 + the entry's number: releases 0–199, events 200–299, holidays 300–399;
// the releases of a day busier than 200 (a benchmark's week) go on at 400–999.
constexpr qint64 kCalendarIdsPerDay = 1000;

struct CalendarEconomy {
    const char* code;
    const char* currency;
    const char* name;
};
// "NZ" is listed but never has a release: one economy with nothing to show.
const CalendarEconomy kCalendarEconomies[] = {
    {"US", "USD", "United States"}, {"EMU", "EUR", "Euro area"}, {"UK", "GBP", "United Kingdom"}, {"JP", "JPY", "Japan"},
    {"CN", "CNY", "China"},         {"AU", "AUD", "Australia"},  {"CA", "CAD", "Canada"},         {"CH", "CHF", "Switzerland"},
    {"DE", "EUR", "Germany"},       {"NZ", "NZD", "New Zealand"}};
constexpr int kCalendarEconomiesWithReleases = 9;

const char* const kCalendarIndicators[] = {
    "CPI (YoY)", "CPI (MoM)", "Core CPI (YoY)", "Unemployment Rate", "GDP (QoQ)", "Retail Sales (MoM)", "Manufacturing PMI",
    "Services PMI", "Trade Balance", "Interest Rate Decision", "Industrial Production (MoM)", "PPI (YoY)",
    "Consumer Confidence", "Building Permits", "Current Account", "Nonfarm Payrolls", "Initial Jobless Claims", "Crude Oil Inventories"};
const char* const kCalendarEvents[] = {"Central Bank Governor Speaks", "Monetary Policy Meeting Minutes", "Finance Ministers Meeting",
                                       "Bond Auction", "Economic Outlook Report", "Press Conference"};
const char* const kCalendarHolidays[] = {"Bank Holiday", "National Day", "New Year's Day", "Labour Day", "Christmas Day"};
const char* const kCalendarDirections[] = {"up", "slight", "down"};

struct CalendarEntry {
    qint64 id = 0;
    QString type;
    qint64 datetime = 0;
    QString title;
    QString content;
    QString previous, forecast, actual;
    QString countryCode, currencyName, direction;
    int impact = 1;
    int indicator = -1; // the release's indicator, for trends
};

QString calendarValue(std::mt19937& random, int decimals = 1) {
    std::uniform_real_distribution<double> value(-2.0, 6.0);
    return QString::number(value(random), 'f', decimals) + QLatin1Char('%');
}

// The entries of one UTC day, in time order; `releases` when given is the day's number of releases.
QList<CalendarEntry> calendarDay(qint64 day, qint64 now, std::optional<int> releasesPerDay) {
    std::mt19937 random(quint32(day * 2654435761u));
    QList<CalendarEntry> entries;
    const qint64 start = day * kCalendarDay;
    const int weekday = int(((day % 7) + 7 + 3) % 7); // 0 Monday
    const int ownReleases = weekday >= 5 ? int(random() % 4) : int(random() % 141);
    const int releases = std::clamp(releasesPerDay.value_or(ownReleases), 0, 799);
    for (int i = 0; i < releases; ++i) {
        CalendarEntry entry;
        entry.id = day * kCalendarIdsPerDay + (i < 200 ? i : i + 200);
        entry.type = QStringLiteral("data");
        entry.datetime = start + qint64(i) * (kCalendarDay / std::max(releases, 1)) + 300;
        const CalendarEconomy& economy = kCalendarEconomies[random() % kCalendarEconomiesWithReleases];
        entry.indicator = int(random() % std::size(kCalendarIndicators));
        entry.countryCode = QLatin1String(economy.code);
        entry.currencyName = QLatin1String(economy.currency);
        entry.title = QStringLiteral("%1 %2").arg(QLatin1String(economy.name), QLatin1String(kCalendarIndicators[entry.indicator]));
        entry.impact = releasesPerDay ? 3 : 1 + int(random() % 3);
        entry.previous = calendarValue(random);
        entry.forecast = random() % 5 == 0 ? QString() : calendarValue(random);
        const QString published = calendarValue(random);
        const char* direction = kCalendarDirections[random() % 3];
        if (entry.datetime <= now) {
            entry.actual = published;
            entry.direction = QLatin1String(direction);
        }
        entry.content = QStringLiteral("The %1 figure is watched as a measure of the economy. "
                                       "See <a href=\"https://example.com/%2\">the release notes</a> and the "
                                       "<a class=\"x\" href=\"bv://calendar/detail?a=%2\">previous release</a>.")
                            .arg(entry.title)
                            .arg(entry.id);
        entries.append(entry);
    }
    const int events = int(random() % 7);
    for (int i = 0; i < events; ++i) {
        CalendarEntry entry;
        entry.id = day * kCalendarIdsPerDay + 200 + i;
        entry.type = QStringLiteral("event");
        entry.datetime = start + 3600 + qint64(i) * 7200;
        const CalendarEconomy& economy = kCalendarEconomies[random() % kCalendarEconomiesWithReleases];
        entry.countryCode = QLatin1String(economy.code);
        entry.currencyName = QLatin1String(economy.currency);
        entry.title = QStringLiteral("%1 %2").arg(QLatin1String(economy.name), QLatin1String(kCalendarEvents[random() % std::size(kCalendarEvents)]));
        entry.impact = 1 + int(random() % 3);
        entry.content = entry.title + QLatin1Char('.');
        entries.append(entry);
    }
    const int holidays = random() % 3 == 0 ? 1 + int(random() % 4) : 0;
    for (int i = 0; i < holidays; ++i) {
        CalendarEntry entry;
        entry.id = day * kCalendarIdsPerDay + 300 + i;
        entry.type = QStringLiteral("holiday");
        entry.datetime = start;
        const CalendarEconomy& economy = kCalendarEconomies[random() % kCalendarEconomiesWithReleases];
        entry.countryCode = QLatin1String(economy.code);
        entry.currencyName = QLatin1String(economy.currency);
        entry.title = QStringLiteral("%1 - %2, markets closed").arg(QLatin1String(economy.name), QLatin1String(kCalendarHolidays[random() % std::size(kCalendarHolidays)]));
        entry.impact = 1;
        entries.append(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const CalendarEntry& a, const CalendarEntry& b) { return a.datetime < b.datetime; });
    return entries;
}

qint64 calendarDayOf(qint64 seconds) { return seconds >= 0 ? seconds / kCalendarDay : (seconds - kCalendarDay + 1) / kCalendarDay; }

// Entries starting in [from, to], in time order.
QList<CalendarEntry> calendarWindow(qint64 from, qint64 to, qint64 now, std::optional<int> releasesPerDay) {
    QList<CalendarEntry> found;
    if (to < from || to - from > 62 * kCalendarDay) return found;
    for (qint64 day = calendarDayOf(from); day <= calendarDayOf(to); ++day)
        for (const CalendarEntry& entry : calendarDay(day, now, releasesPerDay))
            if (entry.datetime >= from && entry.datetime <= to) found.append(entry);
    return found;
}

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

// One page of the entries found, only the page's entries written out (a busy week is read a page
// at a time).
QJsonObject calendarPage(const QList<CalendarEntry>& all, QJsonObject (*json)(const CalendarEntry&), int page, int size) {
    page = std::max(1, page);
    size = std::clamp(size, 1, 200);
    QJsonArray rows;
    for (qsizetype i = qsizetype(page - 1) * size; i < all.size() && i < qsizetype(page) * size; ++i) rows.append(json(all[i]));
    const qsizetype last = std::max<qsizetype>(1, (all.size() + size - 1) / size);
    return {{QStringLiteral("total"), QString::number(all.size())}, {QStringLiteral("per_page"), QString::number(size)},
            {QStringLiteral("current_page"), QString::number(page)}, {QStringLiteral("last_page"), QString::number(last)},
            {QStringLiteral("list"), rows}};
}

qint64 calendarNow(const SimCall& call) { return call.state.loginBook().now(); }

SimReply calendarFeatured(const SimCall& call) {
    const qint64 now = calendarNow(call);
    const QList<CalendarEntry> week = calendarWindow(now - 2 * kCalendarDay, now + 5 * kCalendarDay, now, call.state.calendarReleasesPerDay);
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

void addCalendarRoutes(SimRouter& router) {
    router.add(QStringLiteral("app.flash_news/finance"), {"POST", false, {}, [](SimCall& call) {
                   const qint64 now = calendarNow(call);
                   const int page = call.number(QStringLiteral("page"), 1);
                   const int size = call.number(QStringLiteral("size"), 20);
                   const bool windowed = call.body.contains(QStringLiteral("start_time"));
                   if (!windowed) return calendarFeatured(call);
                   const qint64 from = call.text(QStringLiteral("start_time")).toLongLong();
                   const qint64 to = call.text(QStringLiteral("end_time")).toLongLong();
                   if (to < from) return SimReply::fail(400, QStringLiteral("end_time is before start_time"));
                   QList<CalendarEntry> all;
                   QJsonObject (*json)(const CalendarEntry&) = calendarEntryJson;
                   if (call.body.contains(QStringLiteral("country"))) {
                       const QString country = call.text(QStringLiteral("country"));
                       json = calendarHotJson;
                       for (const CalendarEntry& entry : calendarWindow(from, to, now, call.state.calendarReleasesPerDay))
                           if (entry.type == QLatin1String("data") && entry.countryCode == country) all.append(entry);
                   } else if (call.body.contains(QStringLiteral("type"))) {
                       const QString type = call.text(QStringLiteral("type"));
                       for (const CalendarEntry& entry : calendarWindow(from, to, now, call.state.calendarReleasesPerDay))
                           if (entry.type == type) all.append(entry);
                   } else {
                       // The week's important entries: the events of the highest impact and about one
                       // in six of such releases.
                       const bool important = call.text(QStringLiteral("important")) == QLatin1String("1");
                       const bool busy = call.state.calendarReleasesPerDay.has_value();
                       const auto isImportant = [busy](const CalendarEntry& entry) {
                           return entry.impact == 3 && (busy || entry.type == QLatin1String("event") || entry.id % 6 == 0);
                       };
                       for (const CalendarEntry& entry : calendarWindow(from, to, now, call.state.calendarReleasesPerDay))
                           if (entry.type != QLatin1String("holiday") && (!important || isImportant(entry))) all.append(entry);
                   }
                   return SimReply::ok(calendarPage(all, json, page, size));
               }});
    router.add(QStringLiteral("app.flash_news/finance_detail"), {"POST", false, {QStringLiteral("id")}, [](SimCall& call) {
                   bool ok = false;
                   const qint64 id = call.text(QStringLiteral("id")).toLongLong(&ok);
                   if (ok && id >= 0) {
                       const qint64 now = calendarNow(call);
                       for (const CalendarEntry& entry : calendarDay(id / kCalendarIdsPerDay, now, call.state.calendarReleasesPerDay))
                           if (entry.id == id) return SimReply::ok(calendarEntryJson(entry));
                   }
                   return SimReply::fail(404, QStringLiteral("Unknown calendar entry: %1").arg(call.text(QStringLiteral("id"))));
               }});
}
