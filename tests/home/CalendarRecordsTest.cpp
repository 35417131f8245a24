/*
 * Checks the calendar's records, reminder marks and effect texts directly, with no requests or
 * view models. Records are built from literal JSON through calendarJson, and calendarMarked
 * compares a list with a set of reminder UIDs and returns the list with its marks set. The
 * language is shared static state, so the last test sets it before it compares texts.
 */
#include "home/calendar/BVCalendarDataModel.h"
#include "home/calendar/featured/BVCalendarFeaturedModel.h"
#include "home/calendar/reminders/BVCalendarMarks.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

// The text must be valid JSON, as the parse result is dereferenced unchecked.
sys::JSON calendarJson(const char* text) { return *sys::JSON::tryParse(QByteArray(text)); }

} // namespace

TEST(CalendarRecords, EventRecordReadsLeniently) {
    const BVCalendarDataModel empty(calendarJson("{}"));
    EXPECT_EQ(empty, BVCalendarDataModel());
    // Types are converted both ways: the text "1234" becomes the number 1234, the number 1.5
    // becomes "1.5", and null becomes empty text.
    const BVCalendarDataModel full(calendarJson(R"({"id":"1234","type":"data","datetime":"1700000000.5","title":"CPI","actual":1.5,
        "previous":null,"countryCode":"US","currencyName":"USD","direction":"up","impactLevel":"2","language":"en"})"));
    EXPECT_EQ(full.id, 1234);
    EXPECT_EQ(full.actual, "1.5");
    EXPECT_EQ(full.previous, "");
    EXPECT_EQ(full.impactStars(), 2);
    EXPECT_FALSE(full.isAdd);
    EXPECT_EQ(BVCalendarDataModel(calendarJson(R"({"id":"abc","impactLevel":"x"})")).id, 0);
    EXPECT_EQ(BVCalendarDataModel(calendarJson(R"({"impactLevel":"x"})")).impactStars(), 0);
    // Stars stop at three, so level 5 gives 3; a level that is not a number gives 0.
    EXPECT_EQ(BVCalendarDataModel(calendarJson(R"({"impactLevel":5})")).impactStars(), 3);
}

TEST(CalendarRecords, FeaturedAnswerKeepsServerOrderAndEmptyEconomies) {
    const BVCalendarPageModel page(calendarJson(R"({"list":{"hotEvents":[{"id":7,"title":"B","actualTrend":[1,"2.5",true,"x"]},{"id":"3","title":"A"}],
        "mainEvents":{"US":[{"id":"2","actual":3.5},{"id":"1","actual":null}]}}})"));
    ASSERT_EQ(page.list.hotEvents.size(), 2);
    EXPECT_EQ(page.list.hotEvents[0].id, "7");
    // Each entry keeps its place: true counts as 1 and unreadable text as 0 instead of being left
    // out.
    EXPECT_EQ(page.list.hotEvents[0].actualTrend, (QList<double>{1, 2.5, 1, 0}));
    EXPECT_EQ(page.list.hotEvents[1].title, "A");
    const BVCalendarFeaturedMainModel& main = page.list.mainEvents;
    // "2" comes before "1" as in the answer; nothing is sorted by id.
    ASSERT_EQ(main.US.size(), 2);
    EXPECT_EQ(main.US[0].actual, "3.5");
    EXPECT_EQ(main.US[1].actual, "");
    for (const char* code : {"AU", "CN", "EMU", "JP", "UK"}) EXPECT_TRUE(main.economy(QLatin1String(code)).isEmpty()) << code;
    const BVCalendarPageModel none(calendarJson("{}"));
    EXPECT_TRUE(none.list.hotEvents.isEmpty());
    EXPECT_TRUE(none.list.mainEvents.US.isEmpty());
}

TEST(CalendarRecords, MarksFollowTheEventsIdNotItsTitle) {
    QList<BVCalendarDataModel> records(3);
    records[0].id = 11;
    records[0].title = QStringLiteral("CPI");
    records[1].id = 12;
    records[1].title = QStringLiteral("CPI"); // the same indicator another month: another event
    records[2].id = 13;
    records[2].title = QStringLiteral("Rate decision \u0007");
    // The empty UID in the set must not match any record.
    const auto marked = calendarMarked(records, {reminderUid(qint64(11)), reminderUid(qint64(13)), QString()});
    EXPECT_TRUE(marked[0].isAdd);
    EXPECT_FALSE(marked[1].isAdd);
    EXPECT_TRUE(marked[2].isAdd);
    EXPECT_NE(reminderUid(qint64(11)), reminderUid(QStringLiteral("CPI")));
    // An event without an id matches nothing; marks go when the reminder goes.
    QList<BVCalendarFeaturedHotModel> hot(1);
    // Starts out marked to show that calendarMarked also clears a mark, not just sets one.
    hot[0].isAdd = true;
    EXPECT_FALSE(calendarMarked(hot, {QString()})[0].isAdd);
    EXPECT_FALSE(calendarMarked(marked, {})[0].isAdd);
}

TEST(CalendarRecords, EffectTagTakesTheCurrency) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    // "slight" has a fixed text without the currency.
    EXPECT_EQ(calendarEffectText(QStringLiteral("slight"), QStringLiteral("USD")), sys::localized(QStringLiteral("影响较小")));
    EXPECT_TRUE(calendarEffectText(QStringLiteral("up"), QStringLiteral("USD")).contains("USD"));
    const QString down = calendarEffectText(QStringLiteral("down"), QStringLiteral("JPY"));
    EXPECT_TRUE(down.contains("JPY"));
    // An unknown effect gets the same text as "down".
    EXPECT_EQ(calendarEffectText(QStringLiteral("whatever"), QStringLiteral("JPY")), down);
    // The effect's name is case-sensitive, so "Up" is not read as "up".
    EXPECT_NE(calendarEffectText(QStringLiteral("Up"), QStringLiteral("JPY")), calendarEffectText(QStringLiteral("up"), QStringLiteral("JPY")));
    sys::Localization::setLanguage(QStringLiteral("zh-Hans"));
    EXPECT_EQ(calendarEffectText(QStringLiteral("up"), QStringLiteral("USD")), QStringLiteral("利好USD"));
}
