// The simulator's deposit records: the demo user's seeded orders by day, the status and time
// filters, pages, the detail, and the delete of a cancelled order only.
#include "simulator/books/SimDepositBook.h"
#include "simulator/SimServer.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

// Each test gets its own simulator and its own login, so an order deleted in one test is still
// there for the next. The tests go through call() for HTTP and orders() to flatten a page grouped
// by day. SetUp has to fill the base address before it logs in, since call() resolves its paths
// against it.
class SimRecordRoutesTest : public testing::Test {
protected:
    void SetUp() override {
        auto created = SimServer::create();
        // A fatal failure in SetUp keeps the test body from running, so no test uses a server that
        // was not created or started.
        ASSERT_TRUE(created.has_value());
        server = std::move(*created);
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
        // This login goes through call() while the token is still empty. Every later call sends
        // the token stored here as its header.
        token = call("app.user/two_step_login", {{"email", "demo@brisvale.example"}, {"mobile", ""}, {"password", "Demo1234!"},
                                                 {"device_uuid", "D1"}})
                    .second[QStringLiteral("token")]
                    .toString()
                    .toUtf8();
    }
    // (HTTP status, response).
    std::pair<int, QJsonValue> call(const QString& path, const QJsonObject& body = {}) {
        // The path has no leading slash, so it resolves relative to the base address that start()
        // returned.
        QNetworkRequest request(base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("token", token);
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method
        // returns a pair. After a timeout the code runs on, and a reply without an HTTP status
        // gives 0.
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A body that is not a JSON object, or has no response, gives an undefined value. Lookups
        // in it then come out as empty strings, objects and arrays.
        const QJsonValue response = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("response"));
        reply->deleteLater();
        return {status, response};
    }
    // Flattens the days of one page into a single list, keeping the server's order. A page without
    // data gives an empty list.
    QList<QJsonObject> orders(const QJsonObject& page) {
        QList<QJsonObject> all;
        for (const QJsonValue& day : page[QStringLiteral("data")].toArray())
            for (const QJsonValue& order : day[QStringLiteral("list")].toArray()) all.append(order.toObject());
        return all;
    }

    std::unique_ptr<SimServer> server;
    QUrl base;
    QByteArray token;
    // Declared after the server, so it is destroyed first, and its replies go while the server
    // still exists.
    QNetworkAccessManager manager;
};

} // namespace

TEST_F(SimRecordRoutesTest, SeededOrdersComeByDayFilteredAndPaged) {
    // A page size of 100 is more than the 40 orders, so everything comes on one page and the
    // checks below see the whole set.
    const QJsonObject all = call("app.user/get_chongzhi_order", {{"page", 1}, {"size", 100}, {"status", ""}, {"timezone", "UTC"}}).second.toObject();
    EXPECT_EQ(all["total"].toString(), "40");
    EXPECT_EQ(all["last_page"].toString(), "1");
    const QList<QJsonObject> listed = orders(all);
    ASSERT_EQ(listed.size(), 40);
    int busiest = 0;
    QSet<QString> states;
    for (const QJsonValue& day : all["data"].toArray()) {
        busiest = std::max(busiest, int(day["list"].toArray().size()));
        // The day's date is its first second as epoch seconds, sent as a string.
        const qint64 start = day["date"].toString().toLongLong();
        for (const QJsonValue& order : day["list"].toArray()) {
            const qint64 created = order["createtime"].toString().toLongLong();
            // The end is exclusive: an order created exactly 86400 seconds after the start belongs
            // to the next day.
            EXPECT_TRUE(created >= start && created < start + 86400) << created;
        }
    }
    EXPECT_GE(busiest, 7);
    for (const QJsonObject& order : listed) states.insert(order["status"].toString());
    // Comparing whole sets demands that each of the four states occurs and that no other one does.
    EXPECT_EQ(states, (QSet<QString>{"0", "1", "2", "-1"}));
    for (const QJsonObject& order : listed)
        if (order["status"].toString() == "2") { EXPECT_FALSE(order["remark"].toString().isEmpty()); }

    const QJsonObject failed = call("app.user/get_chongzhi_order", {{"page", 1}, {"size", 100}, {"status", "2"}}).second.toObject();
    for (const QJsonObject& order : orders(failed)) EXPECT_EQ(order["status"].toString(), "2");
    // 40 orders at 15 a page make pages of 15, 15 and 10, so there are three pages and the second
    // is full.
    const QJsonObject second = call("app.user/get_chongzhi_order", {{"page", 2}, {"size", 15}}).second.toObject();
    EXPECT_EQ(second["last_page"].toString(), "3");
    EXPECT_EQ(orders(second).size(), 15);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QJsonObject recent =
        call("app.user/get_chongzhi_order", {{"size", 100}, {"start_time", QString::number(now - 7 * 86400)}, {"end_time", QString::number(now)}})
            .second.toObject();
    // The two bounds work together: fewer than 40 shows that the time window drops older orders,
    // at least 8 that it still keeps the recent ones.
    EXPECT_LT(orders(recent).size(), 40);
    EXPECT_GE(orders(recent).size(), 8);
}

TEST_F(SimRecordRoutesTest, DetailAndDeleteOfACancelledOrderOnly) {
    const QList<QJsonObject> listed = orders(call("app.user/get_chongzhi_order", {{"size", 100}}).second.toObject());
    QString cancelled, credited;
    for (const QJsonObject& order : listed) {
        // Keeps the first order of each kind. The ids are read from the list, so the test does not
        // depend on fixed seed ids.
        if (order["status"].toString() == "-1" && cancelled.isEmpty()) cancelled = order["id"].toString();
        if (order["status"].toString() == "1" && credited.isEmpty()) credited = order["id"].toString();
    }
    ASSERT_FALSE(cancelled.isEmpty());
    ASSERT_FALSE(credited.isEmpty());
    const auto detail = call("app.user/recharge_order_detail", {{"id", credited}});
    EXPECT_EQ(detail.first, 200);
    EXPECT_EQ(detail.second["status"].toString(), "1");
    EXPECT_NE(detail.second["paytime"].toString(), "0");
    EXPECT_EQ(call("app.user/recharge_order_detail", {{"id", "nope"}}).first, 404);

    // The order of the deletes matters: a credited order is refused with 400, a cancelled one goes
    // with 200, and the same id again gives 404 because it no longer exists.
    EXPECT_EQ(call("app.recharge/delete_order", {{"id", credited}}).first, 400);
    EXPECT_EQ(call("app.recharge/delete_order", {{"id", cancelled}}).first, 200);
    EXPECT_EQ(call("app.recharge/delete_order", {{"id", cancelled}}).first, 404);
    // Asks the book directly, so the removal is checked in the stored state as well as in the
    // route's answers.
    EXPECT_FALSE(server->deposits().order(cancelled).has_value());
}

TEST_F(SimRecordRoutesTest, WithdrawalOrdersByDayDetailAndDeleteOfACancelledOne) {
    const QJsonObject all = call("app.user/get_tixian_order", {{"page", 1}, {"size", 100}, {"status", ""}}).second.toObject();
    const QList<QJsonObject> listed = orders(all);
    ASSERT_EQ(listed.size(), 12);
    QString cancelled, paid;
    for (const QJsonObject& order : listed) {
        EXPECT_FALSE(order["price"].toString().isEmpty());
        EXPECT_TRUE(order["wallet_content_arr"].isObject());
        if (order["status"].toString() == "-1" && cancelled.isEmpty()) cancelled = order["id"].toString();
        if (order["status"].toString() == "1" && paid.isEmpty()) paid = order["id"].toString();
        if (order["status"].toString() == "2") { EXPECT_FALSE(order["remark"].toString().isEmpty()); }
    }
    ASSERT_FALSE(cancelled.isEmpty());
    ASSERT_FALSE(paid.isEmpty());
    // Asks the server to filter by status, apart from the unfiltered list above.
    for (const QJsonObject& order : orders(call("app.user/get_tixian_order", {{"size", 100}, {"status", "1"}}).second.toObject()))
        EXPECT_EQ(order["status"].toString(), "1");
    const QJsonValue paidDetail = call("app.user/tixian_order_detail", {{"id", paid}}).second;
    EXPECT_EQ(paidDetail["status"].toString(), "1");
    // The payout is told in the places of its currency, and the balance after it in dollars.
    EXPECT_EQ(paidDetail["precision"].toString(), "2");
    EXPECT_FALSE(paidDetail["after_amount"].toString().isEmpty());
    EXPECT_EQ(call("app.user/tixian_order_detail", {{"id", "nope"}}).first, 404);
    // Withdrawals follow the same rule as deposits: 400 for a paid order, 200 for a cancelled one,
    // then 404 once it is gone.
    EXPECT_EQ(call("app.user/del_tixian_order", {{"id", paid}}).first, 400);
    EXPECT_EQ(call("app.user/del_tixian_order", {{"id", cancelled}}).first, 200);
    EXPECT_EQ(call("app.user/del_tixian_order", {{"id", cancelled}}).first, 404);
}

// Every trade change names its order's lots, leverage and unit, which its card shows; an
// adjustment that belongs to no trade carries no order at all, and no side or instrument filter
// keeps it.
TEST_F(SimRecordRoutesTest, TransactionRecordsCarryTheirOrdersLotsLeverageAndUnit) {
    const auto [status, answer] = call("app.user/amount_log", {{"page", 1}, {"size", 100}});
    ASSERT_EQ(status, 200);
    const QJsonArray list = answer[QStringLiteral("list")].toArray();
    ASSERT_FALSE(list.isEmpty());
    int withoutOrder = 0;
    for (const QJsonValue& record : list) {
        // Tests for the key itself, because an empty order object would read the same as a missing
        // one through toObject().
        if (!record.toObject().contains(QStringLiteral("order"))) {
            ++withoutOrder;
            EXPECT_TRUE(record[QStringLiteral("ordersn")].toString().startsWith(QLatin1String("AJ")));
            continue;
        }
        const QJsonObject order = record[QStringLiteral("order")].toObject();
        SCOPED_TRACE(order.value(QStringLiteral("ordersn")).toString().toStdString());
        EXPECT_FALSE(order.value(QStringLiteral("nums")).toString().isEmpty());
        EXPECT_FALSE(order.value(QStringLiteral("multi")).toString().isEmpty());
        EXPECT_TRUE(order.value(QStringLiteral("trade_unit")).toString() == QLatin1String("Lots") ||
                    order.value(QStringLiteral("trade_unit")).toString() == QLatin1String("Shares"));
    }
    // Makes sure the list held at least one record without an order, so the branch above really
    // ran.
    EXPECT_GT(withoutOrder, 0);
    for (const char* direction : {"1", "2"}) {
        const QJsonArray sided = call("app.user/amount_log", {{"page", 1}, {"size", 100}, {"ordertype", direction}}).second[QStringLiteral("list")].toArray();
        // With either side asked for, a record without an order must be filtered out.
        for (const QJsonValue& record : sided) EXPECT_TRUE(record.toObject().contains(QStringLiteral("order"))) << direction;
    }
}

// Every trade the transaction records carry opens as a closed order, also the ledger's own trades
// of the real account, which has no closed orders in the book: opened at a price, closed with the
// profit its profit-and-loss change booked.
TEST_F(SimRecordRoutesTest, EveryTradeOfTheTransactionRecordsOpensAsAClosedOrder) {
    const QJsonArray records = call("app.user/amount_log", {{"page", 1}, {"size", 100}}).second[QStringLiteral("list")].toArray();
    int trades = 0;
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        const QJsonObject order = record[QStringLiteral("order")].toObject();
        // A missing order reads as an empty object, so adjustments are skipped here.
        if (order.isEmpty()) continue;
        ++trades;
        const QString ordersn = order[QStringLiteral("ordersn")].toString();
        SCOPED_TRACE(ordersn.toStdString());
        const auto [status, detail] = call("app.trading/order_detail", {{"ordersn", ordersn}});
        ASSERT_EQ(status, 200);
        EXPECT_EQ(detail[QStringLiteral("ordersn")].toString(), ordersn);
        EXPECT_EQ(detail[QStringLiteral("status")].toString(), "2");
        EXPECT_EQ(detail[QStringLiteral("qhname")].toString(), order[QStringLiteral("qhname")].toString());
        EXPECT_GT(detail[QStringLiteral("price")].toVariant().toDouble(), 0);
        // Only records of this type carry the trade's profit as their amount; the others are
        // checked for the order alone. The tolerance lets the two figures differ by rounding, as
        // 12.34 and 12.345 do.
        if (record[QStringLiteral("type_name")].toString() == QLatin1String("1")) {
            EXPECT_NEAR(detail[QStringLiteral("ykprice")].toVariant().toDouble(), record[QStringLiteral("amount")].toVariant().toDouble(), 0.01);
        }
    }
    // Counts records, not distinct orders: two records of one trade count twice.
    EXPECT_GT(trades, 20);
    EXPECT_EQ(call("app.trading/order_detail", {{"ordersn", "BV-none"}}).first, 404);
}
