// The user-event stream: the login after each handshake, the session check, each event's effect on
// the store and the record streams, the trade notices and the signed-out-elsewhere flow.
#include "FakeWebSocketClient.h"
#include "foundation/device/BVSoundPlayer.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "network/BVAPI.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "socket/BVUserSocketManager.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeRequests.h"
#include "support/TestStores.h"
#include "support/TestSupport.h"
#include "sys/BVServiceLog.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Only the quote code is set, which is enough for a test that needs the position list to be
// non-empty.
BVPSPositionModel group(const QString& code) {
    BVPSPositionModel model;
    model.quoteCode = code;
    return model;
}

BVBillInfo bill(const QString& amount) {
    BVBillInfo info;
    info.amount = amount;
    return info;
}

// Runs one stream in virtual time on real stores, with a scripted client, scripted requests and a
// presenter that only takes notes. Whatever the stream does outside the stores ends up in a list:
// `checks` holds the unanswered session checks, `requests` the reloads, `shown` the screens and
// notices, `attributions` the recorded events and `posted` the watched notifications. Tests
// compare whole lists, so an extra or reordered effect fails as surely as a missing one.
class UserStreamTest : public testing::Test {
protected:
    // The stream is built in the body because environment() hands out pointers to the members and
    // lambdas that capture `this`; by then every member has been initialised.
    UserStreamTest() { stream = std::make_unique<BVUserSocketManager>(environment()); }
    // The default notification center is shared by the whole process and the observers capture
    // this fixture, so one left registered would be called by a later test's post after the
    // fixture is gone.
    ~UserStreamTest() override {
        for (auto id : observers) sys::NotificationCenter::defaultCenter().removeObserver(id);
    }

    // Starts from the live services and replaces what the tests must control. Each call gives a
    // new set over the same fakes, so a test can change one entry and build another stream that
    // still reports into the same lists.
    BVUserSocketManager::Services environment() {
        BVUserSocketManager::Services env = BVUserSocketManager::Services::live();
        env.socket = {scheduler, scheduler, clients.factory()};
        env.makeURL = [] { return std::optional(QUrl(QStringLiteral("ws://127.0.0.1:9000"))); };
        env.backgroundScheduler = scheduler;
        env.mainScheduler = scheduler;
        env.session = &session;
        env.account = &account;
        env.positions = &positions;
        env.funds = &funds;
        env.instruments = &instruments;
        // Read again on each call, so a test signs out or changes the session just by assigning
        // `token`.
        env.token = [this] { return token; };
        env.deviceIdentifier = [] { return QStringLiteral("DEVICE-1"); };
        env.recordAttribution = [this](const QString& t) { attributions << t; };
        // Each session check waits for the test; the lists and the bill answer at once.
        auto broker = std::make_shared<bvtest::FakeRequests>();
        // Answers by kind of request. A session check gets a subject whose copy is kept in
        // `checks`; the first value a test pushes into it becomes the result of the request, so
        // the test decides when and in which order checks finish.
        broker->respond = [this](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
            // A request with no body, or whose "moni" is not a string, gives an empty text here
            // and would be noted as "positions:" with nothing after the colon.
            const QString demoMode = api.body().value_or(QJsonObject()).value("moni").toString();
            const BVAPI::Case kind = api.kind();
            if (kind == BVCase::tokenCheck) {
                rx::PublishSubject<sys::JSON> answer;
                checks.push_back(answer);
                return answer.asObservable().take(1).asSingle();
            }
            if (kind == BVCase::positionList) {
                requests << "positions:" + demoMode;
                // One row is enough to show that the answer reached the store: the list goes from
                // empty to size 1.
                return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{QJsonObject{{"hq_prono", "XAU"}}}));
            }
            if (kind == BVCase::entrustOrderList) {
                requests << "orders:" + demoMode;
                return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{QJsonObject()}));
            }
            if (kind == BVCase::userBill) {
                requests << "bill";
                return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject{{"amount", "777"}}));
            }
            return std::nullopt;
        };
        env.requests = broker;
        auto& p = env.presenter;
        p.showCloseNotice = [this](const BVTradeCloseNotice& n) { shown << "close:" + n.number + "|" + n.value + "|" + n.appName; };
        p.showOpenNotice = [this](const BVTradeOpenNotice& n) { shown << "open:" + n.type + "|" + n.number + "|" + n.price; };
        p.canPresentRemoteLogin = [this] { return canPresent; };
        // Keeps both callbacks of the notice so that a test can play the user's choice later. The
        // parameters hide the members of the same name, hence `this->`.
        p.presentRemoteLogin = [this](std::function<void()> logInAgain, std::function<void()> leave) {
            shown << "remote-login";
            this->logInAgain = logInAgain;
            this->leave = leave;
        };
        p.openLogin = [this] { shown << "login"; };
        p.returnToFirstTab = [this] { shown << "first-tab"; };
        return env;
    }

    // Runs the work that is already due without moving the clock, so timers such as the delayed
    // session check stay pending.
    void run() { scheduler->advanceBy(0ms); }
    // The client exists only once the queued connect has run, so the first run() must come before
    // clients.last(). On return the login has been sent, but the session check, due 500 ms later,
    // has not been asked for.
    void handshake() {
        stream->socketManager()->connect();
        run();
        clients.last().fire(BVWebSocketEvent::connected());
        run();
    }
    void receive(const QString& text) {
        clients.last().fire(BVWebSocketEvent::textMessage(text));
        run();
    }
    // Records only posts made after this call, and only for the given name, so a test watches
    // before it acts.
    void watch(const QString& name) {
        observers.push_back(sys::NotificationCenter::defaultCenter().addObserver(
            name, [this](const sys::Notification& n) { posted << n.name; }));
    }

    // Declaration order matters. The stores are built on the scheduler, and the stream holds plain
    // pointers to the stores, so it comes last and is destroyed first, while everything it points
    // to still exists.
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    bvtest::TestStores stores{scheduler};
    BVSessionStore& session = stores.session;
    BVAccountStore& account = stores.account;
    BVPositionsStore& positions = stores.positions;
    BVFundsStore& funds = stores.funds;
    BVInstrumentStore& instruments = stores.instruments;
    FakeClientFactory clients;
    QString token = QStringLiteral("tok-1");
    bool canPresent = true;
    std::vector<rx::PublishSubject<sys::JSON>> checks;
    QStringList requests, shown, attributions, posted;
    std::function<void()> logInAgain, leave;
    std::vector<sys::NotificationCenter::ObserverId> observers;
    std::unique_ptr<BVUserSocketManager> stream;
};

TEST_F(UserStreamTest, LogsInAfterEveryHandshakeWithTheTokenOfThatMoment) {
    handshake();
    ASSERT_EQ(clients.last().texts.size(), 1);
    EXPECT_EQ(clients.last().texts[0],
              "{\n    \"type\": \"user\",\n    \"data\": {\n        \"token\": \"tok-1\"\n    }\n}");

    token = "tok-2";
    // The failed connection is retried after 5 s on the same client, as the address has not
    // changed, so its `texts` keeps the first login and grows from 1 to 2.
    clients.last().fire(BVWebSocketEvent::failure(std::nullopt));
    scheduler->advanceBy(5s);
    clients.last().fire(BVWebSocketEvent::connected());
    run();
    ASSERT_EQ(clients.last().texts.size(), 2);
    EXPECT_TRUE(clients.last().texts[1].contains("\"tok-2\""));
}

TEST_F(UserStreamTest, AfterASignOutNoEmptyLoginIsEverSent) {
    handshake();
    token.clear();
    clients.last().fire(BVWebSocketEvent::failure(std::nullopt));
    scheduler->advanceBy(5s);
    clients.last().fire(BVWebSocketEvent::connected());
    // One second goes past the half-second mark at which a signed-in handshake would ask for a
    // session check, which gives the empty `checks` below its meaning.
    scheduler->advanceBy(1s);
    EXPECT_EQ(clients.last().texts.size(), 1); // only the first, signed-in login
    // The stream closes the connection itself when it finds no token at the handshake. This is the
    // state of a requested close, which is not followed by reconnections.
    EXPECT_EQ(stream->socketManager()->state(), BVSocketManager::State::disconnected("manual", 1000));
    EXPECT_TRUE(checks.empty());

    // Without a session the default address maker gives no address at all.
    BVUserSocketManager::Services env = environment();
    // With an empty token the maker returns no URL, so connect() starts no attempt and the state
    // remains idle instead of moving to connecting.
    env.makeURL = BVUserSocketManager::signedInURL(env.token);
    BVUserSocketManager signedOut(env);
    signedOut.socketManager()->connect();
    run();
    EXPECT_EQ(signedOut.socketManager()->state(), BVSocketManager::State::idle());
}

TEST_F(UserStreamTest, SessionCheckHalfASecondAfterTheHandshake) {
    // The demo flag travels with the list requests, which is why they are noted below as
    // "positions:1" and "orders:1".
    account.demoAccount().accept("1");
    handshake();
    // 499 ms and then 1 ms pin the delay to exactly 500 ms: a shorter one fails the first
    // expectation, a longer one the second.
    scheduler->advanceBy(499ms);
    EXPECT_TRUE(checks.empty());
    scheduler->advanceBy(1ms);
    ASSERT_EQ(checks.size(), 1u);

    // Status "1" means the session holds, and only then are positions, orders and bill loaded, in
    // that order.
    checks[0].onNext(sys::JSON(QJsonObject{{"status", "1"}}));
    run();
    EXPECT_EQ(requests, (QStringList{"positions:1", "orders:1", "bill"}));
    EXPECT_EQ(positions.positionList().value().size(), 1);
    EXPECT_EQ(positions.entrustOrderList().value().size(), 1);
    EXPECT_EQ(funds.userBillInfo().value()->amount, "777");
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(UserStreamTest, OnlyTheNewestSessionCheckCounts) {
    handshake();
    // The check is asked for within onNext itself, so no run() is needed before counting. The
    // clock never moves in this test, so the check that the handshake scheduled does not add to
    // the count.
    stream->refreshPosition.onNext(rx::Unit{});
    ASSERT_EQ(checks.size(), 1u);
    stream->refreshPosition.onNext(rx::Unit{});
    // This answer belongs to the older check, already replaced by the second. If it still counted,
    // status "0" would record an attribution event.
    checks[0].onNext(sys::JSON(QJsonObject{{"status", "0"}}));
    run();
    EXPECT_TRUE(attributions.isEmpty());
    checks[1].onNext(sys::JSON(QJsonObject{{"status", "1"}}));
    run();
    EXPECT_EQ(requests.count("bill"), 1);

    token.clear();
    stream->refreshPosition.onNext(rx::Unit{});
    EXPECT_EQ(checks.size(), 2u); // signed out: no check at all
}

TEST_F(UserStreamTest, InvalidSessionOpensTheNoticeWithoutAReload) {
    watch(BVNotificationName::cancelLogin);
    // An empty status is treated like "0": anything but a confirmed session must not lead to a
    // reload.
    for (const char* status : {"0", ""}) {
        SCOPED_TRACE(status);
        shown.clear();
        posted.clear();
        attributions.clear();
        stream->refreshPosition.onNext(rx::Unit{});
        checks.back().onNext(sys::JSON(QJsonObject{{"status", status}}));
        run();
        EXPECT_EQ(attributions, QStringList{"k3ro7e"});
        EXPECT_EQ(posted, QStringList{"cancelLogin"});
        EXPECT_EQ(shown, QStringList{"remote-login"});
        EXPECT_TRUE(requests.isEmpty());
    }

    // No screen to show it on: nothing posted, nothing shown.
    canPresent = false;
    // The lists still hold the last round's entries, so they are emptied before checking that
    // nothing is added.
    posted.clear();
    shown.clear();
    stream->presentRemoteLogin();
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(UserStreamTest, StoreFieldsFollowTheirEvents) {
    handshake();
    BVUserModel user;
    user.coupons = "3";
    session.userModel().accept(user);
    // A bill must be in the store beforehand; the deposit and withdrawal events below then change
    // its amount from "10" to "250.5" and to "200".
    funds.userBillInfo().accept(bill("10"));
    int userWrites = 0;
    auto counting = session.userModel().subscribe([&](const std::optional<BVUserModel>&) { ++userWrites; });

    receive(R"({"type":"message","data":{"unread_nums":12}})");
    EXPECT_EQ(session.userModel().value()->msgNums, "12");
    receive(R"({"type":"realauth","data":{"status":"2"}})");
    EXPECT_EQ(session.userModel().value()->isRealName, "2");
    // This event has no "data" at all and still counts; the loop below sends it with an empty
    // object.
    receive(R"({"type":"order_amount_coupon"})");
    EXPECT_EQ(session.userModel().value()->coupons, "4");
    EXPECT_EQ(session.userModel().value()->hasLatest, "1");
    // The subscription delivers the current user at once, so the count is 1 for that plus one for
    // each of the three events. The coupon event changes two fields but writes once.
    EXPECT_EQ(userWrites, 4);

    // A stored count that is not a number is taken as 0, so "" and "abc" become "1", while "-3" is
    // a number and becomes "-2".
    for (const auto& [stored, expected] : std::vector<std::pair<QString, QString>>{{"", "1"}, {"abc", "1"}, {"-3", "-2"}}) {
        user.coupons = stored;
        session.userModel().accept(user);
        receive(R"({"type":"order_amount_coupon","data":{}})");
        EXPECT_EQ(session.userModel().value()->coupons, expected) << stored.toStdString();
    }

    std::vector<QString> deposits, withdrawals;
    auto d = stream->depositSubject.subscribe([&](const BVMarketSocketAmountModel& m) { deposits.push_back(m.id); });
    auto w = stream->withdrawSubject.subscribe([&](const BVMarketSocketWithdrawModel& m) { withdrawals.push_back(m.id); });
    // The numeric id 7 comes out as the text "7". Both kinds of event put their amount into the
    // same stored bill and are then told apart by their subject.
    receive(R"({"type":"order_amount","data":{"amount":"250.5","id":7,"state":"1"}})");
    EXPECT_EQ(funds.userBillInfo().value()->amount, "250.5");
    receive(R"({"type":"order_withdraw","data":{"amount":"200","id":8,"state":"1"}})");
    EXPECT_EQ(funds.userBillInfo().value()->amount, "200");
    EXPECT_EQ(deposits, std::vector<QString>{"7"});
    EXPECT_EQ(withdrawals, std::vector<QString>{"8"});

    // Signed out: the message count is written again as "no user"; a coupon changes nothing.
    session.userModel().accept(std::nullopt);
    // Reset only after the sign-out above, because that accept() reaches the counter as well.
    userWrites = 0;
    receive(R"({"type":"order_amount_coupon","data":{}})");
    EXPECT_EQ(userWrites, 0);
    receive(R"({"type":"message","data":{"unread_nums":1}})");
    EXPECT_EQ(userWrites, 1);
    // The callbacks refer to locals of this test while the subjects live on in the fixture, so the
    // subscriptions end before the locals do.
    counting.dispose();
    d.dispose();
    w.dispose();
}

TEST_F(UserStreamTest, TradeEventsShowNoticesAndReload) {
    handshake();
    account.demoAccount().accept("0");
    std::vector<QString> trades, orders;
    auto t = stream->tradeSubject.subscribe([&](const BVMarketSocketTradeModel& m) {
        trades.push_back(m.ordersn);
        shown << "trade-emitted";
    });
    auto o = stream->entrustSubject.subscribe([&](const BVMarketSocketEntrustModel& m) { orders.push_back(m.ordersn); });
    // The player is shared by the whole process and earlier tests may have used it, so the count
    // is compared with its starting value and not with 0.
    const int plays = BVSoundPlayer::shared().playCount();

    // Sale type "1" is passed on to subscribers but shows no card and plays nothing.
    receive(R"({"type":"trade","data":{"ordersn":"A1","saletype":"1"}})");
    EXPECT_EQ(trades, std::vector<QString>{"A1"});
    EXPECT_EQ(shown, QStringList{"trade-emitted"});
    EXPECT_EQ(BVSoundPlayer::shared().playCount(), plays);

    shown.clear();
    receive(R"({"type":"trade","data":{"ordersn":"A2","saletype":"2","nums":2,"trade_unit":"lot","ykprice":"-1234.5","pro_name":"Gold"}})");
    // The amount and unit are joined to "2lot", and the result gets thousands separators and two
    // decimals: -1234.5 becomes "-1,234.50". The card comes before the event reaches subscribers.
    EXPECT_EQ(shown, (QStringList{"close:2lot|-1,234.50|Gold", "trade-emitted"}));
    EXPECT_EQ(BVSoundPlayer::shared().audioPlayer()->resource, ":/sounds/order_sound.mp3");
    // `requests` has not been emptied since the test began, so this exact list also shows that
    // event A1 caused no reload.
    EXPECT_EQ(requests, (QStringList{"positions:0", "bill"}));

    // A close whose result its closer shows gets no second card; the lists still reload.
    shown.clear();
    requests.clear();
    // The stream asks this with the order number before showing the card; true suppresses it for
    // that order only.
    stream->awaitsCloseResult = [](const QString& ordersn) { return ordersn == "A3"; };
    receive(R"({"type":"trade","data":{"ordersn":"A3","saletype":"2","nums":1,"ykprice":"5","pro_name":"Gold"}})");
    EXPECT_EQ(shown, QStringList{"trade-emitted"});
    EXPECT_EQ(requests, (QStringList{"positions:0", "bill"}));
    stream->awaitsCloseResult = {};

    // Without data there is no trade to pass on: the count stays at A1, A2 and A3.
    receive(R"({"type":"trade"})");
    EXPECT_EQ(trades.size(), 3u);

    shown.clear();
    requests.clear();
    receive(R"({"type":"position","data":{"ordersn":"P1","ordertype":"1","nums":"3","trade_unit":"lot","price":"2350.5"}})");
    EXPECT_EQ(orders, std::vector<QString>{"P1"});
    // Order type "1" reads as "Buy". The price gets separators but keeps its own decimals,
    // "2,350.5", unlike the close result, which is filled up to two.
    EXPECT_EQ(shown, QStringList{"open:Buy|3lot|2,350.5"});
    EXPECT_EQ(BVSoundPlayer::shared().audioPlayer()->resource, ":/sounds/order_submit.mp3");
    // An opened position can change the pending orders too, so this reload includes them, while a
    // close reloads only positions and bill.
    EXPECT_EQ(requests, (QStringList{"positions:0", "orders:0", "bill"}));

    requests.clear();
    // A position event without data still reloads all three, but emits no order, so `orders` stays
    // at one.
    receive(R"({"type":"position"})");
    EXPECT_EQ(requests, (QStringList{"positions:0", "orders:0", "bill"}));
    EXPECT_EQ(orders.size(), 1u);
    t.dispose();
    o.dispose();
}

TEST_F(UserStreamTest, AnOrderAnnouncedAlreadyGetsNoSecondOpenNoticeNorSound) {
    QStringList claimed;
    // Returning false means the opening has already been announced. The hook is set on the running
    // stream's presenter, so the stream must consult it for each event.
    stream->presenter().claimOpenNotice = [&](const QString& ordersn) {
        claimed << ordersn;
        return ordersn != "P1";  // P1 was announced by its order's answer
    };
    handshake();
    shown.clear();
    requests.clear();
    // Puts a known sound into the shared player. Had the P1 event played its own, the resource
    // checked below would be order_submit.mp3.
    BVSoundPlayer::shared().play(QStringLiteral("order_sound"), QStringLiteral("mp3"), 0, 1.0);
    receive(R"({"type":"position","data":{"ordersn":"P1","ordertype":"1","nums":"3","trade_unit":"lot","price":"2350.5"}})");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(BVSoundPlayer::shared().audioPlayer()->resource, ":/sounds/order_sound.mp3");
    // The lists reload all the same.
    EXPECT_EQ(requests.size(), 3);
    receive(R"({"type":"position","data":{"ordersn":"P2","ordertype":"2","nums":"1","trade_unit":"lot","price":"10"}})");
    EXPECT_EQ(shown, QStringList{"open:Sell|1lot|10"});
    // Both orders were asked about exactly once, including the one that was then shown.
    EXPECT_EQ(claimed, (QStringList{"P1", "P2"}));
}

TEST_F(UserStreamTest, KickoutOnlyForThisDevice) {
    handshake();
    // A kickout names one device; the fixture is "DEVICE-1", so the first message must leave no
    // trace and the second must open the notice.
    receive(R"({"type":"kickout","data":{"device_uid":"DEVICE-2","title":"bye"}})");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(attributions.isEmpty());
    receive(R"({"type":"kickout","data":{"device_uid":"DEVICE-1","title":"bye"}})");
    EXPECT_EQ(attributions, QStringList{"k3ro7e"});
    EXPECT_EQ(shown, QStringList{"remote-login"});
}

// With the app's recorder the stream hands its events to the install-attribution service: a
// sign-out of this device and a session the server no longer accepts are recorded there.
TEST_F(UserStreamTest, SignedOutElsewhereIsRecordedByTheAttributionService) {
    auto env = environment();
    env.recordAttribution = BVUserSocketManager::Services::live().recordAttribution;
    // Replaces the fixture's stream before anything connects, so the only client ever made belongs
    // to the new one.
    stream = std::make_unique<BVUserSocketManager>(env);
    // The log is shared by the process, so it is emptied first; the exact comparison below would
    // otherwise include earlier tests' calls.
    BVServiceLog::clear();
    handshake();
    receive(R"({"type":"kickout","data":{"device_uid":"DEVICE-1","title":"bye"}})");
    stream->refreshPosition.onNext(rx::Unit{});
    checks.back().onNext(sys::JSON(QJsonObject{{"status", "0"}}));
    run();
    const BVServiceLog::Call event{"attribution", "trackEvent", {QStringLiteral("k3ro7e")}};
    // One event comes from the kickout and one from the refused session check. The fixture's own
    // list stays empty because its recorder was replaced.
    EXPECT_EQ(BVServiceLog::calls("attribution"), (QList<BVServiceLog::Call>{event, event}));
    EXPECT_TRUE(attributions.isEmpty());
}

TEST_F(UserStreamTest, HeartbeatAnswersAndJunkChangeNothing) {
    handshake();
    session.userModel().accept(BVUserModel{});
    int writes = 0;
    auto counting = session.userModel().subscribe([&](const std::optional<BVUserModel>&) { ++writes; });
    // Covers a heartbeat answer, text that is no JSON, an array, an empty object, a type that is
    // not a string, data that is not an object, and an unknown type.
    for (const char* text : {"pong", "not json at all", "[1,2,3,4,5]", "{}", R"({"type":7,"data":{}})",
                             R"({"type":"message","data":"12"})", R"({"type":"whatever","data":{}})"})
        receive(QString::fromUtf8(text));
    // The single write is the current user delivered on subscribing; none of the texts added
    // another.
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(shown.isEmpty());
    counting.dispose();
}

TEST_F(UserStreamTest, AbandonedLoginFromTheNoticeEndsTheSession) {
    watch(BVNotificationName::signOut);
    handshake();
    // Fills the list so that the sign-out below has something to clear.
    positions.positionList().accept({group("XAU")});
    stream->presentRemoteLogin();
    ASSERT_TRUE(logInAgain);
    // Choosing to log in again sets the flag and opens the login screen. The flag is what later
    // lets a cancelled login end the session.
    logInAgain();
    EXPECT_TRUE(stream->isLoginPageOpened());
    EXPECT_EQ(shown, (QStringList{"remote-login", "login"}));

    // The login screen closes without a login.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::cancelLogin);
    run();
    EXPECT_FALSE(stream->isLoginPageOpened());
    // presentRemoteLogin() posts cancelLogin too, yet there is exactly one signOut here, so the
    // notice's own post, made before the login screen was open, ended nothing.
    EXPECT_EQ(posted, QStringList{"signOut"});
    EXPECT_TRUE(positions.positionList().value().isEmpty());
    EXPECT_EQ(shown.last(), "first-tab");
    EXPECT_EQ(stream->socketManager()->state(), BVSocketManager::State::disconnected("manual", 1000));

    // Leaving from a later notice logs out whatever the flag says, and leaves it false.
    posted.clear();
    stream->presentRemoteLogin();
    // Taken straight from the notice, without the login screen ever opening, so the flag is false
    // when the sign-out happens.
    leave();
    run();
    EXPECT_EQ(posted, QStringList{"signOut"});
    EXPECT_FALSE(stream->isLoginPageOpened());
}

// Texts parsed off the main thread still reach the store one at a time, in arrival order.
TEST(UserStreamOrder, EventsAreAppliedInArrivalOrder) {
    bvtest::TestStores stores{rx::makeSerialScheduler()};
    BVSessionStore& session = stores.session;
    session.userModel().accept(BVUserModel{});
    BVUserSocketManager::Services env = BVUserSocketManager::Services::live();
    FakeClientFactory clients;
    // The background and main schedulers stay those of live(), so this test runs in real time and
    // has to wait with waitUntil instead of advancing a clock.
    env.socket = {rx::MainScheduler::instance(), rx::MainScheduler::instance(), clients.factory()};
    env.makeURL = [] { return std::optional(QUrl(QStringLiteral("ws://127.0.0.1:9000"))); };
    env.session = &stores.session;
    env.account = &stores.account;
    env.positions = &stores.positions;
    env.funds = &stores.funds;
    env.instruments = &stores.instruments;
    env.token = [] { return QStringLiteral("tok"); };
    BVUserSocketManager stream(env);
    stream.socketManager()->connect();
    // The connect is queued, and clients.last() may be used only once the client has been made.
    ASSERT_TRUE(bvtest::waitUntil([&] { return clients.count() == 1; }));

    QStringList seen;
    auto subscription = session.userModel().subscribe([&](const std::optional<BVUserModel>& user) {
        // Skips the user delivered on subscribing, whose message count is still empty.
        if (user && !user->msgNums.isEmpty()) seen << user->msgNums;
    });
    // Texts of very different sizes take very different times to parse.
    const QString padding(10000, QLatin1Char('x'));
    QStringList sent;
    // Odd numbers carry 10000 characters of padding and even ones none, so if texts were handled
    // side by side, the short message 2 could overtake the long message 1.
    for (int i = 1; i <= 300; ++i) {
        sent << QString::number(i);
        clients.last().fire(BVWebSocketEvent::textMessage(
            QStringLiteral(R"({"type":"message","data":{"unread_nums":%1,"pad":"%2"}})").arg(i).arg(i % 2 ? padding : QString())));
    }
    ASSERT_TRUE(bvtest::waitUntil([&] { return seen.size() >= 300; }));
    // Numbers, not just their count, are compared: 300 updates in a different order would pass the
    // wait above but fail here.
    EXPECT_EQ(seen.mid(seen.size() - 300), sent);
    subscription.dispose();
}

} // namespace
