// The instruments whose records show each state of the instrument page's panels.
#include "simulator/SimMarketClock.h"
#include "simulator/books/SimPanelSeeds.h"
#include "simulator/SimServer.h"
#include "simulator/stream/SimStreamBackend.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

class SimPanelSeeds : public testing::Test {
protected:
    void SetUp() override {
        auto created = SimServer::create();
        ASSERT_TRUE(created.has_value());
        server = std::move(*created);
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
    }
    // The `response` of one instrument route for instrument `id`.
    QJsonObject answer(const char* path, const char* id, const char* key = "future_id") {
        QNetworkRequest request(base.resolved(QUrl(QString::fromLatin1(path))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = manager.post(request, QJsonDocument(QJsonObject{{key, id}}).toJson());
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        const QJsonObject out = QJsonDocument::fromJson(reply->readAll()).object().value("response").toObject();
        reply->deleteLater();
        return out;
    }

    std::unique_ptr<SimServer> server;
    QUrl base;
    QNetworkAccessManager manager;
};

} // namespace

TEST_F(SimPanelSeeds, OpeningStates) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QJsonObject soon = answer("app.future/base_detail", "124"); // JPN225
    EXPECT_EQ(soon.value("status").toString(), "0");
    const qint64 opening = soon.value("next_open_time").toString().toLongLong();
    EXPECT_GT(opening, now);
    EXPECT_LT(opening, now + 1800);
    EXPECT_EQ(answer("app.future/base_detail", "125").value("trade_status").toString(), "0"); // HK50 paused
    EXPECT_EQ(answer("app.future/base_detail", "123").value("next_open_time").toString(), "soon"); // UK100
    // The stream tells the same: these three do not trade.
    const SimStreamBackend stream(server->state());
    for (const char* code : {"JPN225", "HK50", "UK100"}) EXPECT_FALSE(stream.isTradingOpen(code, now)) << code;
}

TEST_F(SimPanelSeeds, SchedulesDividendsAndSentiment) {
    EXPECT_EQ(answer("app.future/get_trade_time_list", "126").value("time_text").toArray().size(), 5); // a share
    EXPECT_EQ(answer("app.future/base_detail", "126").value("tdate_type").toString(), "1");
    EXPECT_EQ(answer("app.future/base_detail", "121").value("tdate_type").toString(), "2");
    EXPECT_EQ(answer("app.future/get_trade_time_list", "135").value("time_text").toArray().size(), 7); // crypto
    const QJsonObject info = answer("app.future/info", "121"); // NAS100
    const QJsonArray dividends = info.value("dividend_value").toArray();
    ASSERT_EQ(dividends.size(), 3);
    for (const QJsonValue& d : dividends) EXPECT_GT(d.toObject().value("dividendTime").toString().toLongLong(), 0);
    EXPECT_GT(info.value("overnight_time_weekday").toString().toLongLong(), QDateTime::currentSecsSinceEpoch());
    const QJsonObject sentiment = answer("app.future/pro_sentiment", "119", "product_id").value("sentiment").toObject(); // US30
    EXPECT_EQ(sentiment.value("buyer").toString(), "0");
    EXPECT_EQ(sentiment.value("seller").toString(), "0");
}

TEST(SimSessionEnd, AnOpenInstrumentClosesAtTheEndOfItsRunOfSessions) {
    const auto slot = [](int week, const char* open, const char* close) {
        return QJsonObject{{"week", week}, {"open", open}, {"close", close}};
    };
    QJsonArray weekdays; // Monday to Friday round the clock, as the currencies trade
    for (int week = 1; week <= 5; ++week) weekdays.append(slot(week, "00:00", "23:59"));
    const QJsonArray split{slot(4, "01:00", "12:00"), slot(4, "13:00", "23:59"), slot(5, "00:00", "20:00")};
    const auto utc = [](int day, int hour, int minute) { return QDateTime(QDate(2026, 12, day), QTime(hour, minute), QTimeZone::utc()); };
    struct Case {
        const QJsonArray& hours;
        QDateTime now;
        std::optional<QDateTime> end;
    };
    const Case cases[] = {
        {weekdays, utc(17, 10, 50), utc(18, 23, 59)}, // Thursday: on through Friday night
        {weekdays, utc(18, 23, 59), utc(18, 23, 59)}, // the last minute of the week
        {weekdays, utc(19, 10, 0), std::nullopt},     // Saturday: closed
        {split, utc(17, 10, 0), utc(17, 12, 0)},      // a lunch break ends the run
        {split, utc(17, 12, 30), std::nullopt},       // inside the break
        {split, utc(17, 14, 0), utc(18, 20, 0)},      // the evening session runs into Friday's
    };
    for (const Case& c : cases) EXPECT_EQ(::SimPanelSeeds::sessionEnd(c.hours, c.now), c.end) << c.now.toString(Qt::ISODate).toStdString();
}

// Trading hours follow the market clock: pinned to a weekday and a time of day, every run sees that day's
// sessions at that hour, and the session's end it reports lies on the real calendar.
TEST(SimMarketClock, APinnedWeekdayAndTimeDecideWhichMarketsTradeAndEndsStayReal) {
    const QByteArray keptDay = qgetenv("BRISVALE_SIM_MARKET_WEEKDAY");
    const QByteArray keptTime = qgetenv("BRISVALE_SIM_MARKET_TIME");
    auto created = SimServer::create();
    ASSERT_TRUE(created.has_value());
    const SimStreamBackend stream((*created)->state());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    qputenv("BRISVALE_SIM_MARKET_TIME", "14:00");
    qputenv("BRISVALE_SIM_MARKET_WEEKDAY", "6"); // Saturday: forex rests
    EXPECT_EQ(SimMarketClock::now().date().dayOfWeek(), 6);
    EXPECT_FALSE(stream.isTradingOpen("EURUSD", now));
    qputenv("BRISVALE_SIM_MARKET_WEEKDAY", "3"); // Wednesday: it trades until 23:59
    EXPECT_TRUE(stream.isTradingOpen("EURUSD", now));
    EXPECT_TRUE(stream.isTradingOpen("XAUUSD", now));
    EXPECT_TRUE(stream.isTradingOpen("AAPL", now));
    const QDateTime end = SimMarketClock::toReal(*SimPanelSeeds::sessionEnd(
        (*created)->state().tradingHours("fx"), SimMarketClock::now()));
    EXPECT_GE(end.toSecsSinceEpoch(), now);
    EXPECT_LE(end.toSecsSinceEpoch(), now + 3 * 86400);
    // Metals rest from 23:58 to 01:00: the pinned hour, not the real one, decides.
    qputenv("BRISVALE_SIM_MARKET_TIME", "00:30");
    EXPECT_EQ(SimMarketClock::now().time().hour(), 0);
    EXPECT_FALSE(stream.isTradingOpen("XAUUSD", now));
    EXPECT_EQ(SimMarketClock::toReal(SimMarketClock::now()).secsTo(QDateTime::currentDateTimeUtc()), 0);
    qputenv("BRISVALE_SIM_MARKET_WEEKDAY", keptDay);
    qputenv("BRISVALE_SIM_MARKET_TIME", keptTime);
}
