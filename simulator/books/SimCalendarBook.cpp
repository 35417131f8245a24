/*
 * Makes up a calendar's days from a random generator seeded with the day number and serves them in
 * slices. `made` builds a day or takes it from those kept, `page` walks the days of a time window,
 * filters and counts, and `asAt` copies an entry and adds its published value once its time has
 * come. The kept days thus hold nothing that depends on the current time. One generator feeds a
 * whole day, so adding, dropping or moving a draw changes what is drawn after it.
 */
#include "simulator/books/SimCalendarBook.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <random>

namespace {

using Entry = SimCalendarBook::Entry;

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
// Leaves out the last row, so a new economy with releases goes before that row and raises this
// count.
constexpr int kCalendarEconomiesWithReleases = 9;

const char* const kCalendarIndicators[] = {
    "CPI (YoY)", "CPI (MoM)", "Core CPI (YoY)", "Unemployment Rate", "GDP (QoQ)", "Retail Sales (MoM)", "Manufacturing PMI",
    "Services PMI", "Trade Balance", "Interest Rate Decision", "Industrial Production (MoM)", "PPI (YoY)",
    "Consumer Confidence", "Building Permits", "Current Account", "Nonfarm Payrolls", "Initial Jobless Claims", "Crude Oil Inventories"};
const char* const kCalendarEvents[] = {"Central Bank Governor Speaks", "Monetary Policy Meeting Minutes", "Finance Ministers Meeting",
                                       "Bond Auction", "Economic Outlook Report", "Press Conference"};
const char* const kCalendarHolidays[] = {"Bank Holiday", "National Day", "New Year's Day", "Labour Day", "Christmas Day"};
const char* const kCalendarDirections[] = {"up", "slight", "down"};

// The days kept: more than any window a request may ask for, so that a window's days stay.
constexpr qsizetype kCalendarDaysKept = 128;

QString calendarValue(std::mt19937& random, int decimals = 1) {
    std::uniform_real_distribution<double> value(-2.0, 6.0);
    return QString::number(value(random), 'f', decimals) + QLatin1Char('%');
}

// Rounds down rather than towards zero, so that times before the epoch land on the right day: -1
// gives (-1 - 86400 + 1) / 86400 = -1, where plain division would give day 0.
qint64 calendarDayOf(qint64 seconds) {
    constexpr qint64 day = SimCalendarBook::kDaySeconds;
    return seconds >= 0 ? seconds / day : (seconds - day + 1) / day;
}

} // namespace

// The reference points into `m_days` and can be relied on only until the next call that makes a
// day, which may clear or regrow the table. Callers finish with one day before asking for the
// next.
const QList<SimCalendarBook::Made>& SimCalendarBook::made(qint64 day, std::optional<int> releasesPerDay) {
    // A day with a given release count is kept apart from the same day with its own count, which
    // is stored under -1.
    const std::pair<qint64, int> key{day, releasesPerDay.value_or(-1)};
    if (const auto kept = m_days.constFind(key); kept != m_days.cend()) return *kept;
    if (m_days.size() >= kCalendarDaysKept) m_days.clear();
    ++m_daysMade;
    std::mt19937 random(quint32(day * 2654435761u));
    QList<Made> entries;
    const qint64 start = day * kDaySeconds;
    // Day 0 of the epoch was a Thursday, hence the 3; the added 7 keeps the sum positive for
    // earlier days. Weekends get 0 to 3 releases of their own, weekdays 0 to 140.
    const int weekday = int(((day % 7) + 7 + 3) % 7); // 0 Monday
    const int ownReleases = weekday >= 5 ? int(random() % 4) : int(random() % 141);
    // The cap keeps the ids below those of the next day: release 199 gets number 199, release 200
    // jumps over the events and holidays to 400, and 798, the last possible, gets 998.
    const int releases = std::clamp(releasesPerDay.value_or(ownReleases), 0, 799);
    for (int i = 0; i < releases; ++i) {
        Made made;
        Entry& entry = made.entry;
        entry.id = day * kIdsPerDay + (i < 200 ? i : i + 200);
        entry.type = QStringLiteral("data");
        // With 140 releases the step is 86400 / 140 = 617 seconds, the first one falling five
        // minutes after midnight.
        entry.datetime = start + qint64(i) * (kDaySeconds / std::max(releases, 1)) + 300;
        const CalendarEconomy& economy = kCalendarEconomies[random() % kCalendarEconomiesWithReleases];
        entry.indicator = int(random() % std::size(kCalendarIndicators));
        entry.countryCode = QLatin1String(economy.code);
        entry.currencyName = QLatin1String(economy.currency);
        entry.title = QStringLiteral("%1 %2").arg(QLatin1String(economy.name), QLatin1String(kCalendarIndicators[entry.indicator]));
        entry.impact = releasesPerDay ? 3 : 1 + int(random() % 3);
        entry.previous = calendarValue(random);
        entry.forecast = random() % 5 == 0 ? QString() : calendarValue(random);
        // Held beside the entry and not in `actual`, so that `asAt` can decide at each read
        // whether it shows.
        made.published = calendarValue(random);
        made.publishedDirection = QLatin1String(kCalendarDirections[random() % 3]);
        entry.content = QStringLiteral("The %1 figure is watched as a measure of the economy. "
                                       "See <a href=\"https://example.com/%2\">the release notes</a> and the "
                                       "<a class=\"x\" href=\"bv://calendar/detail?a=%2\">previous release</a>.")
                            .arg(entry.title)
                            .arg(entry.id);
        entries.append(made);
    }
    const int events = int(random() % 7);
    for (int i = 0; i < events; ++i) {
        Made made;
        Entry& entry = made.entry;
        entry.id = day * kIdsPerDay + 200 + i;
        entry.type = QStringLiteral("event");
        entry.datetime = start + 3600 + qint64(i) * 7200;
        const CalendarEconomy& economy = kCalendarEconomies[random() % kCalendarEconomiesWithReleases];
        entry.countryCode = QLatin1String(economy.code);
        entry.currencyName = QLatin1String(economy.currency);
        entry.title = QStringLiteral("%1 %2").arg(QLatin1String(economy.name), QLatin1String(kCalendarEvents[random() % std::size(kCalendarEvents)]));
        entry.impact = 1 + int(random() % 3);
        entry.content = entry.title + QLatin1Char('.');
        entries.append(made);
    }
    const int holidays = random() % 3 == 0 ? 1 + int(random() % 4) : 0;
    for (int i = 0; i < holidays; ++i) {
        Made made;
        Entry& entry = made.entry;
        entry.id = day * kIdsPerDay + 300 + i;
        entry.type = QStringLiteral("holiday");
        entry.datetime = start;
        const CalendarEconomy& economy = kCalendarEconomies[random() % kCalendarEconomiesWithReleases];
        entry.countryCode = QLatin1String(economy.code);
        entry.currencyName = QLatin1String(economy.currency);
        entry.title = QStringLiteral("%1 - %2, markets closed").arg(QLatin1String(economy.name), QLatin1String(kCalendarHolidays[random() % std::size(kCalendarHolidays)]));
        entry.impact = 1;
        entries.append(made);
    }
    // The three kinds were appended group by group, while readers expect time order within the
    // day. A stable sort keeps entries of equal time in the order they were made.
    std::stable_sort(entries.begin(), entries.end(), [](const Made& a, const Made& b) { return a.entry.datetime < b.entry.datetime; });
    return *m_days.insert(key, std::move(entries));
}

SimCalendarBook::Entry SimCalendarBook::asAt(const Made& made, qint64 now) {
    Entry entry = made.entry;
    // Events and holidays have no published value and pass unchanged; a release due exactly at
    // `now` already shows its own.
    if (entry.datetime <= now && !made.published.isEmpty()) {
        entry.actual = made.published;
        entry.direction = made.publishedDirection;
    }
    return entry;
}

QList<SimCalendarBook::Entry> SimCalendarBook::day(qint64 day, qint64 now, std::optional<int> releasesPerDay) {
    QList<Entry> entries;
    for (const Made& kept : made(day, releasesPerDay)) entries.append(asAt(kept, now));
    return entries;
}

QList<SimCalendarBook::Entry> SimCalendarBook::window(qint64 from, qint64 to, qint64 now, std::optional<int> releasesPerDay) {
    return page(from, to, now, releasesPerDay, {}, 0, std::numeric_limits<qsizetype>::max()).entries;
}

SimCalendarBook::Page SimCalendarBook::page(qint64 from, qint64 to, qint64 now, std::optional<int> releasesPerDay,
                                            const std::function<bool(const Entry&)>& keeps, qsizetype first, qsizetype count) {
    Page found;
    // A span of exactly 62 days is allowed and can touch 63 calendar days, still fewer than are
    // kept.
    if (to < from || to - from > 62 * kDaySeconds) return found;
    for (qint64 d = calendarDayOf(from); d <= calendarDayOf(to); ++d)
        for (const Made& kept : made(d, releasesPerDay)) {
            if (kept.entry.datetime < from || kept.entry.datetime > to || (keeps && !keeps(kept.entry))) continue;
            // Counting goes on past the page so that `total` covers the whole window. With `first`
            // 20 and `count` 10, matches 20 to 29 are copied. Subtracting `first` rather than
            // adding it to `count` avoids an overflow when `window` passes the largest count there
            // is.
            if (found.total >= first && found.total - first < count) found.entries.append(asAt(kept, now));
            ++found.total;
        }
    return found;
}
