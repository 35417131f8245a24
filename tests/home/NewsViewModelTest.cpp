// News and flash news without a window: the flash record (seconds from milliseconds, importance,
// the row height), the typewriter's steps, the article's document and the commentary's loads.
#include "base/model/ErrorTracker.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"

#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVNotificationName.h"
#include "home/news/BVHomeNewsModel.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "home/news/BVHomeBreakingDetailViewModel.h"
#include "home/news/BVHomeNewsDetailsViewModel.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "sys/NotificationCenter.h"

#include <QJsonArray>
#include <gtest/gtest.h>

// An article's time as its row shows it: relative today, "昨天" yesterday, else the language's
// pattern; any text that is not a plain number shows nothing.
TEST(NewsTime, RelativeTodayYesterdayAndTheLanguagesPatternOtherwise) {
    // A fixed local afternoon keeps the cases steady: an hour before 14:30 is still the same day,
    // and every other time is built in the same local zone, so the machine's time zone does not
    // matter.
    const QDateTime now(QDate(2026, 3, 10), QTime(14, 30, 0));
    const auto at = [&](qint64 secondsAgo) { return QString::number(now.toSecsSinceEpoch() - secondsAgo); };
    struct Case {
        QString time;
        QString shown;
    };
    // The cases sit on the edges: 59 s is still "just now", 60 s is minute 1, 3599 s is minute 59
    // and 3600 s is hour 1. A time 30 s ahead also counts as "just now". 23:50 the evening before
    // is only 14 h 40 min back, yet it shows as yesterday because the calendar day decides. A
    // space on either side already makes the text no plain number.
    const Case cases[] = {
        {at(-30), sys::localized("刚刚")},
        {at(59), sys::localized("刚刚")},
        {at(60), sys::localized("分钟前").arg("1")},
        {at(3599), sys::localized("分钟前").arg("59")},
        {at(3600), sys::localized("小时前").arg("1")},
        {QString::number(QDateTime(QDate(2026, 3, 9), QTime(23, 50)).toSecsSinceEpoch()), sys::localized("昨天") + " 23:50"},
        {QString::number(QDateTime(QDate(2026, 3, 8), QTime(9, 5)).toSecsSinceEpoch()), "08 Mar, 09:05"},
        {"", ""},
        {" " + at(60), ""},
        {at(60) + " ", ""},
        {"abc", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(newsTimeText(c.time, now), c.shown) << c.time.toStdString();
    // The language is shared by the whole process, so it is put back to "en" below for the tests
    // that run afterwards; the "08 Mar" case above needs English as well.
    BVLanguageManager::shared().setLanguage("zh-Hant");
    EXPECT_EQ(newsTimeText(QString::number(QDateTime(QDate(2026, 3, 8), QTime(9, 5)).toSecsSinceEpoch()), now), QString::fromUtf8("03月08日 09:05"));
    BVLanguageManager::shared().setLanguage("en");
}

// An article carries its flags as Booleans and its instruments as records in the server's order;
// numbers stay text.
TEST(NewsRecord, FlagsInstrumentsAndTextsAsTheServerWroteThem) {
    // Missing fields must read as false, an empty list or empty text.
    const BVHomeNewsModel empty{sys::JSON(QJsonObject{})};
    EXPECT_FALSE(empty.isTop);
    EXPECT_FALSE(empty.isHot);
    EXPECT_TRUE(empty.instruments.isEmpty());
    EXPECT_EQ(empty.time, "");
    // The second instrument is an empty object: it stays in the list as a record of empty texts,
    // so positions still match the server's array.
    const BVHomeNewsModel article{sys::JSON(QJsonObject{
        {"time", 1700000000}, {"isTop", true}, {"isHot", false}, {"upCount", 12},
        {"instruments", QJsonArray{QJsonObject{{"symbol", "EURUSD"}, {"name", "Euro"}, {"dailyChangeInPercentage", 0.25}}, QJsonObject{}}}})};
    EXPECT_EQ(article.time, "1700000000");
    EXPECT_TRUE(article.isTop);
    EXPECT_FALSE(article.isHot);
    EXPECT_EQ(article.upCount, "12");
    ASSERT_EQ(article.instruments.size(), 2);
    EXPECT_EQ(article.instruments[0].symbol, "EURUSD");
    EXPECT_EQ(article.instruments[0].name, "Euro");
    EXPECT_EQ(article.instruments[0].dailyChangeInPercentage, "0.25");
    EXPECT_EQ(article.instruments[1].symbol, "");
    EXPECT_EQ(article.instruments[1].dailyChangeInValue, "");
    // An explicit null gives the same empty list as a missing key.
    EXPECT_TRUE(BVHomeNewsModel(sys::JSON(QJsonObject{{"instruments", QJsonValue::Null}})).instruments.isEmpty());
}

// The second argument is the width the row is measured for; the height is worked out when the
// record is built, so it is there before any cell exists.
TEST(FlashRecord, SecondsFromMillisecondsImportanceAndRowHeight) {
    // The 999 ms at the end tell truncation from rounding: 1700000000999 / 1000 must give
    // 1700000000, where rounding would give 1700000001.
    const BVHomeBreakingModel item(sys::JSON(QJsonObject{{"id", 7}, {"summary", "Gold rose"}, {"createTime", 1700000000999LL}, {"importantLevel", "0"}}), 375.0);
    EXPECT_EQ(item.id, "7");
    EXPECT_EQ(item.createTime, "1700000000");
    // The level "0" is the important one, while a missing level is not, so absence must not be
    // read as zero.
    EXPECT_TRUE(item.isImportant());
    EXPECT_GT(item.cellHeight, 0);
    // The height is a whole number, rounded up, so it equals its own ceiling.
    EXPECT_EQ(item.cellHeight, std::ceil(item.cellHeight));
    const BVHomeBreakingModel bare(sys::JSON(QJsonObject{}), 375.0);
    // Unlike an article's time, a missing time becomes "0" here and not empty text; without a
    // summary the row has no height at all.
    EXPECT_EQ(bare.createTime, "0");
    EXPECT_FALSE(bare.isImportant());
    EXPECT_EQ(bare.cellHeight, 0);
    // A long summary wraps onto more lines.
    const QString longText = QString("The dollar index moved after the data release. ").repeated(6);
    // Comparing two measured heights, and not fixed numbers, keeps the check free of the exact
    // font metrics.
    EXPECT_GT(BVHomeBreakingModel::summaryHeight(longText, 375.0), 2 * BVHomeBreakingModel::summaryHeight("Gold rose", 375.0));
}

// The typewriter takes its time from the scheduler it is given, so text moves on only when the
// test advances the clock.
TEST(FlashTypewriter, TypesOneGraphemeEvery40msAndStartsAgainOnRestart) {
    auto scheduler = rx::TestScheduler::make();
    BVTypewriter typewriter(scheduler);
    QStringList shown;
    const QString hundred = QString("x").repeated(100);
    typewriter.start(hundred, [&](const QString& text) { shown << text; });
    // start() reports the empty text at once, before any time has passed.
    EXPECT_EQ(shown, QStringList{""});
    // 3960 / 40 = 99 steps, one short of the end; the next 40 ms bring the last letter, and the
    // typewriter stops with that step and not one tick later.
    scheduler->advanceBy(std::chrono::milliseconds(3960));
    EXPECT_EQ(shown.last().size(), 99);
    EXPECT_TRUE(typewriter.isRunning());
    scheduler->advanceBy(std::chrono::milliseconds(40));
    EXPECT_EQ(shown.last(), hundred);
    EXPECT_FALSE(typewriter.isRunning());

    // A letter with its combining mark and an emoji with its modifier are one step each.
    shown.clear();
    // In UTF-16 units the e and its mark take 2, the a takes 1, and the emoji and its modifier
    // take two surrogate pairs, 4 in all, which gives the ends 2, 3 and 7 checked below. Stepping
    // by unit would show a bare e first and later half an emoji.
    const QString marks = QString::fromUtf8("e\u0301a\U0001F44D\U0001F3FD");
    typewriter.start(marks, [&](const QString& text) { shown << text; });
    scheduler->advanceBy(std::chrono::milliseconds(40));
    EXPECT_EQ(shown.last(), QString::fromUtf8("e\u0301"));
    // A restart begins from nothing.
    typewriter.start("ab", [&](const QString& text) { shown << text; });
    // The earlier text had typed one of its three steps. Both callbacks write to the same list, so
    // a run left over from it would show up among the two steps of "ab".
    EXPECT_EQ(shown.last(), "");
    scheduler->advanceBy(std::chrono::milliseconds(80));
    EXPECT_EQ(shown.last(), "ab");
    EXPECT_EQ(BVTypewriter::graphemeEnds(marks), (QList<qsizetype>{2, 3, 7}));
}

// Title and source are plain text and get escaped, while the content is HTML and goes in as it
// came, inside a paragraph of the template; hence the doubled p tags expected below.
TEST(NewsArticle, TheDocumentEscapesTextsKeepsTheBodyAndFollowsThemeAndWidth) {
    BVHomeNewsModel article(sys::JSON(QJsonObject{{"title", "Gold <b>&</b>"}, {"content", "<p>Body <a href=\"https://x.example\">x</a></p>"},
                                                  {"thumbnail", "javascript:alert(1)"}, {"time", "x"}, {"source", "Desk \"A\""}}));
    const QString dark = BVHomeNewsDetailsViewModel::makeArticleHTML(article, 0, 375.0);
    EXPECT_TRUE(dark.contains("<p class=\"title\">Gold &lt;b&gt;&amp;&lt;/b&gt;</p>"));
    EXPECT_TRUE(dark.contains("<p><p>Body <a href=\"https://x.example\">x</a></p></p>"));
    // The time "x" is no number, so its paragraph stays but is empty.
    EXPECT_TRUE(dark.contains("<p class=\"time\"></p>"));
    EXPECT_FALSE(dark.contains("javascript:"));  // an image address of another kind is left out
    EXPECT_TRUE(dark.contains("Desk &quot;A&quot;"));
    // The quotes of the policy are written as entities, which an HTML parser turns back into
    // apostrophes.
    EXPECT_TRUE(dark.contains("script-src &#39;none&#39;"));
    EXPECT_TRUE(dark.contains("margin-top: 16.0px; padding-left: 16.0px"));
    EXPECT_TRUE(dark.contains("<!-- 标题 -->\n<p class=\"title\">"));
    EXPECT_TRUE(dark.contains("<!-- 免责声明文字 -->\n<p class=\"disclaimer\">"));
    EXPECT_TRUE(dark.contains("background: #20222E !important"));
    // Lengths scale with the width against 375: 16 * 390 / 375 = 16.64. Theme 1 also brings the
    // dark text colours.
    const QString light = BVHomeNewsDetailsViewModel::makeArticleHTML(article, 1, 390.0);
    EXPECT_TRUE(light.contains("margin-top: 16.64px"));
    EXPECT_TRUE(light.contains("color: #333333"));
    EXPECT_TRUE(light.contains("color: rgba(51, 51, 51, 0.6)"));
    // The same article with an http address gets its picture, so it was the address's scheme that
    // left it out before.
    article.thumbnail = "http://127.0.0.1:8080/a.gif";
    EXPECT_TRUE(BVHomeNewsDetailsViewModel::makeArticleHTML(article, 0, 375.0).contains("<img src=\"http://127.0.0.1:8080/a.gif\""));
}

TEST(NewsArticle, LoadsByIdAndRebuildsOnThemeChangeWithoutANewRequest) {
    bvtest::VirtualTime time;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers.insert_or_assign(BVCase::newDetail, sys::JSON(QJsonObject{{"title", "T"}, {"content", "<p>c</p>"}}));
    // Only the requests are replaced, before the view model is built; the live services still
    // bring the theme notification posted below.
    auto services = BVHomeNewsDetailsViewModel::Services::live();
    services.requests = requests;
    BVHomeNewsDetailsViewModel vm(services);
    rx::PublishSubject<rx::Unit> getData;
    QStringList documents;
    // Declared after the list the callback writes to, the bag is destroyed first and ends the
    // subscription while that list still exists.
    rx::DisposeBag bag;
    vm.transform({getData.asObservable(), "1-2"}).htmlString.subscribe([&](const QString& html) { documents << html; }).disposed(bag);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::ThemeUpdateNotification);
    EXPECT_EQ(documents, QStringList{""});  // nothing to rebuild before the first answer
    getData.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->lastBody(BVCase::newDetail), (QJsonObject{{"id", "1-2"}}));
    // The empty start document and the loaded article.
    ASSERT_EQ(documents.size(), 2);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::ThemeUpdateNotification);
    // The rebuild happens within the post, with no flush, and a document is sent even though the
    // theme, and so the text, has not changed.
    EXPECT_EQ(documents.size(), 3);
    EXPECT_EQ(requests->count(BVCase::newDetail), 1);
}

// The item's id arrives as a stream and getData starts the load; a retry goes through the view
// model's own trigger and must send a second request without another getData.
TEST(FlashDetail, TheCommentaryLoadsForTheItemAndAgainOnRetry) {
    bvtest::VirtualTime time;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers.insert_or_assign(BVCase::breakingNewsDetail, sys::JSON(QJsonObject{{"summary", "s"}, {"aiNarrate", "Calm"}}));
    BVHomeBreakingDetailViewModel vm(BVHomeBreakingDetailViewModel::Services{requests});
    rx::PublishSubject<rx::Unit> getData;
    QStringList narrates;
    rx::DisposeBag bag;
    vm.transform({getData.asObservable(), rx::just(QString("12"))}).aiNarrate.subscribe([&](const QString& text) { narrates << text; }).disposed(bag);
    getData.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->lastBody(BVCase::breakingNewsDetail), (QJsonObject{{"id", "12"}}));
    // The commentary starts as empty text and then takes the answer's aiNarrate, not its summary.
    EXPECT_EQ(narrates, (QStringList{"", "Calm"}));
    vm.reloadTrigger.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->count(BVCase::breakingNewsDetail), 2);
}

// A failed load goes to the error tracker and leaves the page as it was: empty before the first
// answer, the last article's document after it. An empty id is asked for as it is, and a switch of
// theme rebuilds the last article in the new theme's colours.
TEST(NewsArticle, AFailureKeepsTheLastDocumentAndAnEmptyIdIsAskedForAsItIs) {
    bvtest::VirtualTime time;
    const int theme = kit::Theme::index();
    // The colours checked below depend on the theme, so it is set to 0 here and the earlier one is
    // put back at the end.
    kit::Theme::setIndex(0);
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->fail(BVCase::newDetail);
    auto services = BVHomeNewsDetailsViewModel::Services::live();
    services.requests = requests;
    BVHomeNewsDetailsViewModel vm(services);
    rx::PublishSubject<rx::Unit> getData;
    QStringList documents;
    int errors = 0;
    rx::DisposeBag bag;
    vm.transform({getData.asObservable(), QString()}).htmlString.subscribe([&](const QString& html) { documents << html; }).disposed(bag);
    vm.error.asObservable().subscribe([&](const rx::Error&) { ++errors; }).disposed(bag);
    getData.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(requests->lastBody(BVCase::newDetail), (QJsonObject{{"id", ""}}));
    EXPECT_EQ(errors, 1);
    // The failure sends no document and does not end the stream: the reload below delivers through
    // this same subscription.
    EXPECT_EQ(documents, QStringList{""});

    requests->failures.clear();
    requests->answers.insert_or_assign(BVCase::newDetail, sys::JSON(QJsonObject{{"title", "Oil"}, {"content", "<p>c</p>"}}));
    vm.reloadTrigger.onNext(rx::Unit());
    time.flush();
    ASSERT_EQ(documents.size(), 2);
    EXPECT_TRUE(documents.last().contains("<p class=\"title\">Oil</p>"));
    EXPECT_TRUE(documents.last().contains("color: #FFFFFF"));

    // The answer set above is still in place; a failure set for the same request wins over it.
    requests->fail(BVCase::newDetail);
    vm.reloadTrigger.onNext(rx::Unit());
    time.flush();
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(documents.size(), 2) << "the page keeps the last article";

    kit::Theme::setIndex(1);  // posts the theme's notification
    ASSERT_EQ(documents.size(), 3);
    EXPECT_TRUE(documents.last().contains("<p class=\"title\">Oil</p>"));
    EXPECT_TRUE(documents.last().contains("color: #333333"));
    EXPECT_FALSE(documents.last().contains("color: #FFFFFF;"));
    // Three requests are the failed load, the good reload and the failed reload; the theme switch
    // adds none.
    EXPECT_EQ(requests->count(BVCase::newDetail), 3);
    kit::Theme::setIndex(theme);
}
