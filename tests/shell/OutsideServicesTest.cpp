// The outside-service stand-ins: launch set-up, deferred deep links, notifications, tracking.
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "network/BVAPI.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/services/BVFirebaseDelegateProxy.h"
#include "shell/services/BVPushNotificationManager.h"
#include "shell/services/BVThirdPartyManager.h"
#include "shell/services/BVTrackingPermission.h"
#include "shell/startup/BVStartupResults.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeRequests.h"
#include "sys/BVOutsideServices.h"
#include "sys/BVServiceLog.h"
#include "sys/FBEventTracker.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <future>

namespace {

// Compares the whole list of logged calls, so a missing, extra, repeated or reordered step fails.
// The log is shared by the process and has to be cleared first.
TEST(OutsideServices, SetUpRunsOnceInOrderAgainstProduction) {
    BVServiceLog::clear();
    BVThirdPartyManager::setup();
    QStringList names;
    for (const auto& call : BVServiceLog::calls()) names.append(call.service + "." + call.name);
    EXPECT_EQ(names, (QStringList{"facebook.launch", "attribution.start", "analytics.configure", "crash.collectionEnabled",
                                  "push.register", "push.setup", "push.resetBadge"}));
    EXPECT_EQ(BVServiceLog::calls("attribution").first().arguments.at(1), true);
    // Index 1 among the push calls is push.setup, the second of the three. Arguments are checked
    // by position, so a new one placed earlier in the call would shift these checks.
    EXPECT_EQ(BVServiceLog::calls("push").at(1).arguments.at(2), true);
}

// Each deposit logs two calls, the purchase and then the named event, so entries 0 and 1 belong to
// the first deposit and 2 and 3 to the second. The first-deposit flag travels as the text "1" or
// "0", not as a Boolean.
TEST(OutsideServices, DepositsAreReportedAsPurchaseAndFirstOrRepeatEvent) {
    BVServiceLog::clear();
    FBEventTracker::trackDeposit(true, 100);
    FBEventTracker::trackDeposit(false, 20);
    const auto calls = BVServiceLog::calls("facebook");
    // ASSERT ends the test here if the count is wrong, before the indexing below could run past
    // the end.
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[0].arguments.at(2).toMap().value("is_first_deposit"), "1");
    EXPECT_EQ(calls[1].arguments.at(0), "FirstDeposit");
    EXPECT_EQ(calls[2].arguments.at(2).toMap().value("is_first_deposit"), "0");
    EXPECT_EQ(calls[3].arguments.at(0), "RepeatDeposit");
}

// The lookups answer through a callback on another thread. Each answer is carried back by a
// promise, together with a note of whether it ran on the main thread.
TEST(OutsideServices, DeviceIdentifiersAnswerOnceOffTheMainThread) {
    BVServiceLog::clear();
    BVOutsideServices& services = BVOutsideServices::shared();
    struct Answer {
        std::promise<std::pair<std::optional<QString>, bool>> promise;
        // A promise can be set only once. A second answer would throw std::future_error, so this
        // also guards the "once" in the test's name.
        void operator()(std::optional<QString> value) { promise.set_value({value, QThread::currentThread() == qApp->thread()}); }
    };
    auto ask = [](auto lookup) {
        // A promise cannot be copied, but a shared pointer to it can, so the callback may be
        // copied freely. The pointer also keeps the promise alive until the last copy of the
        // callback is gone.
        auto answer = std::make_shared<Answer>();
        auto future = answer->promise.get_future();
        lookup([answer](std::optional<QString> value) { (*answer)(std::move(value)); });
        // Blocks this thread until the answer comes. A lookup that posted its answer to this
        // thread's event loop would therefore hang here.
        return future.get();
    };
    const auto advertising = ask([&](auto c) { services.attributionAdvertisingIdentifier(c); });
    const auto vendor = ask([&](auto c) { services.attributionVendorIdentifier(c); });
    const auto device = ask([&](auto c) { services.attributionDeviceIdentifier(c); });
    EXPECT_EQ(advertising.first, "00000000-0000-0000-0000-000000000000");  // no tracking permission here
    // 36 characters is the length of a UUID written with its four hyphens; 32 is the length
    // without them.
    EXPECT_EQ(vendor.first->size(), 36);
    EXPECT_EQ(device.first->size(), 32);
    for (const auto& answer : {advertising, vendor, device}) EXPECT_FALSE(answer.second);
    EXPECT_EQ(ask([&](auto c) { services.attributionVendorIdentifier(c); }).first, vendor.first);  // stable
    // Three lookups and the repeated one make 4: an identifier asked for again is logged again.
    EXPECT_EQ(BVServiceLog::calls("attribution").size(), 4);
}

// The deferred sign-in against scripted answers.
class DeferredLinkTest : public testing::Test {
protected:
    // Starts signed out and builds the proxy over scripted requests. The fake answers at once, so
    // the whole sign-in chain has run by the time didReceiveDeferredDeeplink returns and the tests
    // need no waiting.
    void SetUp() override {
        BVUserDefaults::set(QString(""), BVUserDefaultsKey::token);
        results = std::make_unique<BVStartupResults>(BVStartupResults::Stores::live(),
                                                     BVStartupResults::Streams{{}, [this] { ++userConnects; }});
        // Lists answer empty: the object is no list.
        auto requests = std::make_shared<bvtest::FakeRequests>();
        requests->respond = [this](const BVAPI& api) {
            sent.append(api.caseName());
            if (api.kind() == BVCase::tokenCheck) {
                // Reads the stored token while the check is being sent, which shows that the
                // link's token is already in place at that moment, before it is confirmed.
                seenToken = BVUserDefaults::sessionToken();
                // A failed check takes precedence over status: with checkFails set, the status
                // text is never sent.
                if (checkFails) return std::optional(rx::Single<sys::JSON>::error(rx::Error{"", 500, "busy", {}}));
                return std::optional(rx::Single<sys::JSON>::just(sys::JSON::parse(QStringLiteral(R"({"status":"%1"})").arg(status).toUtf8())));
            }
            return std::optional(rx::Single<sys::JSON>::just(sys::JSON::parse(R"({"moni":"1"})")));
        };
        proxy = std::make_unique<BVFirebaseDelegateProxy>(requests, *results);
        bag.insert(proxy->signedIn.asObservable().subscribe([this](const rx::Unit&) { ++signIns; }));
    }
    std::unique_ptr<BVStartupResults> results;
    std::unique_ptr<BVFirebaseDelegateProxy> proxy;
    QStringList sent;
    QString status = "1", seenToken;
    bool checkFails = false;
    int userConnects = 0, signIns = 0;
    // Declared last and so destroyed first: the subscription to signedIn ends before the proxy and
    // the results go.
    rx::DisposeBag bag;
};

// The call returns false even though the sign-in succeeds, so its result says nothing about the
// outcome. Signing in also connects the user once and sends the two follow-up requests checked
// here.
TEST_F(DeferredLinkTest, AConfirmedTokenSignsInAndTheCodeIsIgnored) {
    EXPECT_FALSE(proxy->didReceiveDeferredDeeplink(QUrl("bv://deferred?token=T1&code=C1")));
    EXPECT_EQ(seenToken, "T1");
    EXPECT_EQ(BVUserDefaults::sessionToken(), "T1");
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(userConnects, 1);
    EXPECT_TRUE(sent.contains("addFCMToken"));
    EXPECT_TRUE(sent.contains("loginStatusRecord"));
    // Checks for "not C1" and not for "no code", because the store is shared and may still hold a
    // code from elsewhere.
    EXPECT_NE(BVPendingLinksStore::shared().deepLinkCode().value(), std::optional<QString>("C1"));
}

// The token is stored before the check, so it has to be taken out again when the check ends badly.
// Both bad endings are covered: an answer with status 0 and a request that fails.
TEST_F(DeferredLinkTest, AnUnconfirmedTokenIsNeverKept) {
    for (const bool fails : {false, true}) {
        status = "0";
        checkFails = fails;
        proxy->didReceiveDeferredDeeplink(QUrl("bv://deferred?token=T2"));
        EXPECT_TRUE(BVUserDefaults::sessionToken().isEmpty()) << (fails ? "failed check" : "status 0");
    }
    EXPECT_EQ(signIns, 0);
}

TEST_F(DeferredLinkTest, TheOutsideServicesStoreTellsTheSignInIsRunningUntilItEndsHoweverItEnds) {
    QList<bool> seen;
    // The current value arrives on subscribing, which is the first false in the list. The first
    // link then adds true and false.
    bag.insert(BVOutsideServicesStore::shared().deferredLinkLoading().asObservable().subscribe([&seen](bool on) { seen.append(on); }));
    proxy->didReceiveDeferredDeeplink(QUrl("bv://deferred?token=T1"));
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(seen, (QList<bool>{false, true, false}));
    // The first link has signed the user in, and a signed-in user's links do not start a sign-in.
    // Without clearing the token the second link would add nothing to the list.
    BVUserDefaults::set(QString(""), BVUserDefaultsKey::token);
    status = "0"; // refused: the chain ends without a sign-in, and so does the loading
    proxy->didReceiveDeferredDeeplink(QUrl("bv://deferred?token=T2"));
    EXPECT_EQ(seen, (QList<bool>{false, true, false, true, false}));
    EXPECT_FALSE(BVOutsideServicesStore::shared().deferredLinkLoading().value());
}

// The first half expects no request at all, not even a token check, when a session exists. In the
// second half the user is still signed in, yet the code is kept, so the session blocks only the
// link's token.
TEST_F(DeferredLinkTest, ASignedInUserIsLeftAloneAndAnEmptyTokenFallsBackToTheCode) {
    BVUserDefaults::set(QString("MINE"), BVUserDefaultsKey::token);
    proxy->didReceiveDeferredDeeplink(QUrl("bv://deferred?token=OTHER"));
    EXPECT_EQ(BVUserDefaults::sessionToken(), "MINE");
    EXPECT_TRUE(sent.isEmpty());

    proxy->didReceiveDeferredDeeplink(QUrl("bv://deferred?token=&code=INV9"));
    EXPECT_EQ(BVPendingLinksStore::shared().deepLinkCode().value(), std::optional<QString>("INV9"));
    // The code is kept twice, in the store's live value and in the user defaults.
    EXPECT_EQ(BVUserDefaults::string(BVUserDefaultsKey::deepLinkCode), "INV9");
}

// Sends one real token and one missing token. The missing one must leave the stored token alone,
// tell no subscriber and write no line, so one entry is expected in each list.
TEST_F(DeferredLinkTest, ANewPushTokenIsKeptAndToldButNeverWrittenToTheConsole) {
    QStringList lines;
    BVConsole::setSink([&lines](const QString& line) { lines.append(line); });
    QStringList told;
    bag.insert(BVOutsideServicesStore::shared().fcmTokenSubject().subscribe([&told](const QString& token) { told.append(token); }));
    proxy->didReceiveRegistrationToken(QStringLiteral("tok-7f3a9c"));
    proxy->didReceiveRegistrationToken(std::nullopt);
    // The sink writes into a local list, so it is removed before that list goes out of scope.
    BVConsole::setSink({});
    EXPECT_EQ(BVOutsideServicesStore::shared().FCMToken(), "tok-7f3a9c");
    EXPECT_EQ(told, QStringList{"tok-7f3a9c"});
    ASSERT_EQ(lines.size(), 1);
    // The line announces that a token came, while the next check makes sure that the token itself
    // is not in it.
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("🔥 [FCM Token] = ")));
    EXPECT_FALSE(lines.front().contains(QStringLiteral("tok-7f3a9c")));
}

// Each message carries a different value for a, so the final list shows exactly which one opened:
// only a=3, the tapped one with a known route.
TEST(PushNotifications, OnlyATappedTextRouteOpens) {
    appNavigator().reset();
    QStringList opened;
    appNavigator().handle("bv://position/order/detail", [&](const QUrl& url, const QVariantMap&, QObject*) {
        opened.append(url.toString());
        return true;
    });
    QObject navigation;
    BVRouteOpener::setSelectionProvider([&] { return BVRouteOpener::Selection{true, &navigation}; });

    BVPushNotificationManager::didReceiveRemote({{"route", "bv://position/order/detail?a=1"}});
    EXPECT_EQ(BVPushNotificationManager::willPresent({{"route", "bv://position/order/detail?a=2"}}), 7);
    EXPECT_TRUE(opened.isEmpty()) << "delivered or shown is not tapped";
    // A route that is not text is refused, and on the next line so is text for which no handler is
    // registered. In both cases didTap returns false.
    EXPECT_FALSE(BVPushNotificationManager::didTap({{"route", 42}}));
    EXPECT_FALSE(BVPushNotificationManager::didTap({{"route", "bv://unknown/page"}}));
    EXPECT_TRUE(BVPushNotificationManager::didTap({{"route", "bv://position/order/detail?a=3"}}));
    EXPECT_EQ(opened, QStringList{"bv://position/order/detail?a=3"});

    // The same known route is refused once the selection has no navigation object, even on the tab
    // shell.
    BVRouteOpener::setSelectionProvider([&] { return BVRouteOpener::Selection{true, nullptr}; });
    EXPECT_FALSE(BVPushNotificationManager::didTap({{"route", "bv://position/order/detail?a=4"}}));
    // The provider and the handler capture locals of this test by reference, so both are removed
    // before it returns.
    BVRouteOpener::setSelectionProvider({});
    appNavigator().reset();
}

TEST(TrackingPermission, AsksAfterHalfASecondAndRetriesTwiceWhileUndetermined) {
    auto scheduler = rx::TestScheduler::make();
    int prompts = 0;
    bool active = false;
    // The status stays at 0 and each prompt answers 0 at once, so the user never decides and the
    // flow uses up all its tries.
    BVTrackingPermission flow({scheduler, [&] { return active; }, [] { return 0; },
                               [&](std::function<void(int)> answer) { ++prompts, answer(0); }});
    flow.request();
    scheduler->advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(prompts, 0) << "not while the app is in the background";

    active = true;
    // The request made in the background did not use up the flow, so asking again now works.
    flow.request();
    // 499 ms brings no prompt and 1 ms more brings the first, which pins the delay at exactly 500
    // ms. The next ten seconds leave room for the two retries, giving 1 + 2 = 3.
    scheduler->advanceBy(std::chrono::milliseconds(499));
    EXPECT_EQ(prompts, 0);
    scheduler->advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(prompts, 1);
    scheduler->advanceBy(std::chrono::seconds(10));
    EXPECT_EQ(prompts, 3);
    EXPECT_TRUE(flow.hasRequested());
    // Once the tries are used up, a further request prompts no more.
    flow.request();
    scheduler->advanceBy(std::chrono::seconds(10));
    EXPECT_EQ(prompts, 3);
}

// The status is 2 from the start, so the flow finishes without a prompt and still counts as
// requested.
TEST(TrackingPermission, ADecidedUserIsNeverPrompted) {
    auto scheduler = rx::TestScheduler::make();
    int prompts = 0;
    BVTrackingPermission flow({scheduler, [] { return true; }, [] { return 2; }, [&](std::function<void(int)>) { ++prompts; }});
    flow.request();
    scheduler->advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(prompts, 0);
    EXPECT_TRUE(flow.hasRequested());
}

} // namespace
