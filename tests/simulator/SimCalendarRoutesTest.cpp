// The simulator's economic calendar: entries seeded per day, answered by body, and the detail.
#include "simulator/SimServer.h"
#include "simulator/books/SimCalendarBook.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Asks a simulator server for its economic calendar over HTTP and checks the entries, the paging
// and the details. Each test gets a fresh server, and its requests go through post, which day
// wraps for the common case of one type of entry on one day. Entries are made per day and stay the
// same, but the released values depend on the server's clock. Two tests therefore take the time
// from the server's login book, set the number of releases per day first, and compare the answers
// with the calendar's own counter or entries.
class SimCalendarRoutesTest : public testing::Test {
protected:
    void SetUp() override {
        auto created = SimServer::create();
        ASSERT_TRUE(created.has_value()) << qPrintable(created.error());
        server = std::move(*created);
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
    }
    // The status with the whole JSON body. A missing or differently shaped "response" becomes an
    // empty object, so the checks then see empty lists and strings.
    struct Answer {
        int status = 0;
        QJsonObject envelope;
        QJsonObject response() const { return envelope.value(QStringLiteral("response")).toObject(); }
    };
    Answer post(const QString& path, const QJsonObject& body) {
        QNetworkRequest request(base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), QJsonDocument::fromJson(reply->readAll()).object()};
        reply->deleteLater();
        return answer;
    }
    // Both ends of the window count, so a day runs from its first second to start + 86399. Entries
    // past the given page size are left out, which is why checks of a whole day ask for 200.
    QJsonArray day(const QString& type, qint64 start, int page = 1, int size = 100) {
        return post(QStringLiteral("app.flash_news/finance"),
                    {{"type", type}, {"start_time", start}, {"end_time", start + 86399}, {"page", page}, {"size", size}})
            .response()
            .value("list")
            .toArray();
    }

    std::unique_ptr<SimServer> server;
    QUrl base;
    QNetworkAccessManager manager;
};

} // namespace

TEST_F(SimCalendarRoutesTest, DaysAreSeededAlikeWithPastValuesAndDetails) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Midnight UTC, the boundary on which the calendar cuts its days.
    const qint64 today = now - now % 86400;
    int releases = 0, published = 0, holidays = 0;
    QSet<QString> titles, countries;
    for (int d = -20; d < 20; ++d) {
        const qint64 start = today + d * 86400;
        const QJsonArray data = day("data", start, 1, 200);
        EXPECT_LE(data.size(), 140);
        EXPECT_EQ(data, day("data", start, 1, 200)); // the same day each time
        for (const QJsonValue& value : data) {
            const QJsonObject entry = value.toObject();
            ++releases;
            const qint64 at = entry.value("datetime").toString().toLongLong();
            EXPECT_GE(at, start);
            EXPECT_LE(at, start + 86399);
            const int impact = entry.value("impactLevel").toString().toInt();
            EXPECT_TRUE(impact >= 1 && impact <= 3);
            // The time was read once, before eighty and more requests. Entries within a minute of
            // it are left unchecked, as they may come due while the loop is running.
            if (at < now - 60) {
                EXPECT_FALSE(entry.value("actual").toString().isEmpty());
                EXPECT_TRUE(QStringList({"up", "slight", "down"}).contains(entry.value("direction").toString()));
                ++published;
            } else if (at > now + 60) {
                EXPECT_TRUE(entry.value("actual").toString().isEmpty());
            }
            titles.insert(entry.value("title").toString());
            countries.insert(entry.value("countryCode").toString());
        }
        holidays += int(day("holiday", start).size());
    }
    EXPECT_GT(releases, 400);
    EXPECT_GT(published, 0);
    EXPECT_GT(holidays, 0);
    EXPECT_LT(titles.size(), releases); // titles repeat across days
    EXPECT_FALSE(countries.contains("NZ"));

    // Pages of a busy day, and the detail of one of its entries.
    qint64 busy = today;
    while (day("data", busy, 1, 200).size() < 30) busy += 86400;
    const QJsonArray first = day("data", busy, 1, 10), second = day("data", busy, 2, 10);
    ASSERT_EQ(first.size(), 10);
    EXPECT_NE(first[0], second[0]);
    // The list gives the id as a JSON number, while the detail route is asked with it as text.
    const QString id = QString::number(first[3].toObject().value("id").toInteger());
    const Answer detail = post(QStringLiteral("app.flash_news/finance_detail"), {{"id", id}});
    EXPECT_EQ(detail.status, 200);
    EXPECT_EQ(detail.response().value("title"), first[3].toObject().value("title"));
    EXPECT_TRUE(detail.response().value("content").toString().contains("<a "));
    EXPECT_EQ(post(QStringLiteral("app.flash_news/finance_detail"), {{"id", "999999999999"}}).status, 404);
    EXPECT_EQ(post(QStringLiteral("app.flash_news/finance_detail"), {{"id", "abc"}}).status, 404);
}

TEST_F(SimCalendarRoutesTest, FeaturedAndEconomyAnswers) {
    // With neither a type nor a time window, the "list" is an object of featured groups and not
    // the array the other requests get.
    const QJsonObject featured = post(QStringLiteral("app.flash_news/finance"), {{"page", 1}, {"size", 20}}).response().value("list").toObject();
    const QJsonArray hot = featured.value("hotEvents").toArray();
    ASSERT_FALSE(hot.isEmpty());
    EXPECT_TRUE(hot[0].toObject().value("actualTrend").isArray());
    const QJsonObject main = featured.value("mainEvents").toObject();
    // Each of these codes must have its array, though it may be empty.
    for (const char* code : {"US", "AU", "CN", "EMU", "UK", "JP"}) EXPECT_TRUE(main.value(QLatin1String(code)).isArray()) << code;

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const auto economy = [&](const char* country) {
        return post(QStringLiteral("app.flash_news/finance"),
                    {{"country", country}, {"start_time", now - 3 * 86400}, {"end_time", now + 7 * 86400}, {"page", 1}, {"size", 20}})
            .response()
            .value("list")
            .toArray();
    };
    const QJsonArray us = economy("US");
    ASSERT_FALSE(us.isEmpty());
    for (const QJsonValue& value : us) EXPECT_EQ(value.toObject().value("countryCode").toString(), "US");
    EXPECT_TRUE(economy("NZ").isEmpty());
    // A window that ends before it starts is refused rather than answered with an empty list.
    EXPECT_EQ(post(QStringLiteral("app.flash_news/finance"), {{"type", "data"}, {"start_time", 100}, {"end_time", 50}}).status, 400);
}

// The pages of a busy week read its seven days, each made once however many pages ask for it,
// and what a kept day answers follows the clock: a release whose time has come carries its value.
TEST_F(SimCalendarRoutesTest, AWeekIsMadeOncePerDayAndItsValuesFollowTheClock) {
    // Enough releases for the week to fill more than 20 pages of 20, so that making days again for
    // each page would show in the counter.
    server->state().calendarReleasesPerDay = 200;
    const qint64 now = server->state().loginBook().now();
    // Goes back to the Sunday that opens the week. Day 0, a Thursday, gives (0 + 4) % 7 = 4 days
    // back; day 3, a Sunday, gives 7 % 7 = 0 and stays.
    const qint64 sunday = now - now % 86400 - ((now / 86400 + 4) % 7) * 86400; // 1 January 1970 was a Thursday
    const auto page = [&](int number) {
        return post(QStringLiteral("app.flash_news/finance"),
                    {{"important", "1"}, {"start_time", sunday}, {"end_time", sunday + 7 * 86400 - 1}, {"page", number}, {"size", 20}})
            .response();
    };
    // The counter is read before the first page, so the difference at the end is this week's days
    // alone: 7, although page 1 is read twice and the others once.
    const int made = server->calendar().daysMade();
    const QJsonObject first = page(1);
    const int pages = first.value("last_page").toString().toInt();
    ASSERT_GT(pages, 20);
    QSet<qint64> ids;
    for (int number = 1; number <= pages; ++number)
        for (const QJsonValue& entry : page(number).value("list").toArray()) ids.insert(entry.toObject().value("id").toInteger());
    // A set drops repeats, so an entry shown on two pages would make it smaller than the total, as
    // would one that no page held.
    EXPECT_EQ(ids.size(), first.value("total").toString().toInt()) << "every entry of the week on one page";
    EXPECT_EQ(server->calendar().daysMade() - made, 7);

    const qint64 tomorrow = now - now % 86400 + 86400;
    const QJsonArray before = day("data", tomorrow, 1, 200);
    ASSERT_FALSE(before.isEmpty());
    for (const QJsonValue& entry : before) EXPECT_TRUE(entry.toObject().value("actual").toString().isEmpty());
    // Two days are enough to put the whole of tomorrow in the past at any hour: from 10:00 today
    // the clock goes to 10:00 on the day after tomorrow.
    server->state().loginBook().advance(2 * 86400);
    const QJsonArray after = day("data", tomorrow, 1, 200);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        const QJsonObject entry = after[i].toObject();
        // The same entries in the same places as before; only their values have been filled in.
        EXPECT_EQ(entry.value("id"), before[i].toObject().value("id"));
        EXPECT_FALSE(entry.value("actual").toString().isEmpty()) << "a release past its time shows its value";
        EXPECT_TRUE(QStringList({"up", "slight", "down"}).contains(entry.value("direction").toString()));
    }
}

// A window read page by page is the window's list in order, whatever the page's size: each page
// holds the entries from its own place on, the total and the last page agree with what the pages
// held, a page past the last is empty and a page before the first is the first.
TEST_F(SimCalendarRoutesTest, PagesOfAnySizeReadTheWindowInOrder) {
    server->state().calendarReleasesPerDay = 40;
    const qint64 now = server->state().loginBook().now();
    const qint64 sunday = now - now % 86400 - ((now / 86400 + 4) % 7) * 86400;
    // From 01:00:00 on Sunday to 22:59:59 on Saturday, both included.
    const qint64 from = sunday + 3600, to = sunday + 7 * 86400 - 3601; // parts of the first and last days
    // Reads pages until one past the last, which must be empty, then checks the reported total and
    // last page against the ids gathered. The body is taken by value, so each call starts from its
    // own filters.
    const auto read = [&](QJsonObject body, int size) {
        body.insert("start_time", from);
        body.insert("end_time", to);
        body.insert("size", size);
        QList<qint64> ids;
        for (int number = 1;; ++number) {
            body.insert("page", number);
            const QJsonObject answer = post(QStringLiteral("app.flash_news/finance"), body).response();
            const int last = answer.value("last_page").toString().toInt();
            const QJsonArray list = answer.value("list").toArray();
            if (number > last) {
                EXPECT_TRUE(list.isEmpty()) << "page " << number << " of " << last;
                EXPECT_EQ(answer.value("total").toString().toInt(), ids.size());
                // Rounds up, with the page size capped at 200 and never fewer than one page. With
                // 250 entries, a size of 20 gives (250 + 19) / 20 = 13 pages, and 500 counts as
                // 200 and gives (250 + 199) / 200 = 2.
                EXPECT_EQ(last, std::max<qsizetype>(1, (ids.size() + std::min(size, 200) - 1) / std::min(size, 200)));
                break;
            }
            for (const QJsonValue& entry : list) ids.append(entry.toObject().value("id").toInteger());
        }
        return ids;
    };
    QList<qint64> releases; // the week's, day by day, within the window's hours
    // Reads the book directly, by day number since 1970, as the yardstick for the pages. The 40
    // must match calendarReleasesPerDay above, or the two sides would describe different days.
    for (qint64 day = sunday / 86400; day < sunday / 86400 + 7; ++day)
        for (const SimCalendarBook::Entry& entry : server->calendar().day(day, now, 40))
            if (entry.type == QLatin1String("data") && entry.datetime >= from && entry.datetime <= to) releases.append(entry.id);
    // Over 200, so that even the largest page can't hold the window; under 280, so that the cut
    // hours really did drop some releases.
    ASSERT_GT(releases.size(), 200);
    ASSERT_LT(releases.size(), 7 * 40);
    // The lists are compared element by element, so the order across page borders counts as well
    // as the content.
    for (int size : {7, 20, 200, 500}) EXPECT_EQ(read({{"type", "data"}}, size), releases) << size << " a page";
    const QList<qint64> important = read({{"important", "1"}}, 200);
    EXPECT_GT(important.size(), releases.size()) << "the events too";
    EXPECT_EQ(read({{"important", "1"}}, 9), important);
    // Filtering by country must not disturb the paging: small pages joined together equal one
    // large read.
    EXPECT_EQ(read({{"country", "US"}}, 11), read({{"country", "US"}}, 200));

    const auto first = [&](int number) {
        return post(QStringLiteral("app.flash_news/finance"),
                    {{"type", "data"}, {"start_time", from}, {"end_time", to}, {"page", number}, {"size", 20}})
            .response()
            .value("list");
    };
    EXPECT_EQ(first(0), first(1));
    EXPECT_EQ(first(-3), first(1));
}
