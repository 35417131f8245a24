// The simulator's price alerts and market watches: the book's firing rules on given prices and
// times, and the routes over HTTP with the stream's price moved by the control route.
#include "simulator/books/SimAlertBook.h"
#include "simulator/SimServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

// Checks price alerts and market watches at two levels. The first tests drive a SimAlertBook
// directly, feeding it buy and sell prices with explicit times and reading how many pushes each
// move made. The SimAlertRoutes tests start a server of their own, sign in a demo user and go over
// HTTP: a control route moves the stream's price, and the resulting pushes are read from the
// control list and from the queue of each registered device. In both, the price at an alert's
// creation decides its direction, and a device must be linked to a user before the alert fires to
// get the push.
const SimAlertBook::Instrument kAlertEuro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
// Noon UTC of a fixed day: 1,700,000,000 is 80,000 seconds into its day, so this is 1,699,920,000
// + 43,200 = 1,699,963,200. Starting at noon keeps offsets of seconds or minutes within one day,
// and adding 86400 lands on the next, which the once-a-day rules depend on.
constexpr qint64 kAlertNoon = 1'700'000'000 - 1'700'000'000 % 86400 + 12 * 3600;

// A tick asks the book only of an instrument it watches: one with an alert, or with a watch of
// quick moves or of the range; a watch with neither, or an alert that fired for good, is none.
TEST(SimAlertBook, AnInstrumentIsWatchedByAnAlertOrALiveWatch) {
    SimAlertBook book;
    book.addAlert("u1", kAlertEuro, 1, "1.09000", 1.09, 1, 1.085);
    // The watches made here differ only in instrument and in the two switches, so a difference in
    // the answers comes from the switches.
    const auto watch = [&book](const char* futureId, bool rapid, bool extremes) {
        SimAlertBook::Watch w;
        w.userId = "u2";
        w.futureId = futureId;
        w.priceType = 1;
        w.rapid = rapid;
        w.extremes = extremes;
        w.frequency = "2";
        book.setWatch(w);
    };
    watch("102", true, false);
    watch("103", false, true);
    watch("104", false, false);
    // 104 has a watch with both switches off and 105 has nothing at all; the book treats them
    // alike.
    const std::pair<const char*, bool> cases[] = {{"101", true}, {"102", true}, {"103", true}, {"104", false}, {"105", false}};
    for (const auto& [futureId, watched] : cases) EXPECT_EQ(book.watches(futureId), watched) << futureId;
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0901, 1.0900, kAlertNoon), 1);
    EXPECT_FALSE(book.watches("101")) << "the alert fired once and is gone";
}

TEST(SimAlertBook, APriceAlertFiresWhenItsSideCrossesTheTargetInTheDirectionTakenAtCreation) {
    SimAlertBook book;
    // Buy side at 1.08500: a target of 1.09000 waits for a rise, 1.08000 on the sell side for a fall.
    book.addAlert("u1", kAlertEuro, 1, "1.09000", 1.09, 1, 1.085);
    // The last argument is the price at creation, and it sets the direction: 1.0849 lies above
    // 1.08, so this alert waits for a fall. The argument before it is the frequency, 2 here and 1
    // for the alert above.
    book.addAlert("u1", kAlertEuro, 2, "1.08000", 1.08, 2, 1.0849);
    // Neither side is there yet: the buy price 1.0890 is under 1.09 and the sell price 1.0889 is
    // over 1.08. The result of priceMoved is the number of pushes this move made.
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0890, 1.0889, kAlertNoon), 0);
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0901, 1.0900, kAlertNoon + 1), 1);
    const QJsonArray pushes = book.pushes();
    ASSERT_EQ(pushes.size(), 1);
    EXPECT_EQ(pushes[0]["route"].toString(), "bv://trade/watch/setting/detail?a=101&b=0");
    EXPECT_EQ(pushes[0]["user"].toString(), "u1");
    // Frequency 1: the alert is gone after firing, so the next crossing tells nothing.
    EXPECT_EQ(book.alerts("u1", "101").size(), 1);
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0950, 1.0949, kAlertNoon + 2), 0);

    // Frequency 2: once a day, again the next day while the price is still past the target.
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0800, 1.0799, kAlertNoon + 3), 1);
    // The sell alert fired one second earlier, so a still lower price is quiet for the rest of the
    // day. A day later the same 1.0699 fires it again, without the price having gone back over
    // 1.08 in between.
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0700, 1.0699, kAlertNoon + 4), 0);
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0700, 1.0699, kAlertNoon + 86400), 1);
    EXPECT_EQ(book.alerts("u1", "").size(), 1);
}

TEST(SimAlertBook, WatchesFireOnARapidMoveOrANewRangeAndRespectTheirFrequency) {
    SimAlertBook book;
    SimAlertBook::Watch watch;
    watch.userId = "u1";
    watch.futureId = "101";
    watch.priceType = 1;
    watch.rapid = true;
    // Frequency codes differ between watches and alerts. A watch with "2" may fire several times a
    // day, as it does below at 120 and 200 seconds, and "1" limits it to one a day; for an alert,
    // 1 means once for good and 2 once a day.
    watch.frequency = "2";
    book.setWatch(watch);
    // The first price has nothing to be compared with, so it only gives later moves their starting
    // point.
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0000, 0.9999, kAlertNoon), 0);
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0090, 1.0089, kAlertNoon + 60), 0);   // 0.9% in a minute
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0110, 1.0109, kAlertNoon + 120), 1);  // 1.1% within 5 minutes
    EXPECT_EQ(book.pushes()[0].toObject()["route"].toString(), "bv://trade/watch/setting/detail?a=101&b=1");
    // Measured again from the move: the same level tells nothing, the way back does.
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0110, 1.0109, kAlertNoon + 130), 0);
    // From 1.0110 back to 1.0000 is a fall of about 1.09%, 80 seconds after the last push, so
    // falls count as well as rises.
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0000, 0.9999, kAlertNoon + 200), 1);

    // At most once a day: the next 2% move the same day tells nothing.
    watch.frequency = "1";
    book.setWatch(watch);
    EXPECT_EQ(book.priceMoved(kAlertEuro, 1.0200, 1.0199, kAlertNoon + 300), 0);

    // A watch of the 48-hour range: the seeded range is 1.5% around the first price seen.
    SimAlertBook range;
    watch.rapid = false;
    watch.extremes = true;
    watch.frequency = "2";
    range.setWatch(watch);
    // The first price of 1.0000 gives a range of 0.9850 to 1.0150. 1.0100 is inside it; 1.0160 is
    // a new high and widens the range; 1.0155 is then inside again, though it is over the seeded
    // limit; 1.0170 is the next new high.
    EXPECT_EQ(range.priceMoved(kAlertEuro, 1.0000, 0.9999, kAlertNoon), 0);
    EXPECT_EQ(range.priceMoved(kAlertEuro, 1.0100, 1.0099, kAlertNoon + 600), 0);
    EXPECT_EQ(range.priceMoved(kAlertEuro, 1.0160, 1.0159, kAlertNoon + 1200), 1);
    EXPECT_EQ(range.priceMoved(kAlertEuro, 1.0155, 1.0154, kAlertNoon + 1800), 0);
    EXPECT_EQ(range.priceMoved(kAlertEuro, 1.0170, 1.0169, kAlertNoon + 2400), 1);
}

TEST(SimAlertBook, PendingPushesReachTheRegistrationOfTheirUserOnce) {
    SimAlertBook book;
    // Frequency 2 lets both alerts fire a second time on the next day, once the device is linked.
    book.addAlert("u1", kAlertEuro, 1, "1.1", 1.1, 2, 1.0);
    book.addAlert("u2", kAlertEuro, 1, "1.1", 1.1, 2, 1.0);
    book.priceMoved(kAlertEuro, 1.2, 1.19, kAlertNoon);  // before the device was linked: not handed over
    book.linkRegistration("dev-1", "u1");
    // Both users' alerts fire here, but dev-1 is linked to u1 alone, so one push waits for it: not
    // u2's, and not u1's from the day before.
    book.priceMoved(kAlertEuro, 1.2, 1.19, kAlertNoon + 86400);
    const QJsonArray pending = book.takePending("dev-1");
    ASSERT_EQ(pending.size(), 1);
    EXPECT_TRUE(pending[0]["title"].toString().contains("Euro / US Dollar"));
    // Taking the pushes empties the queue. A registration the book has never seen gets an empty
    // list, not an error.
    EXPECT_TRUE(book.takePending("dev-1").isEmpty());
    EXPECT_TRUE(book.takePending("unknown").isEmpty());
}

// Pushes speak the language of the user's app; users whose app asked in no Chinese get English.
TEST(SimAlertBook, PushesAreWrittenInTheLanguageOfTheirUsersApp) {
    SimAlertBook book;
    book.setUserLanguage("u1", "zh-Hans");
    book.setUserLanguage("u2", "zh-Hant");
    book.setUserLanguage("u3", "de");
    // The alerts are the same but for the user, so the texts can differ only by language.
    for (const char* user : {"u1", "u2", "u3"}) book.addAlert(user, kAlertEuro, 1, "1.10000", 1.1, 1, 1.0);
    book.priceMoved(kAlertEuro, 1.2, 1.19, kAlertNoon);
    const QJsonArray pushes = book.pushes();
    ASSERT_EQ(pushes.size(), 3);
    // Keyed by user so that the checks do not depend on the order in which the book wrote the
    // pushes.
    QHash<QString, QJsonObject> byUser;
    for (const QJsonValue& push : pushes) byUser.insert(push["user"].toString(), push.toObject());
    EXPECT_EQ(byUser["u1"]["title"].toString(), "价格提醒：Euro / US Dollar");
    EXPECT_EQ(byUser["u1"]["body"].toString(), "买入价已涨至1.10000（现价1.20000）。");
    EXPECT_EQ(byUser["u2"]["body"].toString(), "買入價已漲至1.10000（現價1.20000）。");
    // The target appears as the text given at creation, while the current price of 1.2 is written
    // with the instrument's 5 decimals, as 1.20000.
    EXPECT_EQ(byUser["u3"]["body"].toString(), "The buy price has risen to 1.10000 (now 1.20000).");
}

// What a route test looks at: the HTTP status and the envelope's "response" value. The status
// stays 0 when no HTTP answer came, so it can't pass for a real one.
struct AlertAnswer {
    int status = 0;
    QJsonValue response;
};

// Gives each test its own server and a signed-in demo user, so alerts, watches and devices don't
// carry over from one test to the next. Members are destroyed in reverse order, so the network
// manager and its replies go before the server. A failed ASSERT in SetUp keeps the test body from
// running without a server.
class SimAlertRoutes : public testing::Test {
protected:
    void SetUp() override {
        auto created = SimServer::create();
        ASSERT_TRUE(created.has_value());
        server = std::move(*created);
        auto url = server->start(0);
        ASSERT_TRUE(url.has_value());
        base = *url;
        token = server->state().login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"))->toUtf8();
    }
    // Posts JSON and waits for the answer. The word "me" stands for the token SetUp got; another
    // value is sent as it is, which lets a test act as a second session, with a bad token or
    // signed out. Paths are resolved against the server's base URL, so one that starts with ".."
    // climbs out of the API's folder to the control and push routes.
    AlertAnswer call(const QString& path, const QJsonObject& body, const QByteArray& as = "me") {
        QNetworkRequest request(base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("token", as == "me" ? token : as);
        QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
        // An EXPECT, because gtest's ASSERT macros can't be used in a function that returns a
        // value. After a timeout the code goes on and returns what little there is.
        EXPECT_TRUE(bvtest::waitUntil([&] { return reply->isFinished(); })) << "no answer came to " << reply->url().toString().toStdString();
        AlertAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("response"))};
        reply->deleteLater();
        return answer;
    }
    std::unique_ptr<SimServer> server;
    QUrl base;
    QByteArray token;
    QNetworkAccessManager manager;
};

TEST_F(SimAlertRoutes, AlertsAreMadeListedAndDeletedByIdWithBadFieldsRefused) {
    const AlertAnswer made = call("app.future/price_reminder",
                             {{"future_id", "101"}, {"price_type", 1}, {"price", "9.5"}, {"price_direction", 1}, {"frequency", 2}});
    ASSERT_EQ(made.status, 200);
    // Each row spoils one field of a good request: an unknown price type, a decimal comma, a
    // frequency of 0, no direction, and an instrument that does not exist. The last is a 404, the
    // others 400.
    const struct {
        QJsonObject body;
        int status;
    } bad[] = {
        {{{"future_id", "101"}, {"price_type", 3}, {"price", "1"}, {"price_direction", 1}, {"frequency", 1}}, 400},
        {{{"future_id", "101"}, {"price_type", 1}, {"price", "1,5"}, {"price_direction", 1}, {"frequency", 1}}, 400},
        {{{"future_id", "101"}, {"price_type", 1}, {"price", "1"}, {"price_direction", 1}, {"frequency", 0}}, 400},
        {{{"future_id", "101"}, {"price_type", 1}, {"price", "1"}, {"frequency", 1}}, 400},
        {{{"future_id", "nope"}, {"price_type", 1}, {"price", "1"}, {"price_direction", 1}, {"frequency", 1}}, 404},
    };
    for (const auto& c : bad) EXPECT_EQ(call("app.future/price_reminder", c.body).status, c.status);
    // This body is itself bad and would earn a 400, so the 401 shows that the token is checked
    // before the fields.
    EXPECT_EQ(call("app.future/price_reminder", bad[0].body, "bad-token").status, 401);

    const QJsonArray all = call("app.future/get_price_reminder", {{"future_id", ""}}).response.toArray();
    // Only the first request left an alert behind; the refused ones stored nothing.
    ASSERT_EQ(all.size(), 1);
    const QJsonObject alert = all[0].toObject();
    EXPECT_EQ(alert["price_direction"].toString(), "1");  // far above the seeded price
    EXPECT_EQ(alert["futures_name"].toString(), "Euro / US Dollar");
    EXPECT_EQ(alert["jingdu"].toString(), "5");
    // A known instrument without alerts answers an empty list, while an unknown one is a 404.
    EXPECT_EQ(call("app.future/get_price_reminder", {{"future_id", "102"}}).response.toArray().size(), 0);
    EXPECT_EQ(call("app.future/get_price_reminder", {{"future_id", "nope"}}).status, 404);

    // The instrument lists mark it.
    const AlertAnswer mine = call("app.index/get_qihuo_list", {{"typeid", "1"}, {"page", 1}, {"nums", 50}});
    // Stays false when the list has no row for 101, so a missing instrument fails the test just as
    // a missing mark does.
    bool marked = false;
    for (const QJsonValue& row : mine.response.toObject()["data"].toArray())
        if (row["id"].toString() == "101") marked = row["price_reminder"].toString() == "1";
    EXPECT_TRUE(marked);

    EXPECT_EQ(call("app.future/delete_price_reminder", {{"id", "999"}}).status, 404);
    EXPECT_EQ(call("app.future/delete_price_reminder", {{"id", alert["id"]}}).status, 200);
    // The same id a second time is a 404, as the first call has already removed the alert.
    EXPECT_EQ(call("app.future/delete_price_reminder", {{"id", alert["id"]}}).status, 404);
}

TEST_F(SimAlertRoutes, AnAlertFiresOnceWhenTheStreamPriceCrossesItAndItsPushReachesTheDevice) {
    // Registered before the price moves, since a push made before the device is linked is not
    // handed to it.
    EXPECT_EQ(call("app.message/add_fcm_token", {{"fcm_token", "f"}, {"jpush_id", "device-7"}, {"lang", "en"}}).status, 200);
    // Fixes the price under the target before the alert is made; 1.08 to 1.09 makes it wait for a
    // rise, whatever the stream was seeded with.
    const AlertAnswer moved = call("../sim/stream/price", {{"future_id", "101"}, {"price", 1.08}}, {});
    ASSERT_EQ(moved.status, 200);
    ASSERT_EQ(call("app.future/price_reminder",
                   {{"future_id", "101"}, {"price_type", 1}, {"price", "1.09000"}, {"price_direction", 1}, {"frequency", 1}})
                  .status,
              200);
    EXPECT_EQ(call("app.future/get_price_reminder", {{"future_id", "101"}}).response[0]["price_direction"].toString(), "1");
    call("../sim/stream/price", {{"future_id", "101"}, {"price", 1.0895}}, {});
    EXPECT_TRUE(call("../sim/push", {}, {}).response.toArray().isEmpty());
    // 1.0895 stopped short of 1.09, and this move crosses it. The next goes further past, but the
    // alert has frequency 1 and is already gone, so one push is expected in all.
    call("../sim/stream/price", {{"future_id", "101"}, {"price", 1.0905}}, {});
    call("../sim/stream/price", {{"future_id", "101"}, {"price", 1.0915}}, {});
    const QJsonArray pushes = call("../sim/push", {}, {}).response.toArray();
    ASSERT_EQ(pushes.size(), 1);
    EXPECT_EQ(pushes[0]["route"].toString(), "bv://trade/watch/setting/detail?a=101&b=0");
    EXPECT_TRUE(call("app.future/get_price_reminder", {{"future_id", ""}}).response.toArray().isEmpty());

    // Reading the control list above took nothing from the device's queue: the push is still here,
    // and only this call removes it.
    const QJsonArray pending = call("../push/pending", {{"registration", "device-7"}}, {}).response.toArray();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0]["route"].toString(), "bv://trade/watch/setting/detail?a=101&b=0");
    EXPECT_TRUE(call("../push/pending", {{"registration", "device-7"}}, {}).response.toArray().isEmpty());
}

// A device registers its token signed in or not; only a signed-in registration reaches a user.
TEST_F(SimAlertRoutes, PushTokensAreTakenSignedInOrOutAndRefusedWithoutAnyToken) {
    // The rows run in order against one server, and the checks below build on them: the first
    // registers device-out with no user behind it, the second ties device-in to the demo user. The
    // last row leaves the fcm_token field out altogether and is refused.
    const struct {
        QJsonObject body;
        QByteArray as;
        int status;
    } cases[] = {
        {{{"type", "ios"}, {"fcm_token", "f"}, {"jpush_id", "device-out"}, {"lang", "en"}}, "", 200},
        {{{"type", "ios"}, {"fcm_token", ""}, {"jpush_id", "device-in"}, {"lang", "en"}}, "me", 200},
        {{{"type", "ios"}, {"fcm_token", ""}, {"jpush_id", ""}, {"lang", "en"}}, "me", 400},
        {{{"type", "ios"}, {"jpush_id", "device-in"}, {"lang", "en"}}, "me", 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(call("app.message/add_fcm_token", c.body, c.as).status, c.status) << QJsonDocument(c.body).toJson().toStdString();

    call("../sim/stream/price", {{"future_id", "101"}, {"price", 1.08}}, {});
    ASSERT_EQ(call("app.future/price_reminder",
                   {{"future_id", "101"}, {"price_type", 1}, {"price", "1.09000"}, {"price_direction", 1}, {"frequency", 1}})
                  .status,
              200);
    // The jump from 1.08 to 1.0915 passes the target of 1.09 in one step. The alert belongs to the
    // demo user, so its push goes to device-in alone.
    call("../sim/stream/price", {{"future_id", "101"}, {"price", 1.0915}}, {});
    EXPECT_EQ(call("../push/pending", {{"registration", "device-in"}}, {}).response.toArray().size(), 1);
    EXPECT_TRUE(call("../push/pending", {{"registration", "device-out"}}, {}).response.toArray().isEmpty());
}

// Unbinding the push token before signing out stops that device's pushes, and only that device's:
// the same user signed in on another device keeps getting them.
TEST_F(SimAlertRoutes, AnUnboundDeviceGetsNoMorePushesOfTheUser) {
    const QByteArray other = server->state().login(QStringLiteral("demo@brisvale.example"), {}, QStringLiteral("Demo1234!"))->toUtf8();
    // Two logins of one user must give two tokens, or the phone and the tablet below would be the
    // same session and the test would prove nothing.
    ASSERT_NE(other, token);
    ASSERT_EQ(call("app.message/add_fcm_token", {{"fcm_token", "f"}, {"jpush_id", "phone"}, {"lang", "en"}}).status, 200);
    ASSERT_EQ(call("app.message/add_fcm_token", {{"fcm_token", "g"}, {"jpush_id", "tablet"}, {"lang", "en"}}, other).status, 200);
    call("../sim/stream/price", {{"future_id", "101"}, {"price", 1.08}}, {});
    ASSERT_EQ(call("app.future/price_reminder",
                   {{"future_id", "101"}, {"price_type", 1}, {"price", "1.09000"}, {"price_direction", 1}, {"frequency", 2}})
                  .status,
              200);
    // The body names no device. The server finds it by the session's token, so this unbinds the
    // phone, which was registered with the same token, and leaves the tablet.
    EXPECT_EQ(call("app.message/unbind_fcm_token", {{"type", "ios"}}).status, 200);
    call("../sim/stream/price", {{"future_id", "101"}, {"price", 1.0915}}, {});
    EXPECT_TRUE(call("../push/pending", {{"registration", "phone"}}, {}).response.toArray().isEmpty());
    EXPECT_EQ(call("../push/pending", {{"registration", "tablet"}}, {}).response.toArray().size(), 1);
    EXPECT_EQ(call("app.message/unbind_fcm_token", {{"type", "ios"}}, "").status, 401) << "signed out there is nothing to unbind";
}

TEST_F(SimAlertRoutes, WatchesAndNotificationSettingsArePerUser) {
    // An instrument the user has not set a watch on answers with default values and its name, not
    // with a 404.
    const QJsonObject fresh = call("app.future/fixaction_detail", {{"future_id", "101"}}).response.toObject();
    EXPECT_EQ(fresh["tip_type"].toString(), "");
    EXPECT_EQ(fresh["frequency"].toString(), "1");
    EXPECT_EQ(fresh["futures_name"].toString(), "Euro / US Dollar");
    // The kinds of tip are a comma-separated list in which 1 and 2 are known and 3 is not. The
    // good row comes first so that the refused ones have a stored watch they could damage.
    const struct {
        QJsonObject body;
        int status;
    } sets[] = {
        {{{"future_id", "101"}, {"price_type", 2}, {"tip_type", "1,2"}, {"frequency", "2"}}, 200},
        {{{"future_id", "101"}, {"price_type", 2}, {"tip_type", "3"}, {"frequency", "2"}}, 400},
        {{{"future_id", "101"}, {"price_type", 2}, {"tip_type", "1"}, {"frequency", "x"}}, 400},
        {{{"future_id", "nope"}, {"price_type", 2}, {"tip_type", "1"}, {"frequency", "1"}}, 404},
    };
    for (const auto& c : sets) EXPECT_EQ(call("app.future/fixaction", c.body).status, c.status);
    // Still the values of the first row: the refused requests for the same instrument changed
    // nothing.
    const QJsonObject stored = call("app.future/fixaction_detail", {{"future_id", "101"}}).response.toObject();
    EXPECT_EQ(stored["price_type"].toString(), "2");
    EXPECT_EQ(stored["tip_type"].toString(), "1,2");
    const QJsonArray watched = call("app.future/fixaction_product", {}).response.toArray();
    ASSERT_EQ(watched.size(), 1);
    EXPECT_EQ(watched[0]["futures_id"].toString(), "101");
    // Another user sees none of it.
    const QByteArray other = server->state().login(QStringLiteral("verified@brisvale.example"), {}, QStringLiteral("Demo1234!"))->toUtf8();
    EXPECT_TRUE(call("app.future/fixaction_product", {}, other).response.toArray().isEmpty());
    // For another user the watch does not exist, hence 404 and not a refusal. The owner's delete
    // just after still finds it, so this call removed nothing.
    EXPECT_EQ(call("app.future/fixaction_delete", {{"future_id", "101"}}, other).status, 404);
    EXPECT_EQ(call("app.future/fixaction_delete", {{"future_id", "101"}}).status, 200);
    EXPECT_TRUE(call("app.future/fixaction_product", {}).response.toArray().isEmpty());

    // Settings groups come in the order asked; e-mail starts on and push off.
    const QJsonArray groups = call("app.message/notification_setting", {{"id", "4,3"}}).response.toArray();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0]["id"].toString(), "4");
    EXPECT_EQ(groups[0]["options"][0]["type"].toString(), "push");
    EXPECT_EQ(groups[0]["options"][0]["value"].toString(), "0");
    EXPECT_EQ(groups[0]["options"][1]["value"].toString(), "1");
    // The id is made of the group and the option: "4-1" is the first option of group 4, the push
    // switch read above as 0 and below as 1. There is no group 9, so that id is refused.
    EXPECT_EQ(call("app.message/change_notification_setting", {{"options_id", "4-1"}, {"value", "1"}}).status, 200);
    EXPECT_EQ(call("app.message/change_notification_setting", {{"options_id", "9-1"}, {"value", "1"}}).status, 400);
    EXPECT_EQ(call("app.message/notification_setting", {{"id", "4"}}).response[0]["options"][0]["value"].toString(), "1");
    EXPECT_EQ(call("app.message/notification_setting", {{"id", "4"}}, other).response[0]["options"][0]["value"].toString(), "0");
}

} // namespace
