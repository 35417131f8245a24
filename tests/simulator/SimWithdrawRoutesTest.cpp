// The simulator's withdrawal routes: the method types, account changes behind an e-mail credential
// and the hold they start, the default account, and every check of a withdrawal request.
#include "simulator/SimServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

// Sends real HTTP requests to a simulator started for each test and checks the status, message and
// stored effect of every withdrawal route it calls. Each request goes through one helper that
// attaches the current token and unpacks the JSON envelope into this struct. A test logs in first,
// since that sets the token, then finds account ids by reading the method types. Changing an
// account also needs a credential, earned by a mailed code that is read back from the simulator's
// outbox. Clock advances stand in for the waiting that holds and reviews need.
struct WithdrawRouteAnswer {
    int status = 0;
    QJsonObject envelope;
    QJsonValue response() const { return envelope.value(QStringLiteral("response")); }
    QString message() const { return envelope.value(QStringLiteral("message")).toString(); }
};

class SimWithdrawRoutesTest : public testing::Test {
protected:
    void SetUp() override {
        auto created = SimServer::create();
        ASSERT_TRUE(created.has_value());
        server = std::move(*created);
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
    }
    WithdrawRouteAnswer call(const QString& path, const QJsonObject& body = {}, const QByteArray& method = "POST") {
        // A path without a leading slash, such as "app.user/getUserBill", resolves beneath the
        // base url's path, while "/sim/clock" replaces that path and starts at the root of the
        // host.
        QNetworkRequest request(base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("token", token);
        QNetworkReply* reply = manager.sendCustomRequest(request, method, QJsonDocument(body).toJson());
        // EXPECT and not ASSERT, because a gtest ASSERT can't be used in a function that returns a
        // value. If no answer comes, the status stays 0 and the caller's own check fails as well.
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        WithdrawRouteAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.envelope = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }
    void login(const char* email) {
        // Clears the last user's token so that the login request doesn't carry it. A second
        // login() in one test therefore switches users cleanly.
        token.clear();
        const QJsonObject body{{"email", email}, {"mobile", ""}, {"password", "Demo1234!"}, {"device_uuid", "D1"}};
        token = call("app.user/two_step_login", body).response()[QStringLiteral("token")].toString().toUtf8();
        ASSERT_FALSE(token.isEmpty());
    }
    // Runs the whole exchange: mail a code for the scene, read it from the outbox, trade it for a
    // credential. For a wallet scene the address must be that of the user logged in, or the send
    // is answered with 400.
    QString credential(const QString& scene, const QString& email = QStringLiteral("verified@brisvale.example")) {
        EXPECT_EQ(call("app.ems/send", {{"email", email}, {"event", scene}}).status, 200);
        const QJsonArray outbox = call("/sim/outbox").response().toArray();
        // The newest mail is the last in the outbox, so nothing else may be sent between the
        // request and this read.
        const QString code = outbox.last()[QStringLiteral("code")].toString();
        return call("app.user/get_credentials", {{"scene", scene}, {"email", email}, {"mobile", ""}, {"captcha", code}, {"method", "email"}})
            .response()[QStringLiteral("credentials")]
            .toString();
    }
    // Asks the server anew on each call, so account() and accounts() show changes made just
    // before. Positions are fixed: 0 is bank, 1 is usdt, 2 is ewallet.
    QJsonArray types() { return call("app.withdraw/get_withdraw_type2").response().toArray(); }
    // The type's accounts, and one account's field.
    QJsonArray accounts(int type) { return types()[type].toObject()[QStringLiteral("user_wallets")].toArray(); }
    QString account(int type, int index, const char* key) {
        return accounts(type)[index].toObject()[QLatin1String(key)].toString();
    }
    QString amount() { return call("app.user/getUserBill", {}, "GET").response()[QStringLiteral("amount")].toString(); }
    // The content field is JSON text inside the JSON body, not a nested object, so it is
    // serialized separately first.
    QJsonObject trc20(const QString& cred, const char* address) {
        return {{"credentials", cred}, {"wallet_type", "usdt"}, {"currency", "USDT"}, {"withdraw_channel_id", "201"},
                {"content", QString::fromUtf8(QJsonDocument(QJsonObject{{"number", address}}).toJson(QJsonDocument::Compact))}};
    }

    std::unique_ptr<SimServer> server;
    QUrl base;
    QByteArray token;
    QNetworkAccessManager manager;
};

// Passes the server's TRC20 address check, in contrast to the "0x12" that the added-account test
// expects to be refused.
const char* const kTrc20Address = "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t";

} // namespace

TEST_F(SimWithdrawRoutesTest, MethodTypesCarryFormsLimitsAndTheUsersAccounts) {
    login("verified@brisvale.example");
    const QJsonArray list = types();
    ASSERT_EQ(list.size(), 3);
    const QJsonObject bank = list[0].toObject();
    EXPECT_EQ(bank["wallet_type"].toString(), "bank");
    EXPECT_EQ(bank["limit"].toString(), "2");
    const QJsonArray forms = bank["currency_forms"].toArray();
    ASSERT_EQ(forms.size(), 2);
    const QJsonObject local = forms[0].toObject()["channels"].toArray()[0].toObject();
    EXPECT_EQ(local["user_wallet"].toObject()["name"].toString(), "Priya Shah");
    QStringList kinds;
    for (const QJsonValue& field : local["wallet_field"].toArray()) kinds.append(field.toObject()["type"].toString());
    EXPECT_TRUE(kinds.contains("text") && kinds.contains("select") && kinds.contains("readonly"));
    const auto channels = [&list](int type) {
        return list[type].toObject()["currency_forms"].toArray()[0].toObject()["channels"].toArray().size();
    };
    EXPECT_EQ(list[1].toObject()["limit"].toString(), "3");
    EXPECT_EQ(channels(1), 2);
    EXPECT_EQ(channels(2), 2);
    EXPECT_EQ(accounts(0).size(), 1);
    EXPECT_EQ(account(1, 0, "number"), "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE");
    // The tests' bank prices follow from this rate: 50 x 7.2 gives "360.000000".
    EXPECT_EQ(account(0, 0, "rate"), "7.2");
}

TEST_F(SimWithdrawRoutesTest, WithdrawalRequestChecksEachRuleBeforeHoldingTheMoney) {
    login("verified@brisvale.example");
    const QString bankId = account(0, 0, "id");
    const QString before = amount();
    struct Case {
        QString id;
        const char* money;
        const char* price;
        const char* message;
    };
    // Apart from the unknown id, each row is built to break one rule, with a price that fits its
    // amount so that the price check doesn't answer instead: 9.99 x 7.2 = 71.928. The price row
    // has the right value but two decimals where six are required. 50000.01 is also more than the
    // balance, as the smaller 12450.38 in the last row is, so the channel's maximum must be
    // checked before the balance.
    const Case refused[] = {
        {QStringLiteral("999"), "50", "360.000000", "Unknown withdrawal account"},
        {bankId, "12,5", "90.000000", "at most 2 decimals"},
        {bankId, "12.555", "90.396000", "at most 2 decimals"},
        {bankId, "9.99", "71.928000", "minimum"},
        {bankId, "50", "360.00", "should be 360.000000"},
        {bankId, "50000.01", "360000.072000", "most this channel"},
        {bankId, "12450.38", "89642.736000", "exceed your balance"},
    };
    for (const Case& c : refused) {
        const auto answer = call("app.withdraw/putforward2", {{"id", c.id}, {"money", c.money}, {"rmb_price", c.price}});
        EXPECT_EQ(answer.status, 400) << c.money;
        EXPECT_TRUE(answer.message().contains(QLatin1String(c.message))) << c.money << " " << answer.message().toStdString();
    }
    // None of the seven refusals may hold money. They don't use up the daily count either, since
    // three requests are still accepted below.
    EXPECT_EQ(amount(), before);
    const auto accepted = call("app.withdraw/putforward2", {{"id", bankId}, {"money", "50"}, {"rmb_price", "360.000000"}});
    ASSERT_EQ(accepted.status, 200) << accepted.message().toStdString();
    EXPECT_EQ(amount(), QString::number(before.toDouble() - 52.5, 'f', 2));
    // The daily count: three a day.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(call("app.withdraw/putforward2", {{"id", bankId}, {"money", "10"}, {"rmb_price", "72.000000"}}).status, 200);
    // Repeats the request that was just accepted, so the daily count is what makes the difference.
    const auto fourth = call("app.withdraw/putforward2", {{"id", bankId}, {"money", "10"}, {"rmb_price", "72.000000"}});
    EXPECT_EQ(fourth.status, 400);
    EXPECT_TRUE(fourth.message().contains("a day"));
}

TEST_F(SimWithdrawRoutesTest, AddedAccountNeedsItsCredentialOnceAndStartsTheHold) {
    login("verified@brisvale.example");
    // A code for a wallet goes only to the user's own e-mail.
    EXPECT_EQ(call("app.ems/send", {{"email", "demo@brisvale.example"}, {"event", "add_wallet"}}).status, 400);
    EXPECT_EQ(call("app.withdraw/add_wallet2", trc20("made-up", kTrc20Address)).status, 400);  // never 401
    // Must follow the refused send above, because the helper takes the newest code in the outbox.
    const QString cred = credential(QStringLiteral("add_wallet"));
    ASSERT_FALSE(cred.isEmpty());
    const auto badAddress = call("app.withdraw/add_wallet2", trc20(cred, "0x12"));
    EXPECT_EQ(badAddress.status, 400);
    EXPECT_TRUE(badAddress.message().contains("TRC20"));
    // A refused content leaves the credential unused.
    ASSERT_EQ(call("app.withdraw/add_wallet2", trc20(cred, kTrc20Address)).status, 200);
    EXPECT_EQ(call("app.withdraw/add_wallet2", trc20(cred, kTrc20Address)).status, 400);  // used up
    // The seeded account plus the one added; the attempt with the spent credential added nothing.
    EXPECT_EQ(accounts(1).size(), 2);

    // The bank account itself was not touched, yet its withdrawals are held too: the hold belongs
    // to the user, not to the account that changed.
    const QString bankId = account(0, 0, "id");
    const auto held = call("app.withdraw/putforward2", {{"id", bankId}, {"money", "50"}, {"rmb_price", "360.000000"}});
    EXPECT_EQ(held.status, 400);
    EXPECT_TRUE(held.message().contains("on hold"));
    // 25 hours is 90000 seconds, an hour more than a hold of one day.
    call("/sim/clock", {{"advance", 25 * 3600}});
    EXPECT_EQ(call("app.withdraw/putforward2", {{"id", bankId}, {"money", "50"}, {"rmb_price", "360.000000"}}).status, 200);
}

TEST_F(SimWithdrawRoutesTest, EditDeleteAndDefaultAreTheOwnersOnly) {
    login("verified@brisvale.example");
    const QString bankId = account(0, 0, "id");
    login("nophone@brisvale.example");
    // Another user's account is answered with 404, as if it did not exist.
    EXPECT_EQ(call("app.withdraw/set_default_wallet2", {{"id", bankId}}).status, 404);
    const QString own = account(2, 0, "id");
    EXPECT_EQ(call("app.withdraw/set_default_wallet2", {{"id", own}}).status, 200);
    // The account changed 3 hours ago holds its withdrawals.
    EXPECT_EQ(call("app.withdraw/putforward2", {{"id", own}, {"money", "10"}, {"rmb_price", "10.000000"}}).status, 400);

    const QString email = QStringLiteral("nophone@brisvale.example");
    // A credential is tied to its scene: one earned for adding an account can't delete one.
    // Deleting takes an edit_wallet credential, the same as editing.
    const QString wrongScene = credential(QStringLiteral("add_wallet"), email);
    EXPECT_EQ(call("app.withdraw/delete_wallet2", {{"id", own}, {"credentials", wrongScene}}).status, 400);
    const QString cred = credential(QStringLiteral("edit_wallet"), email);
    // This 404 must leave the credential unused, because the edit below succeeds with the same
    // one.
    EXPECT_EQ(call("app.withdraw/delete_wallet2", {{"id", bankId}, {"credentials", cred}}).status, 404);
    // Editing names the channel "channel_id", while adding sends it as "withdraw_channel_id".
    const QJsonObject edit{{"credentials", cred}, {"id", own}, {"wallet_type", "ewallet"}, {"currency", "USD"}, {"channel_id", "302"},
                           {"content", R"({"number":"tom@walletgo.example"})"}};
    ASSERT_EQ(call("app.withdraw/edit_wallet2", edit).status, 200);
    EXPECT_EQ(account(2, 0, "withdraw_channel_id"), "302");
    EXPECT_EQ(call("app.withdraw/delete_wallet2", {{"id", own}, {"credentials", cred}}).status, 400);  // used up
    // The account is still there, since the delete came after the edit had spent the credential.
    EXPECT_EQ(accounts(2).size(), 1);
}

TEST_F(SimWithdrawRoutesTest, ReviewPaysOutAndSettleRefusesWithARefund) {
    login("verified@brisvale.example");
    const QString bankId = account(0, 0, "id");
    const QString before = amount();
    ASSERT_EQ(call("app.withdraw/putforward2", {{"id", bankId}, {"money", "50"}, {"rmb_price", "360.000000"}}).status, 200);
    ASSERT_EQ(call("app.withdraw/putforward2", {{"id", bankId}, {"money", "20"}, {"rmb_price", "144.000000"}}).status, 200);
    // Without an id, settling refuses both waiting orders and answers with one element for each;
    // the next line's balance shows that both fees came back too.
    const QJsonArray refused = call("/sim/funds/settle", {{"kind", "withdrawal"}}).response().toArray();
    EXPECT_EQ(refused.size(), 2);
    EXPECT_EQ(amount(), before);
    EXPECT_EQ(call("/sim/funds/settle", {{"kind", "other"}}).status, 400);
    // A refused order still counts towards the three a day, unlike a cancelled one, so this is the
    // last request the user could make today.
    ASSERT_EQ(call("app.withdraw/putforward2", {{"id", bankId}, {"money", "50"}, {"rmb_price", "360.000000"}}).status, 200);
    // Read while the new order still waits, so the later difference is that order's 50 alone.
    const QString paidBefore = call("app.user/getUserBill", {}, "GET").response()[QStringLiteral("tixians")].toString();
    call("/sim/clock", {{"advance", SimWithdrawBook::kReviewSeconds}});
    const auto orders = server->withdrawals().orders(QStringLiteral("10101"));
    // Orders are listed newest first; the two refused ones come after this paid one.
    EXPECT_EQ(orders.first().state, "1");
    EXPECT_EQ(call("app.user/getUserBill", {}, "GET").response()[QStringLiteral("tixians")].toString(),
              QString::number(paidBefore.toDouble() + 50, 'f', 2));
}
