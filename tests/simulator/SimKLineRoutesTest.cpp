// The simulator's candles: periods, sides, pages, the end of history and the live candle.
#include "simulator/SimServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

// No login takes place and no token is sent: the candle route answers without one.
class SimKLineRoutes : public testing::Test {
protected:
    void SetUp() override {
        auto created = SimServer::create();
        ASSERT_TRUE(created.has_value());
        server = std::move(*created);
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
    }

    // The status and the bar lines of one request.
    std::pair<int, QStringList> bars(const QJsonObject& body) {
        QNetworkRequest request(base.resolved(QUrl("app.future/get_thread_data")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QStringList lines;
        // A refused request has no array in its response, so the lines stay empty and the status
        // tells why.
        for (const QJsonValue& v : QJsonDocument::fromJson(reply->readAll()).object().value("response").toArray()) lines << v.toString();
        reply->deleteLater();
        return {status, lines};
    }
    // An empty time asks for the newest bars; otherwise the bars come from before that time, which
    // is itself left out. The instrument is fixed, and the last test compares it with the EURUSD
    // stream.
    static QJsonObject ask(const QString& period, const QString& side, const QString& time, int size) {
        return {{"future_id", "101"}, {"period", period}, {"price_type", side}, {"time", time}, {"size", size}};
    }

    std::unique_ptr<SimServer> server;
    QUrl base;
    QNetworkAccessManager manager;
};

TEST_F(SimKLineRoutes, PeriodsGiveSevenFieldBarsInTimeOrder) {
    // Each period with the step between its bars in seconds. The "1y" period steps by 2592000,
    // which is 30 days of 86400.
    const struct {
        const char* period;
        qint64 seconds;
    } periods[] = {{"1m", 60}, {"5m", 300}, {"15m", 900}, {"30m", 1800}, {"1h", 3600},
                   {"4h", 14400}, {"1d", 86400}, {"1w", 604800}, {"1y", 2592000}};
    for (const auto& p : periods) {
        const auto [status, lines] = bars(ask(p.period, "buy", "", 50));
        ASSERT_EQ(status, 200) << p.period;
        ASSERT_EQ(lines.size(), 50) << p.period;
        qint64 previous = 0;
        for (const QString& line : lines) {
            const QStringList f = line.split(',');
            ASSERT_EQ(f.size(), 7) << line.toStdString();
            // The order within a line is time, high, low, open, close, not the common open, high,
            // low, close.
            const double high = f[1].toDouble(), low = f[2].toDouble(), open = f[3].toDouble(), close = f[4].toDouble();
            EXPECT_LE(low, std::min(open, close));
            EXPECT_GE(high, std::max(open, close));
            // Bars start at whole multiples of the period since 1970 in UTC. Since 1 January 1970
            // was a Thursday, weekly bars start on Thursdays.
            EXPECT_EQ(f[0].toLongLong() % p.seconds, 0);
            // Zero means there is no earlier bar yet, so the first line has nothing to be compared
            // with. From the second on, each must follow by exactly one step, which rules out gaps
            // and repeats.
            if (previous) {
                EXPECT_EQ(f[0].toLongLong() - previous, p.seconds);
            }
            previous = f[0].toLongLong();
        }
    }
    // A period the table lacks is refused, not rounded to a near one.
    EXPECT_EQ(bars(ask("2h", "buy", "", 50)).first, 400);
}

TEST_F(SimKLineRoutes, PagesGoBackToTheEndOfHistoryAndTheNewestBarIsTheLiveCandle) {
    const QStringList newest = bars(ask("5m", "buy", "", 300)).second;
    ASSERT_EQ(newest.size(), 300);
    // Lines run from oldest to newest, so the front bar's time is the bound for the next page
    // back.
    const QString oldest = newest.front().section(',', 0, 0);
    const QStringList older = bars(ask("5m", "buy", oldest, 1000)).second;
    ASSERT_EQ(older.size(), 1000);
    // The bound is exclusive: the older page ends one step of 300 seconds before it, so joined
    // pages neither repeat nor skip a bar.
    EXPECT_EQ(older.back().section(',', 0, 0).toLongLong() + 300, oldest.toLongLong());
    // Pages agree where they meet: the bar before the bound is the same in a larger page.
    EXPECT_EQ(bars(ask("5m", "buy", "", 1300)).second.front(), older.front());

    // A few thousand bars, then nothing.
    const QStringList last = bars(ask("5m", "buy", older.front().section(',', 0, 0), 3000)).second;
    // Fewer bars than asked for means that the page reached the start of history. With the 1300
    // already read, the whole is under 4300 bars.
    EXPECT_LT(last.size(), 3000);
    // Before the very first bar the answer is an empty list, which tells a client to stop paging.
    EXPECT_TRUE(bars(ask("5m", "buy", last.front().section(',', 0, 0), 1000)).second.isEmpty());

    // The other side is the sale side, below the buy side; the newest bar closes at the stream's price.
    const QStringList sale = bars(ask("5m", "sell", "", 1)).second;
    // The pair holds the buy price first and the sale price second. Field 4 of a bar, counted from
    // zero, is its close.
    const auto prices = server->stream().currentPrices("EURUSD");
    ASSERT_TRUE(prices);
    EXPECT_DOUBLE_EQ(sale.front().section(',', 4, 4).toDouble(), prices->second);
    EXPECT_DOUBLE_EQ(bars(ask("5m", "buy", "", 1)).second.front().section(',', 4, 4).toDouble(), prices->first);
}

} // namespace
