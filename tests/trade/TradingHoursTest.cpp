/*
 * Pins down the plain functions behind a trading-hours panel: building the seven-row day table,
 * finding today's row, classifying the next opening and formatting the countdown. Rows run Monday
 * to Sunday, so the index from tradingTodayIndex counts from 0 to 6 in the same order. The current
 * time is passed in as an argument, which keeps the results independent of the clock.
 */
#include "trade/panels/BVTradingHours.h"

#include "sys/Localization.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

QStringList hoursOfDays(const std::optional<QStringList>& week, const std::optional<QString>& type) {
    QStringList out;
    for (const auto& row : tradingDayTable(week, type)) out << row.value(QStringLiteral("b"));
    return out;
}

} // namespace

TEST(TradingHours, DayTableFillsTheWeekend) {
    // Goes through the same lookup as the expected day names below, so the comparisons do not
    // depend on the language in use.
    const QString closed = sys::localized(QStringLiteral("休市"));
    const QStringList seven{"1", "2", "3", "4", "5", "6", "7"};
    const QStringList five{"1", "2", "3", "4", "5"};
    const QStringList six{"1", "2", "3", "4", "5", "6"};
    EXPECT_EQ(hoursOfDays(seven, QStringLiteral("1")), seven);
    // With five entries the type decides the weekend: exactly "1" closes it.
    EXPECT_EQ(hoursOfDays(five, QStringLiteral("1")), (QStringList{"1", "2", "3", "4", "5", closed, closed}));
    // No type, "1 " with a trailing space and "2" are all treated alike: Saturday and Sunday
    // repeat the first entry. The match on "1" is therefore exact, without trimming.
    for (const auto& type : {std::optional<QString>(), std::optional<QString>("1 "), std::optional<QString>("2")})
        EXPECT_EQ(hoursOfDays(five, type), (QStringList{"1", "2", "3", "4", "5", "1", "1"}));
    // A sixth entry is not used for Saturday. Short of seven entries, the weekend comes from the
    // type rule, so "6" disappears.
    EXPECT_EQ(hoursOfDays(six, QStringLiteral("2")), (QStringList{"1", "2", "3", "4", "5", "1", "1"}));
    // Too short a schedule, or none, leaves the days it cannot fill empty.
    EXPECT_EQ(hoursOfDays(QStringList{"1", "2"}, QStringLiteral("1")), (QStringList{"1", "2", "", "", "", closed, closed}));
    EXPECT_EQ(hoursOfDays(std::nullopt, std::nullopt), QStringList(7, QString()));
    const auto table = tradingDayTable(seven, std::nullopt);
    EXPECT_EQ(table.first().value("a"), sys::localized(QStringLiteral("周一")));
    EXPECT_EQ(table.last().value("a"), sys::localized(QStringLiteral("周日")));
}

TEST(TradingHours, TodayFollowsTheGivenZone) {
    const QTimeZone utc = QTimeZone::utc();
    EXPECT_EQ(tradingTodayIndex(QDateTime(QDate(2026, 12, 14), QTime(12, 0), utc)), 0); // Monday
    EXPECT_EQ(tradingTodayIndex(QDateTime(QDate(2026, 12, 19), QTime(12, 0), utc)), 5); // Saturday
    EXPECT_EQ(tradingTodayIndex(QDateTime(QDate(2026, 12, 20), QTime(12, 0), utc)), 6); // Sunday
    // Sunday 23:30 in UTC is already Monday 08:30 in Tokyo.
    const QDateTime late(QDate(2026, 12, 20), QTime(23, 30), utc);
    // The weekday must come from the date in the value's own zone. Converting back to UTC first
    // would give 6 here instead of 0.
    EXPECT_EQ(tradingTodayIndex(late.toTimeZone(QTimeZone("Asia/Tokyo"))), 0);
}

TEST(TradingHours, NextOpeningStates) {
    using St = BVNextOpeningState;
    const double now = 1'800'000'000;
    struct Case {
        QString status, next;
        St state;
    };
    // Status "0" wins before the time is parsed, hence paused despite the unreadable text.
    // Otherwise the whole string must be a number, and a leading space or trailing letter rejects
    // it. The gap to now then decides: 1800 s or more is later, above 0 and below 1800 is soon, 0
    // or less is opened.
    const Case cases[] = {
        {"0", "not a number", St::paused},
        {"1", "", St::invalidTime},
        {"1", " 1800001800", St::invalidTime},
        {"1", "1800001800a", St::invalidTime},
        {"1", "1800001800", St::openingLater},     // exactly 1800 s ahead
        {"1", "1800001799.9", St::openingSoon},
        {"1", "1800000061.9", St::openingSoon},
        {"1", "1800000000", St::opened},
        {"", "1799999000", St::opened},
    };
    for (const auto& c : cases) EXPECT_EQ(nextOpening(c.status, c.next, now).state, c.state) << c.next.toStdString();
    EXPECT_DOUBLE_EQ(nextOpening("1", "1800001799.5", now).openingTime, 1800001799.5);
}

TEST(TradingHours, CountdownText) {
    // Fractions of a second are cut off, not rounded: 1799.9 becomes 1799, which is 29 * 60 + 59.
    EXPECT_EQ(countdownText(1799.9), QStringLiteral("29:59"));
    EXPECT_EQ(countdownText(61.9), QStringLiteral("01:01"));
    EXPECT_EQ(countdownText(0.4), QStringLiteral("00:00"));
    EXPECT_EQ(countdownText(600), QStringLiteral("10:00"));
}
