// The simulator's deposits on the real account: the checks of a deposit order, its checkouts,
// its voucher photo, settling, expiry and the loopback payment page.
#include "simulator/books/SimDepositBook.h"
#include "simulator/SimServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Keeps one HTTP answer both parsed and raw. A body that is not a JSON object, such as an SVG or
// PNG picture, leaves the envelope empty, so response() is undefined and message() is empty; tests
// of pictures and pages read raw instead.
struct DepositAnswer {
    int status = 0;
    QJsonObject envelope;
    QByteArray raw;
    QJsonValue response() const { return envelope.value(QStringLiteral("response")); }
    QString message() const { return envelope.value(QStringLiteral("message")).toString(); }
};

// GoogleTest builds a new fixture for each test, so each one starts its own server and signs in
// again.
class SimDepositTest : public testing::Test {
protected:
    // The order matters: call() resolves paths against base, so the server must be listening
    // before login() can post. The login request itself goes out with an empty token header. A
    // failed ASSERT here also keeps the test body from running.
    void SetUp() override {
        auto created = SimServer::create();
        ASSERT_TRUE(created.has_value());
        server = std::move(*created);
        // Port 0 lets the system choose a free port, so the real one is known only from the URL
        // that start() returns.
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
        token = login();
    }
    // Sends one request and waits for its answer, so tests read as plain sequences. A path without
    // a leading slash is resolved below the base URL's own path, while "/sim/..." starts at the
    // root of the host. An empty raw means that body is sent as JSON, so even a GET carries an
    // empty object.
    DepositAnswer call(const QByteArray& method, const QString& path, const QJsonObject& body = {}, const QByteArray& raw = {},
                       const QByteArray& contentType = "application/json") {
        QNetworkRequest request(base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        request.setRawHeader("token", token);
        QNetworkReply* reply = manager.sendCustomRequest(request, method, raw.isEmpty() ? QJsonDocument(body).toJson() : raw);
        // EXPECT, not ASSERT: the ASSERT macros return without a value, which a function returning
        // an answer cannot do. If the wait runs out, the code goes on and the status reads 0, so
        // the caller's own status check fails too.
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        DepositAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.raw = reply->readAll();
        answer.envelope = QJsonDocument::fromJson(answer.raw).object();
        // The caller owns a finished reply. The event loop frees it later, after everything needed
        // has been copied into the answer.
        reply->deleteLater();
        return answer;
    }
    // A refused login has no token in its response and so gives an empty array, without a failure
    // here; it shows at the first call that needs the token.
    QByteArray login() {
        const QJsonObject body{{"email", "verified@brisvale.example"}, {"mobile", ""}, {"password", "Demo1234!"}, {"device_uuid", "D1"}};
        return call("POST", "app.user/two_step_login", body).response()[QStringLiteral("token")].toString().toUtf8();
    }
    // The price is the caller's to work out, so that a test can also send a wrong one. At the rate
    // of 7.25 a deposit of 100 goes with "725.00". Tests of other methods overwrite or remove
    // single keys.
    QJsonObject bankDeposit(const char* money, const char* price) {
        return {{"network", ""}, {"type", "12"}, {"money", money}, {"currency_symbol", "¥"}, {"currency_code", "CNY"},
                {"rmb_price", price}, {"bankcode", "ABC"}, {"idfa", ""}, {"idfv", ""}, {"adid", ""}, {"ip_adresse", ""}, {"user_agent", "t"}};
    }
    QString upload() {
        // A multipart body written by hand. The boundary in the content type must match the
        // "--XyZ" lines, and the last one ends in two more dashes. The file's content is just the
        // eight-byte PNG signature; the line break before the closing boundary belongs to the
        // boundary, not to the picture.
        const QByteArray image = "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\n"
                                 "Content-Type: image/png\r\n\r\n\x89PNG\r\n\x1a\n\r\n--XyZ--\r\n";
        return call("POST", "common/upload", {}, image, "multipart/form-data; boundary=XyZ").response()[QStringLiteral("url")].toString();
    }
    // Asks the server again on each call, so a value read before a deposit can be compared with
    // one read after it.
    QJsonObject bill() { return call("GET", "app.user/getUserBill").response().toObject(); }

    // Members are destroyed in reverse order, so the network manager below goes before the server
    // it talks to.
    std::unique_ptr<SimServer> server;
    QUrl base;
    QByteArray token;
    QNetworkAccessManager manager;
};

} // namespace

// Amounts are whole cents, and the converted price is text with two decimals. No double takes part
// in the expected values, so they can be compared exactly.
TEST(SimDepositMoney, CentsAndConvertedPriceAreExact) {
    EXPECT_EQ(simCents("12.5"), 1250);
    EXPECT_EQ(simCents("10"), 1000);
    // Each text breaks one rule: empty, a comma, three decimals, no digit after or before the
    // point, a sign, an exponent, a leading space.
    for (const char* bad : {"", "12,5", "1.234", "1.", ".5", "-1", "1e3", " 1"}) EXPECT_FALSE(simCents(bad)) << bad;
    // 250.25 x 7.1 is 1776.775, halfway between two cents. The even neighbour is 1776.78, so this
    // tie goes up while the one at 90.625 goes down.
    EXPECT_EQ(simConvertedPrice(25025, "7.1"), "1776.78");
    EXPECT_EQ(simConvertedPrice(10000, "7.25"), "725.00");
    EXPECT_EQ(simConvertedPrice(1250, "7.25"), "90.62");  // 90.625 to the even neighbour
    // 0.01 x 0.5 is 0.005, again a tie, and the even neighbour is zero.
    EXPECT_EQ(simConvertedPrice(1, "0.5"), "0.00");
    EXPECT_FALSE(simConvertedPrice(100, "x"));
}

TEST_F(SimDepositTest, ListsPresetsMethodsAndVouchers) {
    EXPECT_EQ(call("POST", "app.user/money_list").response()[QStringLiteral("list")].toArray().size(), 8);
    const QJsonArray methods = call("POST", "app.user/get_paylist").response().toArray();
    ASSERT_EQ(methods.size(), 4);
    EXPECT_EQ(methods[1][QStringLiteral("moneyRate")].toString(), "7.25");
    EXPECT_EQ(methods[1][QStringLiteral("banklist_arr")].toArray().size(), 3);
    // Two methods share one group id. The logo test relies on this when it counts the group's
    // picture once.
    EXPECT_EQ(methods[2][QStringLiteral("payinfo_group")][QStringLiteral("id")].toString(), "ewallet");
    EXPECT_EQ(methods[3][QStringLiteral("payinfo_group")][QStringLiteral("id")].toString(), "ewallet");
    EXPECT_EQ(call("POST", "app.user/get_coupon").response()[QStringLiteral("all_coupon")].toArray().size(), 2);
}

TEST_F(SimDepositTest, EveryMethodAndGroupLogoIsAPictureThisMachineServes) {
    QStringList addresses;
    for (const QJsonValue& method : call("POST", "app.user/get_paylist").response().toArray()) {
        addresses << method[QStringLiteral("logo_img_text")].toString();
        const QString group = method[QStringLiteral("payinfo_group")][QStringLiteral("logo")].toString();
        // The shared group logo comes up with both of its methods and is kept only the first time:
        // four method logos and one group logo make five.
        if (!group.isEmpty() && !addresses.contains(group)) addresses << group;
    }
    ASSERT_EQ(addresses.size(), 5) << "four methods and the e-wallet group";
    QSet<QByteArray> pictures;
    for (const QString& address : addresses) {
        const QUrl url(address);
        // Host and port need checks of their own: the request below uses just the path and goes to
        // the simulator in any case, so an address on another host could still be answered with
        // 200.
        EXPECT_EQ(url.host(), "127.0.0.1") << qPrintable(address);
        EXPECT_EQ(url.port(), base.port()) << qPrintable(address);
        const DepositAnswer picture = call("GET", url.path());
        EXPECT_EQ(picture.status, 200) << qPrintable(address);
        EXPECT_TRUE(picture.raw.startsWith("<svg")) << qPrintable(address);
        // The set holds the pictures' bytes, so two addresses serving the same drawing would make
        // it smaller than the address list.
        pictures.insert(picture.raw);
    }
    EXPECT_EQ(pictures.size(), addresses.size()) << "each logo is a picture of its own";
    // An unknown name must give 404; otherwise the 200 answers above would prove little.
    EXPECT_EQ(call("GET", "/pmsync/static/payways/nothing.png").status, 404);
}

// The withdrawal method kinds and the saved accounts under them show the same logos.
TEST_F(SimDepositTest, WithdrawalKindsAndSavedAccountsCarryLogosThisMachineServes) {
    QStringList addresses;
    for (const QJsonValue& kind : call("POST", "app.withdraw/get_withdraw_type2").response().toArray()) {
        addresses << kind[QStringLiteral("logo_img")].toString();
        // Addresses come from two levels, the kind and the accounts saved under it. Repeats are
        // kept and simply fetched again.
        for (const QJsonValue& wallet : kind[QStringLiteral("user_wallets")].toArray()) addresses << wallet[QStringLiteral("logo_img")].toString();
    }
    // The three kinds alone give three addresses, so a fourth must come from a saved account.
    // Without this the inner loop could run empty unnoticed.
    ASSERT_GT(addresses.size(), 3) << "three kinds and the user's accounts";
    for (const QString& address : addresses) {
        const QUrl url(address);
        EXPECT_EQ(url.port(), base.port()) << qPrintable(address);
        const DepositAnswer picture = call("GET", url.path());
        EXPECT_EQ(picture.status, 200) << qPrintable(address);
        EXPECT_TRUE(picture.raw.startsWith("<svg")) << qPrintable(address);
    }
}

TEST_F(SimDepositTest, RefusesWhatDoesNotAddUp) {
    // Starts from a deposit that is accepted and applies just the given changes, so a refusal can
    // be traced to them.
    const auto with = [this](std::initializer_list<std::pair<const char*, QJsonValue>> changes) {
        QJsonObject body = bankDeposit("100", "725.00");
        for (const auto& [key, value] : changes) {
            // An undefined value stands for a missing key, which differs from an empty one; the
            // case without a bank code uses it.
            if (value.isUndefined()) body.remove(key);
            else body.insert(key, value);
        }
        return call("POST", "app.user/recharge", body);
    };
    // Where the amount changes to test a limit, the price changes with it, so only the limit is
    // broken: 9.99 x 7.25 is 72.4275, sent as 72.43, and 20001 x 7.25 is 145007.25. The last case
    // has the right value in the wrong form, since the price must match as text.
    const struct { std::initializer_list<std::pair<const char*, QJsonValue>> changes; const char* message; } cases[] = {
        {{{"type", "99"}}, "Unknown deposit method"},
        {{{"money", "12,5"}}, "The amount must be a number with at most 2 decimals"},
        {{{"money", "9.99"}, {"rmb_price", "72.43"}}, "The minimum deposit is 10 USD"},
        {{{"money", "20001"}, {"rmb_price", "145007.25"}}, "The most this method takes is 20000 USD"},
        {{{"bankcode", QJsonValue(QJsonValue::Undefined)}}, "Choose a bank"},
        {{{"coupon_id", "902"}}, "The voucher needs a deposit of at least 500 USD"},
        {{{"coupon_id", "777"}}, "Unknown voucher"},
        {{{"rmb_price", "725"}}, "The converted price should be 725.00"},
    };
    for (const auto& c : cases) {
        const DepositAnswer answer = with(c.changes);
        EXPECT_EQ(answer.status, 400) << c.message;
        EXPECT_EQ(answer.message(), QString::fromUtf8(c.message));
    }
    // The unchanged order passes, which shows that the refusals above came from the changes and
    // not from the base order.
    EXPECT_EQ(with({}).status, 200);
}

// Follows one order through its whole life: created, looked up, paid with a photo, settled and
// listed. Each step depends on the state the one before left.
TEST_F(SimDepositTest, ABankDepositWithVoucherIsCreditedOnceSettled) {
    // Both sums must be read before the order exists, as the checks after settling compare against
    // them.
    const double before = bill().value("amount").toString().toDouble();
    const double depositedBefore = bill().value("chongzhis").toString().toDouble();
    // 250.25 x 7.25 is 1814.3125, which rounds to 1814.31.
    QJsonObject body = bankDeposit("250.25", "1814.31");
    body.insert("coupon_id", "901");
    const DepositAnswer created = call("POST", "app.user/recharge", body);
    ASSERT_EQ(created.status, 200) << qPrintable(created.message());
    const QString id = created.response()[QStringLiteral("orderid")].toString();
    // The voucher is held by the order: no longer offered, and a second deposit with it is told why.
    EXPECT_EQ(call("POST", "app.user/get_coupon").response()[QStringLiteral("all_coupon")].toArray().size(), 1);
    const DepositAnswer again = call("POST", "app.user/recharge", body);
    EXPECT_EQ(again.status, 400);
    EXPECT_EQ(again.message(), QStringLiteral("The voucher is held by a deposit waiting for payment"));

    const QJsonObject checkout = call("POST", "app.user/get_payorder_info", {{"orderid", id}}).response().toObject();
    EXPECT_EQ(checkout[QStringLiteral("orderinfo")][QStringLiteral("payprice")].toString(), "1814.31");
    // The times are texts of seconds. Their distance, 1800, is the half hour that the expiry test
    // steps over by one second.
    EXPECT_EQ(checkout[QStringLiteral("orderinfo")][QStringLiteral("expiretime")].toString().toLongLong() -
                  checkout[QStringLiteral("orderinfo")][QStringLiteral("createtime")].toString().toLongLong(),
              1800);
    EXPECT_EQ(call("POST", "app.user/get_payorder_info", {{"orderid", "1"}}).status, 404);
    // The payee's QR code is a picture this machine serves.
    const QUrl qr(checkout[QStringLiteral("payinfo")][QStringLiteral("qrcode")].toString());
    EXPECT_EQ(qr.host(), "127.0.0.1");
    const DepositAnswer picture = call("GET", qr.path());
    EXPECT_EQ(picture.status, 200);
    EXPECT_TRUE(picture.raw.startsWith("\x89PNG"));

    // A photo that was not uploaded here is refused, and the order stays open: the next call, with
    // an uploaded one, succeeds.
    EXPECT_EQ(call("POST", "app.user/add_xianxia_order", {{"orderid", id}, {"cert_img", "https://elsewhere.example/a.png"}}).status, 400);
    const QString image = upload();
    EXPECT_EQ(call("POST", "app.user/add_xianxia_order", {{"orderid", id}, {"cert_img", image}}).status, 200);
    // The order takes one payment proof. A repeat is a conflict, 409, not a malformed request.
    EXPECT_EQ(call("POST", "app.user/add_xianxia_order", {{"orderid", id}, {"cert_img", image}}).status, 409);
    EXPECT_EQ(bill().value("amount").toString().toDouble(), before);  // paid, not yet settled

    const DepositAnswer settled = call("POST", "/sim/funds/settle", {{"orderid", id}});
    EXPECT_EQ(settled.response().toArray(), QJsonArray{id});
    // The balance grows by the deposit alone; the voucher adds nothing to it. The tolerance allows
    // for the binary rounding of the sum.
    EXPECT_NEAR(bill().value("amount").toString().toDouble(), before + 250.25, 1e-6);
    EXPECT_NEAR(bill().value("chongzhis").toString().toDouble(), depositedBefore + 250.25, 1e-6);
    EXPECT_TRUE(call("POST", "/sim/funds/settle").response().toArray().isEmpty());  // settled once
    // The book's own state and the status the routes report are different scales: the order
    // settled here is "2" in the book and "1" in the detail below.
    EXPECT_EQ(server->deposits().order(id)->state, "2");
    // Its record, in the list and in the detail, tells the balance the booking left.
    const QString balance = bill().value("amount").toString();
    const QJsonObject detail = call("POST", "app.user/recharge_order_detail", {{"id", id}}).response().toObject();
    EXPECT_EQ(detail.value("status").toString(), "1");
    EXPECT_DOUBLE_EQ(detail.value("after_amount").toString().toDouble(), balance.toDouble()) << qPrintable(detail.value("after_amount").toString());
    // The list groups orders by day, so the search goes through both levels. If the order is
    // missing, this stays empty, reads as 0 and fails against the balance.
    QString listed;
    for (const QJsonValue& day : call("POST", "app.user/get_chongzhi_order", {{"page", 1}, {"size", 100}}).response()[QStringLiteral("data")].toArray())
        for (const QJsonValue& order : day[QStringLiteral("list")].toArray())
            if (order[QStringLiteral("id")].toString() == id) listed = order[QStringLiteral("after_amount")].toString();
    EXPECT_DOUBLE_EQ(listed.toDouble(), balance.toDouble()) << qPrintable(listed);
}

TEST_F(SimDepositTest, AnUnpaidOrderExpiresAndFreesItsVoucher) {
    QJsonObject body = bankDeposit("100", "725.00");
    body.insert("coupon_id", "901");
    const QString id = call("POST", "app.user/recharge", body).response()[QStringLiteral("orderid")].toString();
    EXPECT_EQ(call("POST", "app.user/payonline", {{"orderid", id}}).status, 200);
    // One second more than the 1800 an order has, on the simulator's clock, so the test does not
    // wait in real time.
    call("POST", "/sim/clock", {{"advance", 1801}});
    // The order is still known, so paying it is a conflict, while an id that never existed gives
    // 404.
    EXPECT_EQ(call("POST", "app.user/payonline", {{"orderid", id}}).status, 409);
    EXPECT_EQ(call("POST", "app.user/payonline", {{"orderid", "404"}}).status, 404);
    EXPECT_EQ(server->deposits().order(id)->state, "-1");
    // Both vouchers are offered again, so expiry let go of the one this order held.
    EXPECT_EQ(call("POST", "app.user/get_coupon").response()[QStringLiteral("all_coupon")].toArray().size(), 2);
}

// Here paying on the page credits the account at once; no settle call is needed as with the bank
// deposit.
TEST_F(SimDepositTest, TheLoopbackPageCreditsWhenPaid) {
    const double before = bill().value("amount").toString().toDouble();
    // The currency is the account's own, so amount and price are the same number. The bank code is
    // removed, as this method is accepted without one.
    QJsonObject body = bankDeposit("20", "20.00");
    body.insert("type", "13");
    body.insert("currency_code", "USD");
    body.remove("bankcode");
    const QString id = call("POST", "app.user/recharge", body).response()[QStringLiteral("orderid")].toString();
    const QUrl page(call("POST", "app.user/payonline", {{"orderid", id}}).response()[QStringLiteral("param")][QStringLiteral("data")].toString());
    EXPECT_EQ(page.host(), "127.0.0.1");
    EXPECT_EQ(page.port(), base.port());
    const DepositAnswer shown = call("GET", page.path());
    EXPECT_TRUE(shown.raw.contains("data:image/png;base64,"));
    EXPECT_TRUE(shown.raw.contains("id=\"pay\""));
    EXPECT_EQ(call("POST", page.path() + "/pay").status, 200);
    // Paying twice must not credit twice: the second attempt is a conflict, and the balance below
    // has risen by 20, not 40.
    EXPECT_EQ(call("POST", page.path() + "/pay").status, 409);
    EXPECT_NEAR(bill().value("amount").toString().toDouble(), before + 20, 1e-6);
    EXPECT_EQ(call("POST", "app.user/payonline", {{"orderid", id}}).status, 409);
}
