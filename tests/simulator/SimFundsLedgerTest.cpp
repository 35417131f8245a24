// The broker's funds ledger: one entry per balance change that chains with the bill, and the funds
// changes routes over HTTP (kinds, pages, days, inclusive bounds, one change, the net of a kind).
#include "simulator/books/SimOrderBook.h"
#include "simulator/SimServer.h"
#include "simulator/SimState.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

const QString kLedgerUser = QStringLiteral("10086");

// Goes through QVariant so that numbers and texts both come out as text; QJsonValue::toString()
// would give an empty string for a number. A missing key, or a value that is no object, also gives
// an empty string.
QString ledgerField(const QJsonValue& value, const char* key) { return value.toObject().value(QLatin1String(key)).toVariant().toString(); }

} // namespace

// Drives the order book directly, without a server. The services capture the price and the time by
// reference, so the test moves the market by assigning to its own variables.
TEST(SimFundsLedger, EveryBalanceChangeIsAnEntryThatChainsWithTheBill) {
    SimState state = *SimState::load(QStringLiteral(":/sim/data"), 1);
    // The buy price comes first and the sale price second. The order opens at the first, 2340.00,
    // and closes at the second.
    std::pair<double, double> gold{2340.00, 2339.65};
    qint64 now = QDateTime::currentSecsSinceEpoch();
    SimOrderBook book{state, SimOrderBook::Services{[&](const QString&) -> std::optional<std::pair<double, double>> { return gold; },
                                                    [](const QString&) { return true; }, [&] { return now; }}};
    // A buy of 0.1 with a multiplier of 100 and a charge of 2.5. The "1" in its last field is the
    // account that the close and the ledger are asked for below.
    const QJsonObject order{{"tid", "114"}, {"price", "2340.00"}, {"nums", "0.1"}, {"multi", "100"}, {"baozhengjin", "0"},
                            {"jiaoyi_price", "2.5"}, {"ordertype", "1"}, {"stoploss", ""}, {"stop_profit", ""}, {"discount", ""},
                            {"buytype", "1"}, {"moni", "1"}};
    const auto placed = book.createOrder(kLedgerUser, order);
    ASSERT_TRUE(placed.has_value());
    now += 60;
    // Must be set before the close, which asks the service for the price at that moment.
    gold = {2346.00, 2345.65};
    ASSERT_TRUE(book.closeOrder(kLedgerUser, QStringLiteral("1"), ledgerField(*placed, "orderid")).has_value());
    // The newest entry comes first: the result of the close is at 0, and the charge taken when the
    // order opened is at 1.
    const QList<SimFundsLedger::Entry> entries = book.ledger().entries(kLedgerUser, QStringLiteral("1"));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].mark, "3");
    EXPECT_DOUBLE_EQ(entries[0].amount, 56.5);  // (2345.65 - 2340.00) x 0.1 x 100
    EXPECT_EQ(entries[1].mark, "2");
    EXPECT_DOUBLE_EQ(entries[1].amount, -2.5);
    EXPECT_DOUBLE_EQ(entries[1].after, entries[0].before) << "consecutive entries chain";
    // The bill gives its balance as text with two decimals, so the entry is formatted the same way
    // before comparing.
    EXPECT_EQ(QString::number(entries[0].after, 'f', 2), ledgerField(book.bill(kLedgerUser), "mamount"));
    EXPECT_TRUE(book.ledger().entries(kLedgerUser, QStringLiteral("0")).isEmpty()) << "the real account is apart";
}

namespace {

// The server starts while the fixture is being built, before SetUp(), which then just checks that
// it exists. As the first member it is also the last destroyed, after the network manager.
struct FundsRoutes : testing::Test {
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    QNetworkAccessManager manager;
    QString token;
    void SetUp() override {
        ASSERT_TRUE(server);
        // Signs in on the state itself, not over HTTP. A refused login leaves the token empty.
        token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!")).value_or(QString());
    }
    // Waits for the answer and gives back its status with the "response" part alone. That part is
    // undefined when the body is no JSON object, and its fields then read as empty texts.
    std::pair<int, QJsonValue> post(const QString& path, const QJsonObject& body) {
        QNetworkRequest request(server->baseUrl().resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("token", token.toUtf8());
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonValue response = QJsonDocument::fromJson(reply->readAll()).object().value("response");
        reply->deleteLater();
        return {status, response};
    }
};

} // namespace

TEST_F(FundsRoutes, KindsPagesDaysBoundsAndOneChange) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The window of 130 days is wider than the four months of entries, so no entry falls outside
    // it. Bounds are sent as texts of seconds.
    const QString from = QString::number(now - 86400 * 130), to = QString::number(now);
    // An empty type asks for every kind, and pages count from 1.
    auto [status, all] = post("app.user/amount_log2", {{"type", ""}, {"page", 1}, {"size", 20}, {"starttime", from}, {"endtime", to},
                                                       {"reshape_data", "0"}, {"timezone", "UTC"}});
    ASSERT_EQ(status, 200);
    // The total counts all matching entries, not the rows of the page, which holds 20.
    EXPECT_EQ(ledgerField(all, "total"), "102") << "four months of every kind, 60 of them trades";
    EXPECT_EQ(ledgerField(post("app.user/amount_log", {{"page", 1}, {"size", 20}}).second, "total"), "60") << "the trades of the transaction records";
    const QJsonArray firstPage = all.toObject().value("list").toArray();
    ASSERT_EQ(firstPage.size(), 20);
    QSet<QString> kinds;
    for (const QJsonValue& row : firstPage) kinds.insert(ledgerField(row, "mark_type"));
    // The newest 20 rows already hold seven kinds, so a client shows a mixed list on its first
    // page.
    EXPECT_EQ(kinds.size(), 7);
    // Rows run from newest to oldest.
    EXPECT_GE(ledgerField(firstPage.first(), "createtime").toLongLong(), ledgerField(firstPage.last(), "createtime").toLongLong());
    EXPECT_EQ(ledgerField(firstPage[0], "before_amount").toDouble() + ledgerField(firstPage[0], "amount").toDouble(),
              ledgerField(firstPage[0], "after_amount").toDouble());

    // Nine deposits in pages of five leave four for the second page, and the total stays nine.
    const auto deposits = post("app.user/amount_log2", {{"type", "4"}, {"page", 2}, {"size", 5}, {"starttime", from}, {"endtime", to},
                                                        {"reshape_data", "0"}});
    EXPECT_EQ(ledgerField(deposits.second, "total"), "9");
    const QJsonArray depositRows = deposits.second.toObject().value("list").toArray();
    ASSERT_EQ(depositRows.size(), 4);
    EXPECT_EQ(ledgerField(depositRows[0].toObject().value("order"), "paytype_text"), "Bank card");

    // Bounds are inclusive seconds.
    const QString at = ledgerField(firstPage[3], "createtime");
    const auto exact = post("app.user/amount_log2", {{"type", ""}, {"page", 1}, {"size", 20}, {"starttime", at}, {"endtime", at}});
    // Start and end are the same second, so leaving out either bound would give 0. The 1 also
    // shows that no other entry falls in that second.
    EXPECT_EQ(ledgerField(exact.second, "total"), "1");

    // The same query grouped by day: the list now holds days, each with its own list of rows.
    const auto days = post("app.user/amount_log2", {{"type", ""}, {"page", 1}, {"size", 20}, {"starttime", from}, {"endtime", to},
                                                    {"reshape_data", "1"}, {"timezone", "Asia/Shanghai"}});
    const QJsonArray dayList = days.second.toObject().value("list").toArray();
    ASSERT_FALSE(dayList.isEmpty());
    int rows = 0;
    // The page size still counts rows and not days, so the rows of all days together make 20.
    for (const QJsonValue& day : dayList) rows += int(day.toObject().value("list").toArray().size());
    EXPECT_EQ(rows, 20);
    // A day is dated by its midnight in the zone asked for. Shanghai is eight hours ahead of UTC,
    // so a day cut at UTC midnight would read 08:00 here.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(ledgerField(dayList[0], "date").toLongLong(), QTimeZone("Asia/Shanghai")).time(), QTime(0, 0));

    const QString id = ledgerField(firstPage[0], "id");
    const auto one = post("app.user/amount_log2_detail", {{"id", id}});
    EXPECT_EQ(one.first, 200);
    EXPECT_EQ(ledgerField(one.second, "id"), id);
    // An unknown id is a 404, not an empty entry.
    EXPECT_EQ(post("app.user/amount_log2_detail", {{"id", "nope"}}).first, 404);

    const auto net = post("app.user/amount_log2_amount", {{"type", "7"}, {"starttime", from}, {"endtime", to}});
    // The sum is positive although each withdrawal lowers the balance: 8 x 200 is 1600.00.
    EXPECT_EQ(ledgerField(net.second, "total_change"), "1600.00") << "eight withdrawals of 200, as the amount withdrawn";
}
