// The simulated broker's invite and commission routes, over HTTP on the loopback interface: what a
// transfer must send, what it books, and the lists around it.
#include "simulator/SimServer.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

// What a test needs from a reply. Without an HTTP status the status is 0, and without a "response"
// member the value is undefined, so looking up keys in it gives empty strings instead of a crash.
struct CommissionAnswer {
    int status = 0;
    QJsonValue response;
};

// Requests go through real HTTP to the simulator that SetUp starts, while sign-in and the
// account's bill are reached directly through server->state(). A booking can thus be checked from
// both sides: what the route answers and what the broker holds.
class CommissionSimRoutes : public testing::Test {
protected:
    void SetUp() override {
        server = bvtest::startSimulator();
        // A fatal failure here keeps the test body from running; post() uses the server without
        // checking it.
        ASSERT_TRUE(server);
    }
    // Signs the user in anew for each call, directly on the simulator's state, and sends the token
    // as a header. A login that fails sends an empty token, so the route itself decides what to
    // answer.
    CommissionAnswer post(const QString& path, const QJsonObject& body, const QString& email) {
        const auto token = server->state().login(email, QString(), QStringLiteral("Demo1234!"));
        QNetworkRequest request(server->baseUrl().resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("token", token.value_or(QString()).toUtf8());
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        // EXPECT and not ASSERT, since ASSERT can only return from a void function. When the wait
        // runs out the answer is still built from what the reply holds then.
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        CommissionAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.response = QJsonDocument::fromJson(reply->readAll()).object().value("response");
        // The caller of the manager owns the reply; it may go only after status and body are read.
        reply->deleteLater();
        return answer;
    }
    QString balanceOf(const QString& email) { return post("app.user/recom_index", {}, email).response["recom_money"].toString(); }

    const QString verified = QStringLiteral("verified@brisvale.example");
    std::unique_ptr<SimServer> server;
    QNetworkAccessManager manager;
};

} // namespace

TEST_F(CommissionSimRoutes, ATransferNeedsAPlainAmountWithinTheBalanceAndAVerifiedUser) {
    EXPECT_EQ(balanceOf(verified), "236.40");
    // A comma for the decimal point, zero, a negative, one cent above the 236.40 held, letters and
    // an empty text.
    for (const char* amount : {"12,5", "0", "-1", "236.41", "abc", ""})
        EXPECT_EQ(post("app.user/rec_amount_transfer", {{"transfer_amount", amount}}, verified).status, 400) << amount;
    // The amount is within reason here; it is the other user that gets the refusal.
    EXPECT_EQ(post("app.user/rec_amount_transfer", {{"transfer_amount", "5"}}, QStringLiteral("demo@brisvale.example")).status, 400);
    // None of the refused requests took anything off the balance.
    EXPECT_EQ(balanceOf(verified), "236.40");

    // Read before the transfer, because the account's own amount is not pinned; the test looks at
    // the difference only.
    const double bill = server->state().billOf("10101").value("amount").toString().toDouble();
    const CommissionAnswer done = post("app.user/rec_amount_transfer", {{"transfer_amount", "36.4"}}, verified);
    ASSERT_EQ(done.status, 200);
    // 236.40 less 36.40 leaves 200.00 as commission, and the same 36.40 must turn up on the
    // account's bill.
    EXPECT_EQ(done.response["recom_money"].toString(), "200.00");
    const QString logId = done.response["log_id"].toString();
    EXPECT_NEAR(server->state().billOf("10101").value("amount").toString().toDouble() - bill, 36.4, 0.001);
    // The one log_id has to lead to both records: the account's change, found by its id, and the
    // row in the list of transfers.
    const QJsonValue change = post("app.user/amount_log2_detail", {{"id", logId}}, verified).response;
    EXPECT_DOUBLE_EQ(change["amount"].toString().toDouble(), 36.4);
    const QJsonValue transfers = post("app.user/rec_amount_transfer_log", {{"page", 1}}, verified).response;
    // One entry in total, so the six amounts refused earlier for this user left no row.
    EXPECT_EQ(transfers["total"].toString(), "1");
    EXPECT_EQ(transfers["list"][0]["id"].toString(), logId);
}

TEST_F(CommissionSimRoutes, ListsPageByFifteenAndDetailsCarryTheirCurrency) {
    const QJsonValue first = post("app.user/get_recom_log", {{"page", 1}}, verified).response;
    EXPECT_EQ(first["total"].toString(), "32");
    EXPECT_EQ(first["list"].toArray().size(), 15);
    // 32 rows in pages of 15 make 15 + 15 + 2, so the third page holds the last two.
    EXPECT_EQ(post("app.user/get_recom_log", {{"page", 3}}, verified).response["list"].toArray().size(), 2);
    // Both this flag and codes gather over the whole first page and are judged after the loop:
    // some row must be voided and both currencies must occur, whichever rows they are in.
    bool voided = false;
    QStringList codes;
    for (const QJsonValue& row : first["list"].toArray()) {
        voided = voided || row["status"].toString() == "3";
        const QJsonValue detail = post("app.user/get_recom_log_detail", {{"id", row["id"].toString()}}, verified).response;
        codes << detail["money_code"].toString();
        // Its formula adds up: quantity × contract size × spread × ratio (× exchange rate) is the commission.
        const auto number = [&detail](const char* key) { return detail[key].toString().toDouble(); };
        const double product = number("nums") * number("snums") * number("spread_price") * number("rate") * number("ratio");
        // Both sides are compared in whole hundredths, because the product can have more decimals
        // than the booked price: 12.3449 and "12.34" both give 1234.
        EXPECT_EQ(qRound64(product * 100), qRound64(number("price") * 100)) << row["id"].toString().toStdString();
        // Counts the characters after the point: "0.30000" has five and goes with a jingdu of 5,
        // while a spread without a point has none and goes with 0.
        EXPECT_EQ(detail["spread_price"].toString().section('.', 1).size(), detail["jingdu"].toInt()) << "the spread in its digits";
    }
    EXPECT_TRUE(voided);
    EXPECT_TRUE(codes.contains("USD") && codes.contains("EUR"));
    EXPECT_EQ(post("app.user/get_recom_user", {{"level", 3}}, verified).response.toArray().size(), 0);
    const QJsonArray level1 = post("app.user/get_recom_user", {{"level", 1}}, verified).response.toArray();
    // Stops the test before the two rows below are looked up by index.
    ASSERT_GE(level1.size(), 2);
    // The list must hold both kinds of nickname, one with an @ in it and one without.
    EXPECT_TRUE(level1[0]["nickname"].toString().contains('@'));
    EXPECT_FALSE(level1[1]["nickname"].toString().contains('@'));
    const QJsonValue invite = post("app.user/recom_index", {}, verified).response;
    EXPECT_EQ(invite["rank_user"].toArray().size(), 12);
    EXPECT_EQ(post("app.cms_archives/page", {{"id", "36"}}, verified).response["title"].toString(), "Rebate rules");
}
