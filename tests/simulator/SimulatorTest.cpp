// The simulator against a real HTTP client on the loopback interface.
#include "simulator/SimServer.h"
#include "simulator/SimTexts.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSet>
#include <QTcpSocket>
#include <QTimeZone>
#include <QWebSocket>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Exercises the simulator's HTTP, stream and command-line behaviour through real connections on
// the loopback interface. The fixture starts a server of its own for each test, so request counts,
// faults, sessions and order books begin from the seed. Ordinary tests log in for a token, pass it
// to call() and read the status and JSON envelope out of an Answer. Where the exact bytes, their
// order or the closing of the connection matter, tests bypass the HTTP client and write to a raw
// socket, then cut the answers out of what arrives. Waiting goes mainly through bvtest::waitUntil
// with a condition, and tests with special options or a separate process do without the fixture.
struct Answer {
    int status = 0;
    QJsonObject envelope;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QJsonValue response() const { return envelope.value(QStringLiteral("response")); }
    QString message() const { return envelope.value(QStringLiteral("message")).toString(); }
};

// A test gets a running server, the address it listens on and a client. Tests may change the
// server freely, because SetUp creates another one for the next test.
class SimulatorTest : public testing::Test {
protected:
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so tests use server and base
    // without checking them again. The address comes from what start(0) returns and never from a
    // fixed port number.
    void SetUp() override {
        auto created = SimServer::create();
        ASSERT_TRUE(created.has_value()) << qPrintable(created.error());
        server = std::move(*created);
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
    }

    // Sends one request and waits for its end, so calls written one after another reach the server
    // in that order. An empty token stands for a caller who is not signed in. Failures of the
    // request are not asserted here: callers read them from status, message() and error.
    Answer call(const QByteArray& method, const QString& path, const QByteArray& body = {},
                const QByteArray& token = {}, const QByteArray& contentType = "application/json") {
        // A relative path is resolved below the base address, so "app.index/get_region" becomes
        // /api/app.index/get_region. A path with a leading slash replaces the whole path instead,
        // which is how "/sim/fault" and "/pmsync/static/..." are reached.
        QNetworkRequest request(base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        request.setRawHeader("token", token);
        // Read from the fixture on each call, so a test switches the language of later requests by
        // assigning the member. When it is empty no header goes out, which is a case of its own in
        // the language test.
        if (!language.isEmpty()) request.setRawHeader("language", language);
        QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
        // An EXPECT, since GoogleTest's ASSERT macros return from the function without a value and
        // so do not compile in one that returns an Answer.
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        Answer answer;
        // With no HTTP answer, as on a dropped connection, the attribute is an invalid QVariant
        // and toInt() gives 0. Tests of dropped requests rely on that 0.
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A body that is not a JSON object leaves the envelope empty. message() is then an empty
        // string and response() an undefined value, so comparisons fail rather than crash.
        answer.envelope = QJsonDocument::fromJson(reply->readAll()).object();
        answer.error = reply->error();
        // The body, status and error have been copied by now. The reply belongs to the event loop
        // from here on and must not be used afterwards.
        reply->deleteLater();
        return answer;
    }

    // What a plain download yields. Unlike Answer it keeps the raw bytes and the content type, for
    // pictures that have no JSON envelope.
    struct Fetched {
        int status = 0;
        QString contentType;
        QByteArray bytes;
    };
    // A GET of an address on the simulator, as the session of `token` (none when empty).
    Fetched fetch(const QUrl& address, const QByteArray& token) {
        // The address is used exactly as given and not resolved against base, so an address the
        // server handed out is tested as a client would use it, host and port included.
        QNetworkRequest request(address);
        if (!token.isEmpty()) request.setRawHeader("token", token);
        QNetworkReply* reply = manager.get(request);
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        Fetched fetched{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                        reply->header(QNetworkRequest::ContentTypeHeader).toString(), reply->readAll()};
        reply->deleteLater();
        return fetched;
    }

    // Returns the session token for a seeded user, or an empty array when the login is refused,
    // because a missing response or token falls through the JSON lookups as an empty string. Pass
    // an empty email and a mobile to sign in by phone number.
    QByteArray login(const QString& email = QStringLiteral("demo@brisvale.example"), const QString& mobile = {}) {
        // The mobile field goes out even when it is empty: the login route answers 400 "Missing
        // field: mobile" to a body without it.
        const QJsonObject body{{"email", email}, {"mobile", mobile}, {"password", "Demo1234!"}, {"device_uuid", "D1"}};
        const Answer answer = call("POST", QStringLiteral("app.user/two_step_login"), QJsonDocument(body).toJson());
        return answer.response().toObject().value(QStringLiteral("token")).toString().toUtf8();
    }

    // Declared before manager, so it is destroyed after it: members go in reverse order, and the
    // client with its connections is gone before the server.
    std::unique_ptr<SimServer> server;
    // The address returned by the server's start(); relative paths in call() are resolved against
    // it.
    QUrl base;
    QByteArray language;  // the "language" header of the calls, none when empty
    QNetworkAccessManager manager;
};

// A current app is offered nothing: the latest release goes only to an older one.
TEST_F(SimulatorTest, TheLatestVersionIsOfferedOnlyToAnOlderApp) {
    // Gives the version offered for a request body. An absent field reads as an empty string too,
    // so "" here means that nothing was offered, in whichever way the server says so.
    const auto offered = [&](const QByteArray& body) {
        return call("POST", "app.common/last_version", body).response()[QStringLiteral("newversion")].toString();
    };
    EXPECT_EQ(offered(R"({"type":"ios","version":"1.0.0"})"), "");
    EXPECT_EQ(offered(R"({"type":"ios","version":"1.2"})"), "");
    // An empty version is not treated as an old one: nothing is offered for it.
    EXPECT_EQ(offered(R"({"type":"ios","version":""})"), "");
    // 0.9.8 lies below 1.0.0, so the release is offered; 1.0.0 itself and 1.2 above do not lie
    // below it.
    EXPECT_EQ(offered(R"({"type":"ios","version":"0.9.8"})"), "1.0.0");
}

TEST_F(SimulatorTest, ServesEveryStartupRequestInTheEnvelope) {
    const QByteArray token = login();
    ASSERT_FALSE(token.isEmpty());
    // The list flag says whether the response member must be a JSON array (true) or something
    // else, such as an object (false).
    struct Case { QByteArray method; QString path; QByteArray body; bool list; };
    const Case cases[] = {
        {"POST", "app.index/get_websocket_config", {}, false}, {"POST", "app.future/get_future_type", {}, true},
        {"POST", "app.index/notice_dialog", {}, true},         {"POST", "app.activity/activity_dialog", {}, true},
        {"POST", "app.coupon/special_coupon", {}, true},       {"GET", "app.index/get_region", {}, true},
        {"POST", "app.index/get_userip", {}, false},           {"POST", "app.common/last_version", R"({"type":"ios","version":"1.0.0"})", false},
        {"POST", "app.user/app_advertising", {}, false},       {"POST", "app.index/get_withdraw_config", {}, false},
        {"POST", "app.index/get_statement", {}, false},        {"POST", "app.index/get_webview_url", {}, false},
        {"POST", "app.index/check_login", {}, false},          {"GET", "app.user/userinfo", {}, false},
        {"POST", "app.products/get_user_products", R"({"moni":"0"})", true},
        {"POST", "app.trading/chicang", R"({"future_id":"","moni":"0"})", true},
        {"POST", "app.trading/pending_order", R"({"future_id":"","moni":"0"})", true},
        {"POST", "app.index/get_hot_product", {}, true},
    };
    for (const Case& c : cases) {
        // The token goes along with each request, also to routes that answer without one, so a
        // single loop can cover both kinds.
        const Answer answer = call(c.method, c.path, c.body, token);
        EXPECT_EQ(answer.status, 200) << qPrintable(c.path) << " " << qPrintable(answer.message());
        // The four members must be present even where their value is empty; contains() does not
        // look at the value.
        for (const char* key : {"code", "message", "response", "time"})
            EXPECT_TRUE(answer.envelope.contains(QLatin1String(key))) << qPrintable(c.path) << " lacks " << key;
        // Compares in both directions: an object where a list is expected fails, and so does a
        // list where an object is expected.
        EXPECT_EQ(answer.response().isArray(), c.list) << qPrintable(c.path);
    }
    EXPECT_EQ(call("POST", "app.index/check_login", {}, token).response()[QStringLiteral("status")].toString(), QStringLiteral("1"));
    // A stale token is not refused with 401 on this route. The request succeeds and the verdict is
    // the status field inside the response, "0" against "1" for a live session.
    EXPECT_EQ(call("POST", "app.index/check_login", {}, "stale").response()[QStringLiteral("status")].toString(), QStringLiteral("0"));
    // The websocket has a port of its own, not the one in base, so a client has to learn it from
    // this route. It is sent as a string.
    EXPECT_EQ(call("POST", "app.index/get_websocket_config").response()[QStringLiteral("port")].toString(),
              QString::number(server->stream().port()));
}

TEST_F(SimulatorTest, SeedDataIsBelievable) {
    const QJsonArray categories = call("POST", "app.future/get_future_type").response().toArray();
    EXPECT_EQ(categories.size(), 6);
    // A page size of 200 leaves room for the whole catalogue on the first page, so the loop below
    // sees the instruments together.
    const QJsonObject page = call("POST", "app.index/get_qihuo_list", R"({"page":1,"nums":200})").response().toObject();
    const QJsonArray all = page.value(QStringLiteral("data")).toArray();
    EXPECT_GE(all.size(), 36);
    for (const QJsonValue& v : all) {
        const QJsonObject p = v.toObject();
        // Prices travel as strings. Text that is no number converts to 0.0, which the check that
        // the sell price is above zero then catches.
        const double buy = p.value(QStringLiteral("buy_price")).toString().toDouble();
        const double sell = p.value(QStringLiteral("sale_price")).toString().toDouble();
        EXPECT_GT(buy, sell) << qPrintable(p.value(QStringLiteral("prono")).toString());
        EXPECT_GT(sell, 0.0);
        // The number of digits after the point must equal the instrument's jingdu. A price of
        // "1.08512" has the fraction "08512", five characters, and needs "5"; a price without a
        // point has an empty fraction and needs "0".
        EXPECT_EQ(p.value(QStringLiteral("buy_price")).toString().section(QLatin1Char('.'), 1).size(),
                  p.value(QStringLiteral("jingdu")).toString().toInt());
    }
    const QJsonObject hot = call("POST", "app.index/get_qihuo_list", R"({"is_hot":"1","typeid":"","page":1,"nums":5})").response().toObject();
    // The page is cut to the requested size: five rows for nums 5, with the size repeated as a
    // string in per_page.
    EXPECT_EQ(hot.value(QStringLiteral("data")).toArray().size(), 5);
    EXPECT_EQ(hot.value(QStringLiteral("per_page")).toString(), QStringLiteral("5"));
    const QJsonArray countries = call("GET", "app.index/get_region").response().toArray();
    EXPECT_GE(countries.size(), 20);
    EXPECT_FALSE(countries.at(0)[QStringLiteral("dialingCode")].toString().isEmpty());
}

TEST_F(SimulatorTest, SameSeedSamePricesOtherSeedOtherPrices) {
    // Loads a fresh state for each call, without a server, and reads the first instrument's buy
    // price. As nothing is shared between two calls, equal prices must come from equal seeds.
    const auto prices = [](quint32 seed) {
        SimOptions options;
        options.seed = seed;
        auto state = SimState::load(options.dataDir, seed);
        return state->productRecord(state->instruments().first(), {}).value(QStringLiteral("buy_price")).toString();
    };
    EXPECT_EQ(prices(7), prices(7));
    // Guards against a seed that is accepted but ignored, which the comparison above would not
    // notice.
    EXPECT_NE(prices(7), prices(8));
}

TEST_F(SimulatorTest, RefusesBadInputWithClearMessagesAndKeepsWorking) {
    // One refused request: what is sent, with which token, and the status and message that must
    // come back.
    struct Case { QByteArray method; QString path; QByteArray body; QByteArray token; int status; QString message; };
    const QByteArray token = login();
    // The rows tell near cases apart. A relative name is an unknown endpoint below /api/, a
    // leading slash an unknown path. A body that is valid JSON but an array is refused like broken
    // JSON. The login with just an email also lacks a password, yet the message names mobile. The
    // last row is odd input that is accepted: a negative page and a huge page size give 200.
    const Case cases[] = {
        {"POST", "app.nothing/here", {}, {}, 404, "Unknown endpoint: app.nothing/here"},
        {"POST", "/elsewhere", {}, {}, 404, "Unknown path: /elsewhere"},
        {"POST", "app.index/get_region", {}, {}, 405, "app.index/get_region expects GET"},
        {"GET", "app.user/userinfo", {}, {}, 401, "Please log in again"},
        {"GET", "app.user/userinfo", {}, "forged-token", 401, "Please log in again"},
        {"POST", "app.user/two_step_login", "{not json", {}, 400, "The request body is not a JSON object"},
        {"POST", "app.user/two_step_login", "[1,2]", {}, 400, "The request body is not a JSON object"},
        {"POST", "app.user/two_step_login", R"({"email":"demo@brisvale.example"})", {}, 400, "Missing field: mobile"},
        {"POST", "app.user/two_step_login", R"({"email":"demo@brisvale.example","mobile":"","password":"wrong","device_uuid":""})",
         {}, 400, "Incorrect account or password"},
        {"POST", "app.products/get_user_products", "{}", token, 400, "Missing field: moni"},
        {"POST", "app.index/get_qihuo_list", R"({"page":"-5","nums":1e9})", {}, 200, "success"},
    };
    for (const Case& c : cases) {
        const Answer answer = call(c.method, c.path, c.body, c.token);
        EXPECT_EQ(answer.status, c.status) << qPrintable(c.path);
        EXPECT_EQ(answer.message(), c.message) << qPrintable(c.path);
    }
    // The session opened before the refusals still works after them, so none of the bad requests
    // disturbed the server or ended it.
    EXPECT_EQ(call("GET", "app.user/userinfo", {}, token).response()[QStringLiteral("email")].toString(),
              QStringLiteral("demo@brisvale.example"));
    // The user record must not carry the password back to the client.
    EXPECT_FALSE(call("GET", "app.user/userinfo", {}, token).response().toObject().contains(QStringLiteral("password")));
    // The record's unread count is the message centre's, before and after the messages are read.
    const auto unread = [&] { return call("GET", "app.user/userinfo", {}, token).response()[QStringLiteral("msg_nums")].toString(); };
    EXPECT_EQ(unread(), call("POST", "app.message/getUnreadCount", "{}", token).response()[QStringLiteral("nums")].toString());
    // Without this check the final comparison with "0" would also pass for a user who never had an
    // unread message.
    EXPECT_NE(unread(), QStringLiteral("0"));
    call("POST", "app.message/set_read_all", "{}", token);
    EXPECT_EQ(unread(), QStringLiteral("0"));
    call("GET", "app.user/logout", {}, token);
    // The very token that worked a few lines above is refused once its session was logged out.
    EXPECT_EQ(call("GET", "app.user/userinfo", {}, token).status, 401);
}

// Failure messages a screen shows come in the language of the request: Chinese for the Chinese
// languages, English for the others; the values in them stay as they are.
TEST_F(SimulatorTest, FailureMessagesFollowTheLanguageOfTheRequest) {
    // A language header with the two messages it must produce. The empty first language means that
    // no header is sent at all.
    struct Case {
        QByteArray language;
        QString signedOut, wrongPassword;
    };
    // "de" stands for a language without a translation and falls back to English. Simplified and
    // traditional Chinese have texts of their own and must not be mixed up.
    const Case cases[] = {
        {{}, "Please log in again", "Incorrect account or password"},
        {"en", "Please log in again", "Incorrect account or password"},
        {"de", "Please log in again", "Incorrect account or password"},
        {"zh-Hans", "请重新登录", "账号或密码错误"},
        {"zh-Hant", "請重新登入", "帳號或密碼錯誤"},
    };
    // Carries the four login fields, so the request gets past the missing-field check and fails on
    // the password, which is the message under test.
    const QByteArray wrong = R"({"email":"demo@brisvale.example","mobile":"","password":"wrong","device_uuid":""})";
    for (const Case& c : cases) {
        // call() picks this up from the fixture for the two requests that follow.
        language = c.language;
        const Answer signedOut = call("GET", "app.user/userinfo");
        EXPECT_EQ(signedOut.status, 401);
        EXPECT_EQ(signedOut.message(), c.signedOut) << c.language.constData();
        EXPECT_EQ(call("POST", "app.user/two_step_login", wrong).message(), c.wrongPassword) << c.language.constData();
    }
    // Here the translation is called directly: the numbers 0.01 and 50 are lifted out of the
    // English sentence and put into the Chinese one.
    EXPECT_EQ(simText(QStringLiteral("Lots must lie between 0.01 and 50"), QStringLiteral("zh-Hans")), "交易数量须在0.01至50之间");
    // The value itself contains "%1", which is also Qt's placeholder mark. It has to come out
    // unchanged, not be taken for a place to fill in.
    EXPECT_EQ(simText(QStringLiteral("Unknown instrument: 7%1"), QStringLiteral("zh-Hant")), "未知的產品：7%1");
    EXPECT_EQ(simText(QStringLiteral("Missing field: moni"), QStringLiteral("zh-Hans")), "Missing field: moni");  // for developers
}

TEST_F(SimulatorTest, FaultsApplyToTheNextRequestsOfAPathAndCountThem) {
    // Two faults are due, so the next two requests get 503 and the third is served normally with
    // 200.
    call("POST", "/sim/fault", R"({"path":"app.index/get_statement","count":2,"status":503})");
    EXPECT_EQ(call("POST", "app.index/get_statement").status, 503);
    EXPECT_EQ(call("POST", "app.index/get_statement").status, 503);
    EXPECT_EQ(call("POST", "app.index/get_statement").status, 200);
    // Faulted requests count as well: two with 503 and one with 200 make three.
    EXPECT_EQ(server->requestCount(QStringLiteral("app.index/get_statement")), 3);

    // A fault with a delay and no status only holds the answer back; the request still succeeds.
    call("POST", "/sim/fault", R"({"path":"app.index/get_statement","delayMs":30})");
    EXPECT_EQ(call("POST", "app.index/get_statement").status, 200);
    const Answer counts = call("GET", "/sim/requests");
    // The counts are keyed by path. Three earlier requests and the delayed one make four; the /sim
    // calls in between are not added to this path.
    EXPECT_EQ(counts.response()[QStringLiteral("app.index/get_statement")].toInt(), 4);

    // The HTTP client itself may try a dropped request again; every try is dropped here.
    call("POST", "/sim/fault", R"({"path":"app.index/get_statement","drop":true,"count":10})");
    // The client may repeat a request whose connection was dropped, so ten drops were ordered for
    // what the test sees as a single call. One drop might let the repeat through with 200.
    const Answer dropped = call("POST", "app.index/get_statement");
    // Zero means that no status line ever arrived; the error checked next tells the same from the
    // client's side.
    EXPECT_EQ(dropped.status, 0);
    EXPECT_NE(dropped.error, QNetworkReply::NoError);
    // 99 is below the three-digit range of HTTP status codes, so the fault itself is refused
    // instead of being stored.
    EXPECT_EQ(call("POST", "/sim/fault", R"({"path":"x","status":99})").status, 400);

    // A picture takes the faults of its own path.
    call("POST", "/sim/fault", R"({"path":"/pmsync/static/banners/gold.png","status":503})");
    // The fault was given no count and applies once: 503 first, then the picture with 200. Paths
    // outside /api/ are named with their leading slash, in the fault and in the count.
    EXPECT_EQ(call("GET", "/pmsync/static/banners/gold.png").status, 503);
    EXPECT_EQ(call("GET", "/pmsync/static/banners/gold.png").status, 200);
    EXPECT_EQ(server->requestCount(QStringLiteral("/pmsync/static/banners/gold.png")), 2);
    call("POST", "/sim/reset");
    // The reset clears the request counts, including those that were above zero for this path.
    EXPECT_EQ(server->requestCount(QStringLiteral("app.index/get_statement")), 0);
}

TEST_F(SimulatorTest, UploadKeepsTheImageTypeAndNeedsAFilePart) {
    const QByteArray token = login();
    // The multipart body is written by hand to fix its bytes. The data between the blank line and
    // the closing delimiter is four JPEG start bytes and "rest", so 4 + 4 = 8, the size expected
    // below; the line break before the delimiter does not belong to it.
    const QByteArray body = "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.jpg\"\r\n"
                            "Content-Type: image/jpeg\r\n\r\n\xff\xd8\xff\xe0rest\r\n--XyZ--\r\n";
    const Answer answer = call("POST", "common/upload", body, token, "multipart/form-data; boundary=XyZ");
    EXPECT_EQ(answer.status, 200);
    // The suffix of the stored name follows the image type.
    EXPECT_TRUE(answer.response()[QStringLiteral("url")].toString().endsWith(QLatin1String(".jpg")));
    EXPECT_EQ(answer.response()[QStringLiteral("size")].toString(), QStringLiteral("8"));
    // The body is the valid one from above, so the missing session alone causes the 401.
    EXPECT_EQ(call("POST", "common/upload", body, {}, "multipart/form-data; boundary=XyZ").status, 401);

    // The image is kept for its user and served from the simulator's own origin, to that user only.
    const QUrl address(answer.response()[QStringLiteral("url")].toString());
    EXPECT_EQ(address.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(address.port(), base.port());
    // The user's number is part of the path, so one user's pictures lie below a folder of that
    // user.
    EXPECT_TRUE(address.path().startsWith(QLatin1String("/uploads/10086/")));
    const Fetched fetched = fetch(address, token);
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(fetched.contentType, QStringLiteral("image/jpeg"));
    // The bytes come back as sent, without any of the multipart framing.
    EXPECT_EQ(fetched.bytes, QByteArray("\xff\xd8\xff\xe0rest"));
    EXPECT_EQ(fetch(address, {}).status, 401);
    EXPECT_EQ(fetch(address, "not-a-session").status, 401);
    // A signed-in stranger gets the same 404 as for a name that does not exist, checked next, so
    // the answer does not tell whether the picture is there. Without a valid session it is 401.
    EXPECT_EQ(fetch(address, login(QStringLiteral("verified@brisvale.example"))).status, 404);
    EXPECT_EQ(fetch(base.resolved(QUrl(QStringLiteral("/uploads/10086/none.jpg"))), token).status, 404);

    // In order: no part at all, a part that ends right after its head, a part that is never
    // closed, and a part named "file" without a filename. They are refused with one and the same
    // message.
    const QByteArray malformed[] = {
        "--XyZ--\r\n",
        // the delimiter right after the part's head: no room for the blank line and the data
        "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\n\r\n--XyZ--\r\n",
        "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\n\r\n",
        "--XyZ\r\nContent-Disposition: form-data; name=\"file\"\r\n\r\n\r\n--XyZ--\r\n",
    };
    for (const QByteArray& bytes : malformed) {
        const Answer refused = call("POST", "common/upload", bytes, token, "multipart/form-data; boundary=XyZ");
        EXPECT_EQ(refused.status, 400) << bytes.toStdString();
        EXPECT_EQ(refused.message(), QStringLiteral("Missing field: file"));
    }

    // A picture declared as PNG or JPEG is kept as the type its bytes are (the app labels every
    // picture as PNG); anything that is not such a picture is refused.
    const QByteArray png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    const QByteArray jpeg = "\xff\xd8\xff\xe0\0\x10JFIF";
    // Declared type, bytes sent, expected status, and the type under which the stored picture is
    // served. The last is left empty for refused uploads.
    const struct {
        QByteArray type, data;
        int status;
        QByteArray served;
    } pictures[] = {
        {"image/png", png, 200, "image/png"},
        {"IMAGE/PNG", png, 200, "image/png"},
        {"image/jpeg", jpeg, 200, "image/jpeg"},
        {"image/png", jpeg, 200, "image/jpeg"},
        {"image/jpeg", png, 200, "image/png"},
        {"image/png", "<svg xmlns='http://www.w3.org/2000/svg'/>", 415, {}},
        {"image/svg+xml", "<svg xmlns='http://www.w3.org/2000/svg'/>", 415, {}},
        {"text/html", "<script>alert(1)</script>", 415, {}},
        {"", png, 415, {}},
        {"image/png", "\x89PNG\r\n", 415, {}},
    };
    for (const auto& picture : pictures) {
        // An empty type drops the Content-Type line altogether instead of sending it without a
        // value. That row is refused with 415 although its bytes are a PNG.
        const QByteArray upload = "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a\"\r\n"
                                  + (picture.type.isEmpty() ? QByteArray() : "Content-Type: " + picture.type + "\r\n") + "\r\n"
                                  + picture.data + "\r\n--XyZ--\r\n";
        const Answer stored = call("POST", "common/upload", upload, token, "multipart/form-data; boundary=XyZ");
        EXPECT_EQ(stored.status, picture.status) << picture.type.toStdString() << " " << picture.data.toStdString();
        // Just a stored picture has an address to fetch. For a refused one the response has no url
        // and there is no type to compare.
        if (stored.status == 200) {
            // Fetching it shows which type was kept. A JPEG declared as image/png is served as
            // image/jpeg, and the reverse case as image/png.
            EXPECT_EQ(fetch(QUrl(stored.response()[QStringLiteral("url")].toString()), token).contentType, QString::fromLatin1(picture.served));
        }
    }
}

// Seeded pictures are the seed users' own uploads on this simulator's origin: each fetches as a
// PNG of its own, and the profile takes it back as an address issued to that user.
TEST_F(SimulatorTest, SeededAvatarsAreServedFromTheSimulatorsOrigin) {
    const QByteArray demo = login();
    const QByteArray other = login(QStringLiteral("verified@brisvale.example"));
    // Holds the bytes of both avatars, in the order of the loop, for the comparison after it.
    QList<QByteArray> pictures;
    QString mine;
    for (const QByteArray& token : {demo, other}) {
        const QString avatar = call("GET", "app.user/userinfo", {}, token).response()[QStringLiteral("avatar")].toString();
        const QUrl address(avatar);
        EXPECT_EQ(address.host(), QStringLiteral("127.0.0.1")) << avatar.toStdString();
        EXPECT_EQ(address.port(), base.port());
        // Each avatar is fetched with its owner's own token, since uploads are not given to other
        // users.
        const Fetched fetched = fetch(address, token);
        EXPECT_EQ(fetched.status, 200);
        EXPECT_EQ(fetched.contentType, QStringLiteral("image/png"));
        pictures.append(fetched.bytes);
        // Remembers the demo user's address; it is offered to both profiles at the end.
        if (token == demo) mine = avatar;
    }
    // Fatal, because the next lines index into the list.
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_TRUE(pictures[0].startsWith("\x89PNG\r\n\x1a\n"));
    // More than the eight signature bytes checked above, so there is picture content behind them.
    EXPECT_GT(pictures[0].size(), 100);
    EXPECT_NE(pictures[0], pictures[1]) << "each seed user has a picture of its own";
    EXPECT_EQ(call("POST", "app.user/profile", QJsonDocument(QJsonObject{{"avatar", mine}}).toJson(), demo).status, 200);
    // The same address that its owner may set is refused with 400 when another user sends it.
    EXPECT_EQ(call("POST", "app.user/profile", QJsonDocument(QJsonObject{{"avatar", mine}}).toJson(), other).status, 400);
}

TEST_F(SimulatorTest, ProfileTakesTheAccountOrAnAvatarThisUserUploaded) {
    const QByteArray demo = login();
    const QByteArray other = login(QStringLiteral("verified@brisvale.example"));
    const auto json = [](const QJsonObject& body) { return QJsonDocument(body).toJson(); };
    const QByteArray image = "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\n"
                             "Content-Type: image/png\r\n\r\n\x89PNG\r\n\x1a\n\r\n--XyZ--\r\n";
    // Both users upload the same bytes. The addresses differ in their owner, and the ownership is
    // what the cases below depend on.
    const QString mine = call("POST", "common/upload", image, demo, "multipart/form-data; boundary=XyZ").response()[QStringLiteral("url")].toString();
    const QString theirs = call("POST", "common/upload", image, other, "multipart/form-data; boundary=XyZ").response()[QStringLiteral("url")].toString();
    struct Case { QJsonObject body; int status; };
    // Run in order against one user. An avatar is accepted when this user uploaded it; another
    // user's upload, an address elsewhere and an empty string are refused. The switch "moni" can
    // be sent alone, and a body with neither field gets 400.
    const Case cases[] = {
        {{{"avatar", mine}}, 200},
        {{{"avatar", theirs}}, 400},
        {{{"avatar", "https://static.brisvale.example/avatars/a3.png"}}, 400},
        {{{"avatar", ""}}, 400},
        {{{"moni", "1"}}, 200},
        {{}, 400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(call("POST", "app.user/profile", json(c.body), demo).status, c.status) << qPrintable(json(c.body));
    const QJsonObject user = call("GET", "app.user/userinfo", {}, demo).response().toObject();
    // The avatar was set by the first case. That it is still there shows that the refused ones
    // changed nothing and that setting moni alone left it as it was.
    EXPECT_EQ(user.value("avatar").toString(), mine);
    EXPECT_EQ(user.value("moni").toString(), "1");
}

TEST_F(SimulatorTest, WithdrawConfigUsesTheAppsKeysAndCanBeSwitched) {
    // Reads the switches afresh from the app's route each time, so a change made through /sim is
    // seen the way the app sees it.
    const auto config = [&] { return call("POST", "app.index/get_withdraw_config").response().toObject(); };
    EXPECT_EQ(config(), (QJsonObject{{"system_open_withdraw", "1"}, {"system_open_deposit", "1"}}));
    EXPECT_EQ(call("POST", "/sim/withdraw-config", R"({"system_open_deposit":"0"})").status, 200);
    // Comparing whole objects proves two things: a switch left out of the request keeps its value,
    // and no other keys appear.
    EXPECT_EQ(config(), (QJsonObject{{"system_open_withdraw", "1"}, {"system_open_deposit", "0"}}));
    EXPECT_EQ(call("POST", "/sim/withdraw-config", R"({"system_open_withdraw":"maybe"})").status, 400);
    // The refused value "maybe" must not have been stored in part.
    EXPECT_EQ(config().value("system_open_withdraw").toString(), "1");
}

TEST_F(SimulatorTest, MePageRoutesCancelClosingResetTheDemoAndShowTwoAdverts) {
    const auto json = [](const QJsonObject& body) { return QJsonDocument(body).toJson(); };
    // Cancelling needs a pending request to close.
    const QByteArray closing = login(QStringLiteral("closing@brisvale.example"));
    // The account status as the user record gives it, read anew on each call.
    const auto status = [&](const QByteArray& token) {
        return call("GET", "app.user/userinfo", {}, token).response().toObject().value("status").toString();
    };
    EXPECT_EQ(status(closing), "shutdown");
    EXPECT_EQ(call("POST", "app.user/cancel_shutdown", {}, closing).status, 200);
    EXPECT_NE(status(closing), "shutdown");
    // The first cancel closed the pending request, so a second one conflicts with the state and
    // gets 409.
    EXPECT_EQ(call("POST", "app.user/cancel_shutdown", {}, closing).status, 409);

    // The demo balance is topped up to 50,000.00 only from below.
    const auto demoBalance = [&](const QByteArray& token) {
        return call("GET", "app.user/getUserBill", {}, token).response().toObject().value("mamount").toString();
    };
    const QByteArray low = login(QStringLiteral("demo.expired@brisvale.example"));
    // One cent below the limit, the closest amount for which a reset is still allowed.
    EXPECT_EQ(demoBalance(low), "49999.99");
    EXPECT_EQ(call("POST", "app.member/reset_moni_amount", {}, low).status, 200);
    EXPECT_EQ(demoBalance(low), "50000.00");
    EXPECT_EQ(call("GET", "app.user/userinfo", {}, low).response().toObject().value("billInfo").toObject().value("mamount").toString(), "50000.00")
        << "the user record's money is the book's";
    EXPECT_EQ(call("POST", "app.member/reset_moni_amount", {}, low).status, 400) << "50,000 is not below 50,000";
    // The default demo user is not below the limit either, so its reset is refused. The next call
    // has no session and gets 401 before the balance matters.
    EXPECT_EQ(call("POST", "app.member/reset_moni_amount", {}, login()).status, 400);
    EXPECT_EQ(call("POST", "app.member/reset_moni_amount").status, 401);

    const QJsonArray adverts = call("POST", "app.activity/banner_activity", json({{"pageid", "my"}})).response().toArray();
    // Fatal, so that a wrong number of adverts is reported as such before the fields are looked
    // at.
    ASSERT_EQ(adverts.size(), 2);
    for (const QJsonValue& advert : adverts) {
        EXPECT_EQ(advert.toObject().value("login_view").toString(), "1");
        EXPECT_EQ(advert.toObject().value("show_nums").toString(), "2");
    }
}

// Raw bytes on a fresh connection: what comes back, and whether the server closed the connection
// once it had answered.
struct RawExchange {
    QByteArray answer;
    bool closed = false;
};

// Connects, sends, waits for the first head or a close, then sends the rest and waits for the
// close. Use it where the server is expected to close: on a connection kept open the last wait
// runs to its limit and closed stays false.
RawExchange exchange(quint16 port, const QByteArray& bytes, const QByteArray& thenSend = {}) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(socket.waitForConnected(3000));
    socket.write(bytes);
    RawExchange result;
    // The blank line ends the head. A server that closes without a word ends the wait as well, and
    // answer is then empty, which the test of a dropped order uses.
    EXPECT_TRUE(bvtest::waitUntil([&] {
        result.answer += socket.readAll();
        return result.answer.contains("\r\n\r\n") || socket.state() == QAbstractSocket::UnconnectedState;
    })) << "the server answered a head or closed";
    // Nothing is written when thenSend is empty. Otherwise it goes out after the answer, to act
    // like a client still sending a body that was already refused.
    socket.write(thenSend);
    result.closed = bvtest::waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    // Picks up what arrived while waiting for the close, such as the body behind the head.
    result.answer += socket.readAll();
    return result;
}

TEST_F(SimulatorTest, BytesThatAreNotHttpGet400AndAClose) {
    // The first text needs its length spelled out, 11, as it contains zero bytes that would end a
    // C string. The others break one rule each: no request line, a lower-case method, no version,
    // a header without a colon, a length that is no number. The 70,000 letters have no line end,
    // so the size alone must bring the refusal.
    const QByteArray texts[] = {
        QByteArray("\x16\x03\x01\x00\xa5\x01\x00\x00\xa1\x03\x03", 11),  // a TLS greeting
        "hello there\r\n\r\n",
        "get /api/app.index/get_region HTTP/1.1\r\n\r\n",
        "GET /api/app.index/get_region\r\n\r\n",
        "GET /api/app.index/get_region HTTP/1.1\r\nNo colon here\r\n\r\n",
        "POST /api/app.index/get_statement HTTP/1.1\r\nContent-Length: 12x\r\n\r\n",
        QByteArray(70000, 'A'),
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        const RawExchange result = exchange(server->port(), text);
        EXPECT_TRUE(result.answer.startsWith("HTTP/1.1 400 Bad Request\r\n")) << result.answer.left(80).toStdString();
        EXPECT_TRUE(result.closed);
    }
    // A good request on another connection is still served after the broken ones.
    EXPECT_EQ(call("GET", "app.index/get_region").status, 200);
}

// The answers on one connection to `bytes`, read until one has come whole for each entry of
// `toHead` (true: an answer to HEAD, which has no body whatever its Content-Length says), or until
// the server closed. Each is its head, up to the blank line, and its body.
struct RawAnswer {
    QByteArray head, body;
    // Finds the first line that starts with the name and a colon, ignoring case. For
    // "Content-Length: 12" the name has 14 characters, so the value starts at 15 and trimming
    // removes the space and the carriage return left by the split. A missing header gives an empty
    // value, which converts to the number 0.
    QByteArray header(const QByteArray& name) const {
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith(name.toLower() + ':')) return line.mid(name.size() + 1).trimmed();
        return {};
    }
};

// Writes the requests in one go and cuts the answers apart in order. toHead needs one entry for
// each expected answer; the list comes back shorter if the server closes earlier, so callers check
// its size before indexing.
QList<RawAnswer> answersTo(quint16 port, const QByteArray& bytes, const QList<bool>& toHead) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(socket.waitForConnected(3000));
    socket.write(bytes);
    QByteArray got;
    QList<RawAnswer> answers;
    EXPECT_TRUE(bvtest::waitUntil([&] {
        got += socket.readAll();
        // One read may hold several answers or a piece of one, so it takes as many whole ones as
        // there are and leaves the remainder in got for the next round.
        while (answers.size() < toHead.size()) {
            const qsizetype end = got.indexOf("\r\n\r\n");
            if (end < 0) break;
            RawAnswer answer;
            // Keeps the line break of the last header and drops the blank line after it.
            answer.head = got.left(end + 2);
            // The number of answers already taken is the index of the one at hand. An answer to
            // HEAD announces the length of a body it does not send, so waiting for that length
            // would never end.
            const qsizetype length = toHead[answers.size()] ? 0 : answer.header("Content-Length").toLongLong();
            // Example: in "HTTP/1.1 200 OK", "Content-Length: 2", blank line, "{}", the head ends
            // at 34, the body starts at 38 and 40 bytes are needed. With fewer, nothing is removed
            // and the answer is parsed again when more has come.
            if (got.size() < end + 4 + length) break;
            answer.body = got.mid(end + 4, length);
            got.remove(0, end + 4 + length);
            answers << answer;
        }
        return answers.size() == toHead.size() || socket.state() == QAbstractSocket::UnconnectedState;
    })) << "the server sent " << toHead.size() << " answers or closed";
    // Surplus bytes mean that the server sent a body to HEAD or answered more requests than were
    // made.
    EXPECT_TRUE(got.isEmpty()) << "bytes after the answers: " << got.left(80).toStdString();
    return answers;
}

// As a real server: a 405 names the methods the resource takes; HEAD answers a GET's head with no
// body (the next answer on the connection follows right after it); a body may come in chunks,
// with extensions and trailer fields, and a malformed or mixed framing is refused.
TEST_F(SimulatorTest, MethodsAndBodyFramingsAsARealServer) {
    const QByteArray host = "Host: 127.0.0.1\r\n";
    // The three requests travel in one write, so this also checks that a refused method leaves the
    // connection usable for the request behind it.
    const QList<RawAnswer> wrong = answersTo(server->port(),
                                             "POST /api/app.index/get_region HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n"
                                             "GET /api/app.user/two_step_login HTTP/1.1\r\n" + host + "\r\n"
                                             "DELETE /pages/activity/ HTTP/1.1\r\n" + host + "\r\n",
                                             {false, false, false});
    ASSERT_EQ(wrong.size(), 3);
    EXPECT_TRUE(wrong[0].head.startsWith("HTTP/1.1 405 Method Not Allowed\r\n")) << wrong[0].head.toStdString();
    EXPECT_EQ(wrong[0].header("Allow"), "GET, HEAD");
    // The login takes POST alone, and HEAD is listed just for resources that take GET.
    EXPECT_EQ(wrong[1].header("Allow"), "POST");
    EXPECT_EQ(wrong[2].header("Allow"), "GET, HEAD");

    const QByteArray get = "GET /api/app.index/get_region HTTP/1.1\r\n" + host + "\r\n";
    // HEAD and GET for the same resource back to back. A body wrongly sent for HEAD would stand in
    // front of the next head, and the check that headed[1] starts with a status line would fail.
    const QList<RawAnswer> headed = answersTo(server->port(), "HEAD /api/app.index/get_region HTTP/1.1\r\n" + host + "\r\n" + get, {true, false});
    ASSERT_EQ(headed.size(), 2);
    EXPECT_TRUE(headed[0].head.startsWith("HTTP/1.1 200 OK\r\n")) << headed[0].head.toStdString();
    EXPECT_TRUE(headed[1].head.startsWith("HTTP/1.1 200 OK\r\n")) << "the GET after it: " << headed[1].head.toStdString();
    // HEAD must announce the length that GET really delivers, compared here with the bytes
    // counted.
    EXPECT_EQ(headed[0].header("Content-Length").toLongLong(), headed[1].body.size()) << "the length the GET's body has";
    EXPECT_EQ(headed[0].header("Content-Type"), headed[1].header("Content-Type"));
    const QList<RawAnswer> headedPage = answersTo(server->port(), "HEAD /pages/activity/ HTTP/1.1\r\n" + host + "\r\n", {true});
    ASSERT_EQ(headedPage.size(), 1);
    EXPECT_TRUE(headedPage[0].head.startsWith("HTTP/1.1 200 OK\r\n")) << headedPage[0].head.toStdString();

    const QByteArray login = R"({"email":"demo@brisvale.example","mobile":"","password":"Demo1234!","device_uuid":"D1"})";
    // The JSON has 87 bytes, sent as a chunk of 20 ("14" in hexadecimal) and one of 67 ("43"). The
    // second size line carries an extension, and a trailer field follows the zero chunk. The
    // server has to skip both, or the JSON breaks or the next request is misread.
    const QByteArray chunked = "POST /api/app.user/two_step_login HTTP/1.1\r\n" + host + "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n" +
                               QByteArray::number(20, 16) + "\r\n" + login.left(20) + "\r\n" + QByteArray::number(login.size() - 20, 16).toUpper() +
                               " ; part=last\r\n" + login.mid(20) + "\r\n0\r\nX-Checked: yes\r\n\r\n";
    const QList<RawAnswer> signedIn = answersTo(server->port(), chunked + get, {false, false});
    ASSERT_EQ(signedIn.size(), 2);
    EXPECT_TRUE(signedIn[0].head.startsWith("HTTP/1.1 200 OK\r\n")) << signedIn[0].head.toStdString() << signedIn[0].body.toStdString();
    EXPECT_FALSE(QJsonDocument::fromJson(signedIn[0].body).object().value("response").toObject().value("token").toString().isEmpty());
    // Shows that reading stopped exactly at the blank line after the trailer: one byte more or
    // less and this GET would not parse.
    EXPECT_TRUE(signedIn[1].head.startsWith("HTTP/1.1 200 OK\r\n")) << "the request after the last chunk";

    struct Refused {
        const char* framing;
        QByteArray body;
        const char* status;
    };
    // The rows are a size that is not hexadecimal, a chunk whose data runs past its announced two
    // bytes, two framings at once, a coding that is not supported, and a chunk of 0x1000000 =
    // 16,777,216 bytes. The last is refused from its size line, as no data follows it.
    const Refused refused[] = {
        {"Transfer-Encoding: chunked", "zz\r\nab\r\n0\r\n\r\n", "400 Bad Request"},
        {"Transfer-Encoding: chunked", "2\r\nabcd\r\n0\r\n\r\n", "400 Bad Request"},
        {"Transfer-Encoding: chunked\r\nContent-Length: 5", "0\r\n\r\n", "400 Bad Request"},
        {"Transfer-Encoding: gzip, chunked", "0\r\n\r\n", "501 Not Implemented"},
        {"Transfer-Encoding: chunked", "1000000\r\n", "413 Payload Too Large"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.framing + std::string(" / ") + r.body.left(12).toStdString());
        const RawExchange result = exchange(server->port(), "POST /api/app.index/get_statement HTTP/1.1\r\n" + host + r.framing + "\r\n\r\n" + r.body);
        EXPECT_TRUE(result.answer.startsWith("HTTP/1.1 " + QByteArray(r.status) + "\r\n")) << result.answer.left(80).toStdString();
        EXPECT_TRUE(result.closed);
    }
    // None of the refused requests reached the route, otherwise its count would be above zero.
    EXPECT_EQ(server->requestCount(QStringLiteral("app.index/get_statement")), 0);
}

// The answer at the front of `got` once it is whole (head and Content-Length body), taken off it.
std::optional<RawAnswer> takeAnswer(QByteArray& got) {
    const qsizetype end = got.indexOf("\r\n\r\n");
    if (end < 0) return std::nullopt;
    RawAnswer answer;
    answer.head = got.left(end + 2);
    const qsizetype length = answer.header("Content-Length").toLongLong();
    if (got.size() < end + 4 + length) return std::nullopt;
    answer.body = got.mid(end + 4, length);
    got.remove(0, end + 4 + length);
    return answer;
}

// Whether a Date header is an IMF-fixdate of about now.
bool isDateOfNow(const QByteArray& value) {
    // The C locale fixes the English names of days and months whatever the machine's settings. The
    // quoted GMT is matched as plain text, so the result carries local time, not UTC.
    const QDateTime date = QLocale::c().toDateTime(QString::fromLatin1(value), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    if (!date.isValid()) return false;
    QDateTime utc = date;
    // Reinterprets the same clock reading as UTC without converting it. On a machine two hours
    // from UTC the difference would otherwise be 7,200 seconds, far beyond the 120 allowed.
    utc.setTimeZone(QTimeZone::utc());
    return std::abs(utc.secsTo(QDateTime::currentDateTimeUtc())) < 120;
}

// As RFC 9112 has it: a request that asks for the close (HTTP/1.1 with "Connection: close",
// HTTP/1.0 without keep-alive) gets its answer with "Connection: close" and the connection closed,
// what it pipelined after left unanswered; an HTTP/1.1 request without one Host gets 400, a method
// HTTP does not know 501; head lines ending in a bare LF are read. Every answer has its Date.
TEST_F(SimulatorTest, ConnectionOptionsHostAndMethodAsRfc9112Says) {
    const QByteArray get = "GET /api/app.index/get_region ";
    // A complete request used in two ways: pipelined behind one that ends the connection, where it
    // must stay unanswered, and sent on a connection that stays open, where it must be answered.
    const QByteArray next = "GET /api/app.index/get_region HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    struct Case {
        const char* what;
        QByteArray request;
        const char* status;
        bool closes;
    };
    // Each row changes one thing. The option is matched without regard to case and also within a
    // list spread over two headers. HTTP/1.0 closes unless keep-alive is asked for, and may omit
    // Host but not send two. Refusals with 400 or 501 close as well.
    const Case cases[] = {
        {"HTTP/1.1", get + "HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "200 OK", false},
        {"close", get + "HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n" + next, "200 OK", true},
        {"close among options", get + "HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: TE\r\nConnection: Close, te\r\nTE: trailers\r\n\r\n", "200 OK", true},
        {"HTTP/1.0", get + "HTTP/1.0\r\n\r\n", "200 OK", true},
        {"HTTP/1.0 keep-alive", get + "HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", "200 OK", false},
        {"no Host", get + "HTTP/1.1\r\n\r\n" + next, "400 Bad Request", true},
        {"two Hosts", get + "HTTP/1.1\r\nHost: 127.0.0.1\r\nHost: example.com\r\n\r\n", "400 Bad Request", true},
        {"two Hosts in HTTP/1.0", get + "HTTP/1.0\r\nHost: 127.0.0.1\r\nHost: example.com\r\n\r\n", "400 Bad Request", true},
        {"unknown method", "BREW /api/app.index/get_region HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "501 Not Implemented", true},
        {"bare LF", get + "HTTP/1.1\nHost: 127.0.0.1\n\n", "200 OK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server->port());
        ASSERT_TRUE(socket.waitForConnected(3000));
        socket.write(c.request);
        QByteArray got;
        std::optional<RawAnswer> answer;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            got += socket.readAll();
            // Tries to take an answer before looking at the state, so one that arrives together
            // with the close still counts. The assignment keeps it for the checks below.
            return (answer = takeAnswer(got)).has_value() || socket.state() == QAbstractSocket::UnconnectedState;
        })) << "no answer";
        // The wait also ends on a close without an answer; this stops the case before the empty
        // optional is read.
        ASSERT_TRUE(answer) << got.left(80).toStdString();
        // The status line says HTTP/1.1 also in reply to an HTTP/1.0 request.
        EXPECT_TRUE(answer->head.startsWith("HTTP/1.1 " + QByteArray(c.status) + "\r\n")) << answer->head.toStdString();
        EXPECT_TRUE(isDateOfNow(answer->header("Date"))) << answer->head.toStdString();
        EXPECT_EQ(answer->header("Connection"), c.closes ? "close" : "keep-alive");
        if (c.closes) {
            // Goes on reading until the close, so a late answer to the pipelined request would be
            // collected in got and fail the check for emptiness.
            EXPECT_TRUE(bvtest::waitUntil([&] {
                got += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            })) << "the connection stayed open";
            EXPECT_TRUE(got.isEmpty()) << "answered after the close: " << got.left(80).toStdString();
        } else {
            // Still open: the next request on it is answered.
            socket.write(next);
            std::optional<RawAnswer> second;
            EXPECT_TRUE(bvtest::waitUntil([&] {
                got += socket.readAll();
                return (second = takeAnswer(got)).has_value() || socket.state() == QAbstractSocket::UnconnectedState;
            }));
            EXPECT_TRUE(second && second->head.startsWith("HTTP/1.1 200 OK\r\n"));
        }
    }
}

// An answer held back by a fault still goes out before the answers to the requests pipelined
// behind it, and a "100 Continue" waits for the answers before it; a client that asks for one gets
// it before it sends its body.
TEST_F(SimulatorTest, AnswersGoOutInRequestOrderAndExpectContinueIsAnswered) {
    // Added to the server's faults directly, without a request to /sim/fault. It only delays, so
    // the held request still gets its normal 200.
    SimFault held;
    held.delayMs = 150;
    server->faults().add(QStringLiteral("app.index/get_region"), held);
    const QByteArray host = "Host: 127.0.0.1\r\n";
    // The second request can be answered at once with 405, while the first is held for 150 ms.
    // Getting 200 before 405 shows that the order of requests decides, not the order in which
    // answers are ready.
    const QList<RawAnswer> ordered = answersTo(server->port(),
                                               "GET /api/app.index/get_region HTTP/1.1\r\n" + host + "\r\n"
                                               "GET /api/app.user/two_step_login HTTP/1.1\r\n" + host + "\r\n",
                                               {false, false});
    ASSERT_EQ(ordered.size(), 2);
    EXPECT_TRUE(ordered[0].head.startsWith("HTTP/1.1 200 OK\r\n")) << "the held answer first: " << ordered[0].head.toStdString();
    EXPECT_TRUE(ordered[1].head.startsWith("HTTP/1.1 405 ")) << ordered[1].head.toStdString();

    const QByteArray login = R"({"email":"demo@brisvale.example","mobile":"","password":"Demo1234!","device_uuid":"D1"})";
    const QByteArray expecting = "POST /api/app.user/two_step_login HTTP/1.1\r\n" + host +
                                 "Content-Type: application/json\r\nExpect: 100-continue\r\nContent-Length: " + QByteArray::number(login.size()) + "\r\n\r\n";
    // The delay is ordered a second time for the request in the second half of the test.
    server->faults().add(QStringLiteral("app.index/get_region"), held);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->port());
    ASSERT_TRUE(socket.waitForConnected(3000));
    // The held GET and the head of the login go out together, without the login's body: the client
    // waits for permission to send it.
    socket.write("GET /api/app.index/get_region HTTP/1.1\r\n" + host + "\r\n" + expecting);
    QByteArray got;
    std::optional<RawAnswer> first;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        got += socket.readAll();
        // Takes an answer once and then stops. Called again, takeAnswer would swallow the "100
        // Continue" as an answer without a body, and the condition below would never see it.
        if (!first) first = takeAnswer(got);
        return (first && got.startsWith("HTTP/1.1 100 Continue\r\n\r\n")) || socket.state() == QAbstractSocket::UnconnectedState;
    })) << "no 100 Continue after the held answer: " << got.left(80).toStdString();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->head.startsWith("HTTP/1.1 200 OK\r\n")) << "the held answer before the 100: " << first->head.toStdString();
    // Removes the interim answer, so that the next thing takeAnswer finds is the final answer to
    // the login.
    got.remove(0, qsizetype(strlen("HTTP/1.1 100 Continue\r\n\r\n")));
    // The body is sent just now, after the permission has come, as a client that expects 100 does.
    socket.write(login);
    std::optional<RawAnswer> signedIn;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        got += socket.readAll();
        return (signedIn = takeAnswer(got)).has_value() || socket.state() == QAbstractSocket::UnconnectedState;
    }));
    ASSERT_TRUE(signedIn);
    EXPECT_TRUE(signedIn->head.startsWith("HTTP/1.1 200 OK\r\n")) << signedIn->head.toStdString();
    EXPECT_FALSE(QJsonDocument::fromJson(signedIn->body).object().value("response").toObject().value("token").toString().isEmpty());
}

TEST_F(SimulatorTest, ABodyOverTheLimitIsRefusedAsSoonAsItsLengthIsRead) {
    // The answer comes after the head alone, before the body; the rest the client sends is passed
    // over and the connection closed.
    const qsizetype announced = 20 * 1024 * 1024;
    const QByteArray head = "POST /api/app.index/get_statement HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                            "Content-Length: " + QByteArray::number(announced) + "\r\n\r\n";
    // Five bytes of the body, {"a":, go with the head and the remaining announced - 5 follow after
    // the answer, so the client sends exactly the length it promised.
    const RawExchange result = exchange(server->port(), head + "{\"a\":", QByteArray(announced - 5, ' '));
    EXPECT_TRUE(result.answer.startsWith("HTTP/1.1 413 Payload Too Large\r\n")) << result.answer.left(80).toStdString();
    EXPECT_TRUE(result.answer.contains("Connection: close"));
    EXPECT_TRUE(result.closed);
    // The refusal happens before the request is handed to the route, so it does not count.
    EXPECT_EQ(server->requestCount(QStringLiteral("app.index/get_statement")), 0);

    // At the limit it is still read: 8 MB of JSON.
    QByteArray large = R"({"pad":")" + QByteArray(8 * 1024 * 1024 - 10, 'x') + R"("})";
    ASSERT_EQ(large.size(), 8 * 1024 * 1024);
    EXPECT_EQ(call("POST", "app.index/get_statement", large).status, 200);
    // Position 8 is the first character inside the string, so the body stays valid JSON and is one
    // byte over the limit. Its size alone explains the 413.
    large.insert(8, 'y');
    EXPECT_EQ(call("POST", "app.index/get_statement", large).status, 413);
}

// A request left incomplete (a head without its end, a body shorter than announced) is answered
// 408 and closed once no byte came for the read time-out; a whole one on the same connection is not.
TEST(SimulatorReadTimeout, AnIncompleteRequestIsClosedAfterTheReadTimeOut) {
    SimOptions options;
    // Short, so that the test does not have to wait out the default. The options must be given
    // when the server is created, which is why this test does not use the fixture.
    options.readTimeoutMs = 300;
    auto created = SimServer::create(options);
    ASSERT_TRUE(created.has_value());
    std::unique_ptr<SimServer> server = std::move(*created);
    ASSERT_TRUE(server->start(0).has_value());
    // A whole request keeps its connection past the time-out: the incomplete ones below each wait a
    // read time-out after it was answered, one after another.
    QTcpSocket whole;
    whole.connectToHost(QHostAddress::LocalHost, server->port());
    ASSERT_TRUE(bvtest::waitUntil([&] { return whole.state() == QAbstractSocket::ConnectedState; }));
    whole.write("GET /api/app.index/get_region HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray wholeAnswer;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        wholeAnswer += whole.readAll();
        return wholeAnswer.contains("\r\n\r\n");
    }));
    EXPECT_TRUE(wholeAnswer.startsWith("HTTP/1.1 200 OK\r\n"));
    // The first request lacks the blank line that ends its head. The second announces 10 bytes and
    // sends four. Neither can ever be answered as a request.
    for (const QByteArray& partial : {QByteArray("GET /api/app.index/get_region HTTP/1.1\r\nHost: 127.0.0.1\r\n"),
                                      QByteArray("POST /api/app.index/get_statement HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\n{\"a\"")}) {
        SCOPED_TRACE(partial.left(30).toStdString());
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server->port());
        ASSERT_TRUE(bvtest::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        socket.write(partial);
        QByteArray answer;
        // Only the close ends this wait, so both the 408 and the closing are needed to pass.
        ASSERT_TRUE(bvtest::waitUntil([&] {
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        })) << "the connection stayed open";
        answer += socket.readAll();
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 408 Request Timeout\r\n")) << answer.left(80).toStdString();
    }
    // Two read time-outs of 300 ms have passed by now with no byte on this connection. It stays
    // open, because no started request is waiting for its rest.
    EXPECT_EQ(whole.state(), QAbstractSocket::ConnectedState);
    wholeAnswer.clear();
    // An open socket state might be out of date, so a second request proves that the server still
    // reads from this connection.
    whole.write("GET /api/app.index/get_region HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(bvtest::waitUntil([&] {
        wholeAnswer += whole.readAll();
        return wholeAnswer.contains("\r\n\r\n") || whole.state() == QAbstractSocket::UnconnectedState;
    }));
    EXPECT_TRUE(wholeAnswer.startsWith("HTTP/1.1 200 OK\r\n")) << wholeAnswer.left(80).toStdString();
}

TEST(SimulatorProcess, PrintsItsBaseUrlFirstAndServesIt) {
    QProcess process;
    // Port 0 means the test cannot know the port in advance and must learn it from the program's
    // output.
    process.start(QStringLiteral(BV_SIM_EXECUTABLE), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--seed"), QStringLiteral("3")});
    // Also ends when the program exits early, so a failed start is not waited out for the full ten
    // seconds.
    ASSERT_TRUE(bvtest::waitUntil([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, 10000));
    // The first line of the output must be the address and nothing else, as scripts starting the
    // program would read it.
    const QUrl base(QString::fromUtf8(process.readLine()).trimmed());
    EXPECT_EQ(base.host(), QStringLiteral("127.0.0.1"));
    // The slash at the end matters: resolving "app.index/get_region" against "/api" without it
    // would drop the "api" part.
    EXPECT_EQ(base.path(), QStringLiteral("/api/"));
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(base.resolved(QUrl(QStringLiteral("app.index/get_region")))));
    ASSERT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    delete reply;
    // The server is ended by force, and the wait keeps the QProcess object from being destroyed
    // while its program still runs.
    process.kill();
    process.waitForFinished();

    QProcess bad;
    // A port that is not a number must end the program with an error code instead of starting a
    // server somewhere else.
    bad.start(QStringLiteral(BV_SIM_EXECUTABLE), {QStringLiteral("--port"), QStringLiteral("x")});
    bad.waitForFinished();
    EXPECT_NE(bad.exitCode(), 0);
}

TEST_F(SimulatorTest, WatchlistIsKeptPerUserThroughAddRemoveAndSort) {
    const QByteArray demo = login();
    const QByteArray other = login(QStringLiteral("verified@brisvale.example"));
    // The instrument ids of a user's list in the order the server returns them; the order is part
    // of what is tested.
    const auto ids = [&](const QByteArray& token) {
        QStringList list;
        for (const QJsonValue& row : call("POST", "app.products/get_user_products", R"({"moni":"0"})", token).response().toArray())
            list.append(row[QStringLiteral("id")].toString());
        return list;
    };
    EXPECT_EQ(ids(demo), (QStringList{"101", "114", "135", "126", "119"}));
    EXPECT_EQ(call("POST", "app.products/add_user_products", R"({"futures_id":"102"})", demo).status, 200);
    EXPECT_EQ(call("POST", "app.products/add_user_products", R"({"futures_id":"nope"})", demo).status, 400);
    EXPECT_EQ(call("POST", "app.products/del_user_products", R"({"futures_id":"114,126"})", demo).status, 200);
    // From 101, 114, 135, 126, 119 the new 102 goes to the end, the refused "nope" changes
    // nothing, and 114 and 126 are taken out by one request with a comma between them.
    EXPECT_EQ(ids(demo), (QStringList{"101", "135", "119", "102"}));
    EXPECT_EQ(call("POST", "app.products/sort_product", R"({"futures_id":"102,119"})", demo).status, 200);
    // Sorting needs just some of the ids. Those named, 102 and 119, come first in the given order,
    // and the others, 101 and 135, follow in the order they had.
    EXPECT_EQ(ids(demo), (QStringList{"102", "119", "101", "135"}));
    EXPECT_EQ(ids(other), (QStringList{"101", "119"})) << "each user keeps a list of their own";
    EXPECT_EQ(call("POST", "app.products/del_user_products", R"({"futures_id":"102,119,101,135"})", demo).status, 200);
    // Sorting an empty list with no ids is accepted, so a client need not treat that case apart.
    EXPECT_EQ(call("POST", "app.products/sort_product", R"({"futures_id":""})", demo).status, 200);
    EXPECT_TRUE(ids(demo).isEmpty());
    EXPECT_EQ(call("POST", "app.products/add_user_products", R"({"futures_id":"102"})").status, 401);
}

TEST_F(SimulatorTest, IdentityStatusFollowsTheSeededUsers) {
    // Seeded users with the identity status the route must give for each, as a string.
    const std::pair<const char*, const char*> users[] = {
        {"demo@brisvale.example", "2"}, {"verified@brisvale.example", "1"}, {"nophone@brisvale.example", "1"},
        {"inreview@brisvale.example", "0"}, {"newcomer@brisvale.example", "3"}};
    for (const auto& [email, status] : users) {
        const QJsonObject answer = call("POST", "app.user/get_auth_status", {}, login(QString::fromLatin1(email))).response().toObject();
        EXPECT_EQ(answer[QStringLiteral("status")].toString(), QString::fromLatin1(status)) << email;
        // The record has the same 14 fields in each status, so a client finds them present even
        // for a user who has submitted nothing.
        EXPECT_EQ(answer.size(), 14);
    }
    // This user is found by mobile number and has no email. The record then gives an empty string.
    const QByteArray noMail = login({}, QStringLiteral("44-7400123103"));
    EXPECT_TRUE(call("GET", "app.user/userinfo", {}, noMail).response()[QStringLiteral("email")].toString().isEmpty());
}

// What one route says of a user another route does not contradict: the name, given and family,
// is the nickname's; the voucher count is the length of the usable voucher list.
TEST_F(SimulatorTest, ASeededUsersNameAndVoucherCountAgreeAcrossRoutes) {
    for (const char* email : {"demo@brisvale.example", "verified@brisvale.example", "inreview@brisvale.example"}) {
        SCOPED_TRACE(email);
        const QByteArray token = login(QString::fromLatin1(email));
        const QJsonObject user = call("GET", "app.user/userinfo", {}, token).response().toObject();
        // The parts are joined in the order last_name, a space, family_name. Swapping them would
        // not give the nickname.
        EXPECT_EQ(user.value("last_name").toString() + " " + user.value("family_name").toString(), user.value("nickname").toString());
        // Status "0" selects the usable vouchers and "1", further down, the spent ones.
        const QJsonArray usable = call("POST", "app.coupon/user_coupon", R"({"status":"0","product_id":""})", token).response().toArray();
        EXPECT_EQ(call("POST", "app.coupon/check_coupon", {}, token).response()["nums"].toString(), QString::number(usable.size()));
    }
    // A spent voucher names an order of the user's that the order detail finds.
    const QByteArray verified = login(QStringLiteral("verified@brisvale.example"));
    const QJsonArray used = call("POST", "app.coupon/user_coupon", R"({"status":"1","product_id":""})", verified).response().toArray();
    // Without this the loop below would pass for an empty list without having checked an order.
    EXPECT_FALSE(used.isEmpty());
    for (const QJsonValue& voucher : used) {
        const QString ordersn = voucher["ordersn"].toString();
        EXPECT_EQ(call("POST", "app.trading/chicang_detail", QJsonDocument(QJsonObject{{"ordersn", ordersn}}).toJson(), verified).status, 200)
            << ordersn.toStdString();
    }
}

} // namespace

TEST_F(SimulatorTest, OrdersFillThroughTheBookTellTheStreamAfterwardsAndExecutedFaultsStillTakeEffect) {
    const QByteArray token = login();
    QWebSocket stream;
    QStringList events;
    bool bound = false;
    // Collects two kinds of message: "status" shows that the stream has answered, and each "trade"
    // adds its order number to events. The lambda holds references to local variables, so it must
    // not outlive this test; the socket is one of them too.
    QObject::connect(&stream, &QWebSocket::textMessageReceived, [&](const QString& text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        bound = bound || message.value(QStringLiteral("type")).toString() == QLatin1String("status");
        if (message.value(QStringLiteral("type")).toString() == QLatin1String("trade"))
            events.append(message.value(QStringLiteral("data")).toObject().value(QStringLiteral("ordersn")).toString());
    });
    stream.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->stream().port())));
    ASSERT_TRUE(bvtest::waitUntil([&] { return stream.state() == QAbstractSocket::ConnectedState; }));
    // The token ties this connection to the demo user. It goes before the subscription, because
    // messages on one connection arrive in order and the answer to the second is what the test
    // waits for.
    stream.sendTextMessage(QStringLiteral(R"({"type":"user","data":{"token":"%1"}})").arg(QString::fromUtf8(token)));
    // The stream answers a subscription at once, so once it has, the user is bound too.
    stream.sendTextMessage(QStringLiteral(R"({"type":"sub","data":{"symbol":"BTCUSD"}})"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return bound; }));

    // A market order of the demo account for instrument 135: the price is empty and moni is "1".
    // The same body is sent each time, so each run that takes effect adds one position.
    const QByteArray order = R"({"tid":"135","price":"","nums":"0.01","multi":"10","baozhengjin":"","jiaoyi_price":"2.5",
        "ordertype":"1","stoploss":"","stop_profit":"","discount":"","buytype":"1","moni":"1"})";
    // The demo account starts with its seeded orders; the bought group of BTCUSD comes first.
    const auto positions = [&] {
        const QJsonArray groups = call("POST", QStringLiteral("app.trading/chicang"), R"({"future_id":"135","moni":"1"})", token).response().toArray();
        return groups.isEmpty() ? 0 : int(groups[0][QStringLiteral("list")].toArray().size());
    };
    // The seeded numbers are read and not assumed, so the later checks speak of one, two and three
    // orders more than at the start.
    const int seeded = positions();
    const int seededOpen = call("GET", QStringLiteral("app.user/getUserBill"), {}, token).response()[QStringLiteral("moni_chicang")].toString().toInt();
    const QString placed = call("POST", QStringLiteral("app.trading/create_order"), order, token).response()[QStringLiteral("ordersn")].toString();
    ASSERT_FALSE(placed.isEmpty());
    // Compares the whole list, so the event must name the order just placed and must not come
    // twice.
    ASSERT_TRUE(bvtest::waitUntil([&] { return events == QStringList{placed}; }));
    EXPECT_EQ(positions(), seeded + 1);

    // "execute": the order is placed, then the answer fails or never comes; the stream still tells it.
    call("POST", QStringLiteral("/sim/fault"), R"({"path":"app.trading/create_order","status":503,"execute":true})");
    EXPECT_EQ(call("POST", QStringLiteral("app.trading/create_order"), order, token).status, 503);
    // The client saw 503, yet the book has grown: an executed fault spoils only the answer.
    EXPECT_EQ(positions(), seeded + 2);
    call("POST", QStringLiteral("/sim/fault"), R"({"path":"app.trading/create_order","drop":true,"execute":true})");
    // Sent by hand: an HTTP client would quietly send it again on the dropped connection.
    const RawExchange dropped = exchange(server->port(), "POST /api/app.trading/create_order HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: " + token
                                                             + "\r\nContent-Type: application/json\r\nContent-Length: "
                                                             + QByteArray::number(order.size()) + "\r\n\r\n" + order);
    // Not one byte came back before the close, while the next check finds the order placed all the
    // same.
    EXPECT_TRUE(dropped.answer.isEmpty());
    EXPECT_TRUE(dropped.closed);
    EXPECT_EQ(positions(), seeded + 3);
    EXPECT_TRUE(bvtest::waitUntil([&] { return events.size() == 3; }));
    // Three requests reached the route so far: one normal, one answered 503 and one dropped. A
    // repeat of the dropped one would make four.
    EXPECT_EQ(server->requestCount(QStringLiteral("app.trading/create_order")), 3);

    // A plain fault refuses before anything happens.
    call("POST", QStringLiteral("/sim/fault"), R"({"path":"app.trading/create_order","status":500})");
    EXPECT_EQ(call("POST", QStringLiteral("app.trading/create_order"), order, token).status, 500);
    // The count stays at three more than seeded, since a fault without "execute" stops the request
    // before the order is placed.
    EXPECT_EQ(positions(), seeded + 3);

    const QJsonObject bill = call("GET", QStringLiteral("app.user/getUserBill"), {}, token).response().toObject();
    EXPECT_EQ(bill.value(QStringLiteral("moni_chicang")).toString(), QString::number(seededOpen + 3));
    // The balance after three executed orders. Three times the order's jiaoyi_price of 2.5 is
    // 7.50, the distance of this figure from 100000.00; the order refused with 500 must not have
    // lowered it further.
    EXPECT_EQ(bill.value(QStringLiteral("mamount")).toString(), "99992.50");
}

TEST_F(SimulatorTest, PositionsTabRoutesServeTheSeededBooksHistorySwitchAndAdverts) {
    const QByteArray demo = login();
    const auto json = [](const QJsonObject& body) { return QJsonDocument(body).toJson(); };
    // The demo account: six orders on four instruments, the buy group of three, two pending.
    const QJsonArray groups = call("POST", "app.trading/chicang", json({{"future_id", ""}, {"moni", "1"}}), demo).response().toArray();
    // Positions come grouped, so the orders are summed over the groups while the size of the
    // largest group is kept.
    int orders = 0, largest = 0;
    for (const QJsonValue& group : groups) {
        const int size = int(group.toObject().value("list").toArray().size());
        orders += size;
        largest = std::max(largest, size);
    }
    EXPECT_EQ(groups.size(), 4);
    EXPECT_EQ(orders, 6);
    EXPECT_EQ(largest, 3);
    const QJsonArray pending = call("POST", "app.trading/pending_order", json({{"future_id", ""}, {"moni", "1"}}), demo).response().toArray();
    EXPECT_EQ(pending.size(), 2);
    // Every seeded order holds lots and a leverage its instrument offers, so that a change keeping
    // them is accepted.
    QJsonArray seeded = pending;
    for (const QJsonValue& group : groups)
        for (const QJsonValue& order : group.toObject().value("list").toArray()) seeded.append(order);
    for (const QJsonValue& value : seeded) {
        const QJsonObject order = value.toObject();
        const QJsonObject info = call("POST", "app.future/trade_info", json({{"future_id", order.value("qhid").toString()}})).response().toObject();
        // The leverages come as one string with commas between them. Splitting it first compares
        // whole entries, so "10" does not match inside "100".
        EXPECT_TRUE(info.value("multi").toString().split(',').contains(order.value("multi").toString()))
            << qPrintable(order.value("qhid").toString()) << " x" << qPrintable(order.value("multi").toString());
        EXPECT_LE(order.value("nums").toString().toDouble(), info.value("limit_nums").toString().toDouble());
    }
    for (const QJsonValue& value : pending) {
        const QJsonObject order = value.toObject();
        // Sends the order's own price, lots and leverage back. A refusal would mean that the seed
        // holds an order its instrument would not accept. The stops are sent empty.
        const QJsonObject change{{"order_id", order.value("id")}, {"price", order.value("price")}, {"nums", order.value("nums")},
                                 {"multi", order.value("multi")}, {"stoploss", ""}, {"stop_profit", ""}, {"moni", "1"}};
        const Answer changed = call("POST", "app.trading/update_pending_order", json(change), demo);
        EXPECT_EQ(changed.status, 200) << qPrintable(changed.message());
    }
    // The same user has no positions on the other account: moni "0" and "1" are separate books.
    EXPECT_TRUE(call("POST", "app.trading/chicang", json({{"future_id", ""}, {"moni", "0"}}), demo).response().toArray().isEmpty());

    // History: pages of 20 with the total, filtered by direction and status.
    const auto history = [&](QJsonObject body) {
        body.insert("moni", "1");
        return call("POST", "app.trading/finalOrder", json(body), demo).response().toObject();
    };
    QJsonObject page = history({{"page", 1}, {"size", 20}});
    EXPECT_EQ(page.value("total").toString(), "30");
    EXPECT_EQ(page.value("data").toArray().size(), 20);
    // 30 orders in pages of 20 leave 10 for the second page.
    EXPECT_EQ(history({{"page", 2}, {"size", 20}}).value("data").toArray().size(), 10);
    for (const QJsonValue& row : history({{"ordertype", "2"}, {"status", "2"}}).value("data").toArray()) {
        EXPECT_EQ(row.toObject().value("ordertype").toString(), "2");
        EXPECT_EQ(row.toObject().value("order_status").toString(), "2");
    }
    // Cancelled orders go by "-1", in the filter and in the record; a cancelled one can be looked
    // up and deleted, a closed one only looked up.
    const QJsonArray cancelled = history({{"status", "-1"}}).value("data").toArray();
    // Fatal, since the first element is used right after.
    ASSERT_EQ(cancelled.size(), 3);
    const QJsonObject gone = cancelled.first().toObject();
    EXPECT_EQ(gone.value("status").toString(), "-1");
    const QJsonObject closedRow = history({{"status", "2"}}).value("data").toArray().first().toObject();
    // Looks an order up by its order number, while deleting below goes by its id.
    const auto detail = [&](const QJsonObject& row) {
        return call("POST", "app.trading/order_detail", json({{"ordersn", row.value("ordersn").toString()}}), demo);
    };
    EXPECT_EQ(detail(gone).response().toObject().value("order_status").toString(), "-1");
    EXPECT_EQ(detail(closedRow).response().toObject().value("order_status").toString(), "2");
    const auto remove = [&](const QJsonObject& row) {
        return call("POST", "app.trading/del_cancel_order", json({{"order_id", row.value("id").toString()}, {"moni", "1"}}), demo).status;
    };
    // The closed order is tried first and refused, so the total further down falls by the
    // cancelled one alone.
    EXPECT_EQ(remove(closedRow), 400);
    EXPECT_EQ(remove(gone), 200);
    EXPECT_EQ(detail(gone).status, 404);
    // 30 orders less the deleted one. The detail route no longer finds it either, with 404.
    EXPECT_EQ(history({}).value("total").toString(), "29");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The window is given in Unix seconds, as strings. It spans ten days back from now, 864,000
    // seconds, and total counts the orders inside it.
    const int recent = history({{"starttime", QString::number(now - 86400 * 10)}, {"endtime", QString::number(now)}}).value("total").toString().toInt();
    EXPECT_GT(recent, 0);
    EXPECT_LT(recent, 30);

    // The account switch is what the user record then says.
    EXPECT_EQ(call("POST", "app.user/profile", json({{"moni", "1"}}), demo).status, 200);
    EXPECT_EQ(call("GET", "app.user/userinfo", {}, demo).response().toObject().value("moni").toString(), "1");
    EXPECT_EQ(call("POST", "app.user/profile", json({{"moni", "7"}}), demo).status, 400);

    // Two adverts on the positions page, none on the home page.
    const QJsonArray adverts = call("POST", "app.activity/banner_activity", json({{"pageid", "order"}})).response().toArray();
    EXPECT_EQ(adverts.size(), 2);
    // Each has a picture the simulator serves, so that no advert card stays an empty box.
    for (const QJsonValue& advert : adverts) {
        const QUrl picture(advert.toObject().value("adpic").toString());
        // The picture is requested exactly as the advert gives it, so it must be an absolute
        // address; a relative one could not be fetched without a base.
        ASSERT_TRUE(picture.isValid() && !picture.isRelative()) << qPrintable(picture.toString());
        QNetworkReply* reply = manager.get(QNetworkRequest(picture));
        ASSERT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        // Both variants of the format, GIF87a and GIF89a, begin with these four characters.
        EXPECT_TRUE(reply->readAll().startsWith("GIF8"));
        reply->deleteLater();
    }
    // The home page has one advert; other pages none.
    EXPECT_EQ(call("POST", "app.activity/banner_activity", json({{"pageid", "home"}})).response().toArray().size(), 1);
    EXPECT_TRUE(call("POST", "app.activity/banner_activity", json({{"pageid", "trading"}})).response().toArray().isEmpty());

    // Close-all closes what trades now and lists it; a second one has nothing left that trades.
    const QJsonObject closed = call("POST", "app.trading/pingcang_all", json({{"moni", "1"}}), demo).response().toObject();
    // order_sn_list is a list of lists, so the order numbers are counted over the inner ones.
    int listed = 0;
    for (const QJsonValue& inner : closed.value("order_sn_list").toArray()) listed += int(inner.toArray().size());
    // A lower bound and not the exact six, because an instrument may be outside its trading hours
    // when the test runs.
    EXPECT_GE(listed, 5) << "the crypto orders trade around the clock";
    // The verified user holds real positions.
    const QByteArray verified = login(QStringLiteral("verified@brisvale.example"));
    EXPECT_FALSE(call("POST", "app.trading/chicang", json({{"future_id", ""}, {"moni", "0"}}), verified).response().toArray().isEmpty());
}

TEST_F(SimulatorTest, SeededStaticPicturesComeFromTheSimulatorsOrigin) {
    const QJsonArray rows = call("POST", "app.index/get_hot_product", "{}").response().toArray();
    ASSERT_FALSE(rows.isEmpty());
    // A set of the picture contents: equal pictures fall together, so its size matches the number
    // of rows just when no two instruments share one.
    QSet<QByteArray> icons;
    for (const QJsonValue& row : rows) {
        const QUrl address(row[QStringLiteral("thumb")].toString());
        ASSERT_EQ(address.host(), QStringLiteral("127.0.0.1")) << address.toString().toStdString();
        EXPECT_EQ(address.port(), base.port());
        QNetworkReply* fetched = manager.get(QNetworkRequest(address));
        ASSERT_TRUE(bvtest::waitUntil([&] { return fetched->isFinished(); })) << "no answer came to " << fetched->url().toString().toStdString();
        EXPECT_EQ(fetched->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        // The content type is what the bytes are, an SVG text starting with "<svg", checked on the
        // next lines.
        EXPECT_EQ(fetched->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/svg+xml"));
        const QByteArray icon = fetched->readAll();
        EXPECT_TRUE(icon.startsWith("<svg")) << icon.left(40).toStdString();
        icons.insert(icon);
        fetched->deleteLater();
    }
    EXPECT_EQ(icons.size(), rows.size()) << "each instrument has a badge of its own";
    // A name outside the drawn folders, and a request that is not a read, are refused.
    const auto status = [&](const QByteArray& method, const QString& path) {
        QNetworkReply* reply = manager.sendCustomRequest(QNetworkRequest(base.resolved(QUrl(path))), method);
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return code;
    };
    EXPECT_EQ(status("GET", "/pmsync/static/splash/spring_phone.png"), 404);
    // A POST to a picture is answered as not found, unlike an API route, which answers a wrong
    // method with 405.
    EXPECT_EQ(status("POST", "/pmsync/static/icons/eurusd.png"), 404);
    // The counterpart to the two refusals: a known picture fetched in the same way, without a
    // session, is served.
    EXPECT_EQ(status("GET", "/pmsync/static/banners/gold.png"), 200);
}
