// The calendar's rows and small views, configured from records: figures, tags, stars, bells,
// trends, the strip's days and the sheet's month titles, the detail's text.
#include "base/LineChartView.h"
#include "home/calendar/BVCalendarDayCells.h"
#include "home/calendar/BVCalendarDetailViewController.h"
#include "home/calendar/BVCalendarFeaturedViewController.h"
#include "home/calendar/BVCalendarStateView.h"
#include "home/calendar/BVHomeCalendarModel.h"
#include "home/calendar/BVHomeCalendarRatingView.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 kViewsNow = 1'760'000'000;

BVCalendarDataModel calendarRow(const QString& direction, const QString& actual, const QString& impact, qint64 at) {
    BVCalendarDataModel model;
    model.title = QStringLiteral("CPI");
    model.direction = direction;
    model.actual = actual;
    model.impactLevel = impact;
    model.currencyName = QStringLiteral("USD");
    model.datetime = QString::number(at);
    return model;
}

} // namespace

TEST(CalendarViews, DataRowShowsTagPillFiguresStarsAndBell) {
    struct Case {
        const char* direction;
        const char* actual;
        const char* impact;
        qint64 at;
        bool tag, pill, bell;
        int stars;
    } cases[] = {
        {"up", "1.2%", "3", kViewsNow, true, false, true, 3},
        {"slight", "", "2.5", kViewsNow + 10, true, false, true, 0},
        {"", "", "", kViewsNow - 1, false, true, false, 0},
        {"", "0", "5", kViewsNow + 1, false, false, true, 3},
    };
    BVCalendarDataCell cell;
    for (const Case& c : cases) {
        cell.configure(calendarRow(QLatin1String(c.direction), QLatin1String(c.actual), QLatin1String(c.impact), c.at), kViewsNow);
        EXPECT_EQ(!cell.stateView()->isHidden(), c.tag) << c.direction << c.actual;
        EXPECT_EQ(!cell.unannouncedView()->isHidden(), c.pill) << c.direction << c.actual;
        EXPECT_EQ(!cell.msgButton()->isHidden(), c.bell) << c.at;
        EXPECT_EQ(cell.ratingView()->filledStars(), c.stars) << c.impact;
    }
    EXPECT_EQ(cell.previousLabel()->text(), "--");
    EXPECT_EQ(cell.actualLabel()->text(), "0");
    // One row is a card with four round corners and no separator; the first of two keeps its line.
    cell.placeInCard(0, 1);
    EXPECT_TRUE(cell.lineView()->isHidden());
    cell.placeInCard(0, 2);
    EXPECT_FALSE(cell.lineView()->isHidden());

    BVCalendarEventCell event;
    BVCalendarDataModel added = calendarRow(QString(), QString(), QStringLiteral("2"), kViewsNow + 60);
    added.isAdd = true;
    event.configure(added, kViewsNow);
    EXPECT_TRUE(event.msgButton()->isSelected());
    EXPECT_EQ(event.ratingView()->filledStars(), 2);
    event.configure(calendarRow(QString(), QString(), QString(), kViewsNow - 1), kViewsNow);
    EXPECT_TRUE(event.msgButton()->isHidden());
}

TEST(CalendarViews, EffectTagFollowsTheExactDirection) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    BVCalendarStateView tag;
    tag.configure(QStringLiteral("up"), QStringLiteral("USD"));
    const QString up = tag.titleLabel()->text();
    tag.configure(QStringLiteral("Up"), QStringLiteral("USD"));
    EXPECT_NE(tag.titleLabel()->text(), up); // "Up" is another word: negative
    EXPECT_EQ(tag.titleLabel()->text(), calendarEffectText(QStringLiteral("down"), QStringLiteral("USD")));
}

TEST(CalendarViews, FeaturedCardDrawsATrendFromThreeValues) {
    BVCalendarFeaturedCell cell;
    BVCalendarFeaturedHotModel model;
    model.datetime = QString::number(kViewsNow);
    model.actualTrend = {1, 2};
    cell.configure(model, kViewsNow);
    EXPECT_TRUE(cell.trendView()->isHidden());
    model.actualTrend = {1, 2, 3};
    cell.configure(model, kViewsNow);
    EXPECT_FALSE(cell.trendView()->isHidden());
    EXPECT_EQ(cell.trendView()->dataPoints().size(), 3u);
}

TEST(CalendarViews, StripDaysAroundADateAndMonthTitles) {
    const QDateTime picked(QDate(2026, 3, 1), QTime(9, 30));
    const QList<BVHomeCalendarModel> days = BVHomeCalendarModel::makeDays(picked, QStringLiteral("en"));
    ASSERT_EQ(days.size(), 121);
    EXPECT_EQ(days[60].date, picked);
    EXPECT_EQ(days.first().date.date(), QDate(2025, 12, 31));
    EXPECT_EQ(days.last().date.date(), QDate(2026, 4, 30));
    EXPECT_EQ(days[60].year, "2026");
    EXPECT_EQ(days[60].month, "03");
    EXPECT_EQ(days[60].day, "01");
    EXPECT_EQ(days[60].week, "Sun");
    EXPECT_EQ(days.first().date.time(), picked.time());

    const QDate march(2026, 3, 1);
    EXPECT_EQ(calendarMonthTitle(march, QStringLiteral("zh-Hans")), QStringLiteral("2026年3月"));
    EXPECT_EQ(calendarMonthTitle(march, QStringLiteral("en")), QStringLiteral("Mar 2026"));
    EXPECT_EQ(calendarMonthTitle(march, QStringLiteral("ar")), QLocale(QStringLiteral("ar")).toString(march, QStringLiteral("MMMM yyyy")));
}

TEST(CalendarViews, DetailTextKeepsTheWordsOfItsLinks) {
    struct Case {
        const char* content;
        const char* shown;
    } cases[] = {
        {"See <a href=\"https://x\">the notes</a>.", "See the notes."},
        {"Canada rose > 2%", "Canada rose > 2%"},
        {"<p>One</p> <b>two</b>", "<p>Onep> <b>twob>"},
        {"<a class=\"x\" href=\"bv://calendar/detail?a=1\">previous</a>", "previous"},
    };
    for (const Case& c : cases) EXPECT_EQ(calendarDetailContent(QString::fromUtf8(c.content)), QString::fromUtf8(c.shown)) << c.content;
}
