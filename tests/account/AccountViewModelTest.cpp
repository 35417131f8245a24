// The me page's view model: the header for each account and user, the menu, the voucher badge,
// cancelling a request to close the account and the switch between the accounts.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/me/BVAccountViewModel.h"
#include "account/panels/BVAccountInfoViewModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/TestStores.h"
#include "support/VirtualTime.h"
#include "sys/Localization.h"

#include <QJsonArray>
#include <QJsonObject>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// By default both an email and a mobile number are present, so a test about a missing address has
// to pass an empty one explicitly.
BVUserModel userWith(const QString& isRealName, const QString& status, const QString& email = QStringLiteral("a@b.example"),
                     const QString& mobile = QStringLiteral("44-7700900101")) {
    BVUserModel user;
    user.userId = QStringLiteral("10101");
    user.isRealName = isRealName;
    user.status = status;
    user.email = email;
    user.mobile = mobile;
    return user;
}

// Runs the view model against fakes that share one virtual clock. Tests push events through the
// subjects, then read the recorded outputs, the stores and the requests sent.
struct AccountViewModelTest : testing::Test {
    // Declared before the stores, which take its scheduler while the members are initialised in
    // declaration order.
    bvtest::VirtualTime time;
    bvtest::TestStores stores{time.scheduler};
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    // Publish subjects do not replay, so an event sent before something subscribes to it is lost.
    rx::PublishSubject<rx::Unit> getData, toReal, toDemo, cancel, badge, refresh, logins;
    int switchCompletions = 0;
    std::unique_ptr<BVAccountViewModel> viewModel;
    BVAccountViewModel::Output output;
    rx::DisposeBag bag;

    void SetUp() override {
        BVAccountServices services;
        services.requests = requests;
        services.session = &stores.session;
        services.account = &stores.account;
        services.positions = &stores.positions;
        services.funds = &stores.funds;
        services.toast = toast;
        services.mainScheduler = time.scheduler;
        services.loginSuccess = logins.asObservable();
        services.switchCompleted = [this] { ++switchCompletions; };
        viewModel = std::make_unique<BVAccountViewModel>(services);
        // The inputs are matched by position and all have the same type, so a swapped pair would
        // still compile and would drive the wrong action.
        output = viewModel->transform({getData.asObservable(), toReal.asObservable(), toDemo.asObservable(), cancel.asObservable(),
                                       badge.asObservable(), refresh.asObservable()});
    }
    // Ends the recorders' subscriptions while the view model and the stores still exist.
    void TearDown() override { bag = rx::DisposeBag(); }
    // The list is shared between the test and the subscription. Values delivered on subscribing
    // are recorded too, which is why some tests expect one entry before doing anything.
    template <class T> std::shared_ptr<QList<T>> record(const rx::Observable<T>& stream) {
        auto values = std::make_shared<QList<T>>();
        stream.subscribe([values](const T& value) { values->append(value); }).disposed(bag);
        return values;
    }
    void advance(int ms) { time.scheduler->advanceBy(std::chrono::milliseconds(ms)); }
};

TEST_F(AccountViewModelTest, HeaderKindFollowsAccountClosingAndVerification) {
    struct Case { const char* demoMode; const char* status; const char* isRealName; int kind; };
    // Account "0" gives kinds 1 to 4, and "1" or an empty text gives 5 to 8. Within each four, the
    // exact status "shutdown" moves to the second pair, which "shutdowning" does not, and any
    // isRealName other than "1" adds one. An empty account with "shutdown" and "0" is therefore 5
    // + 2 + 1 = 8.
    const Case cases[] = {
        {"0", "1", "1", 1},        {"0", "1", "0", 2},        {"0", "shutdown", "1", 3}, {"0", "shutdown", "3", 4},
        {"1", "normal", "1", 5},   {"1", "1", "2", 6},        {"1", "shutdown", "1", 7}, {"1", "shutdown", "", 8},
        {"", "1", "1", 5},         {"", "shutdown", "0", 8},  {"0", "shutdowning", "1", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accountHeaderKind(QString::fromLatin1(c.demoMode), userWith(QString::fromLatin1(c.isRealName), QString::fromLatin1(c.status))), c.kind)
            << c.demoMode << "/" << c.status << "/" << c.isRealName;

    // The stream starts with 1 and follows the store.
    const auto kinds = record(output.headerType);
    // No user is present yet, and this change adds no value to the recording; the 8 comes with the
    // user on the next line.
    stores.account.demoAccount().accept(QStringLiteral("1"));
    stores.session.userModel().accept(userWith("0", "shutdown"));
    EXPECT_EQ(*kinds, (QList<int>{1, 8}));
}

TEST_F(AccountViewModelTest, MenuShowsTheSecurityRowWhileAnAddressIsMissing) {
    const auto menus = record(output.list);
    ASSERT_EQ(menus->size(), 1);
    EXPECT_EQ(menus->last().size(), 4) << "logged out: the four fixed sections";
    // The empty email is what brings in the fifth section; the mobile number keeps its default.
    stores.session.userModel().accept(userWith("1", "1", QString()));
    ASSERT_EQ(menus->size(), 2);
    EXPECT_EQ(menus->last().size(), 5);
    EXPECT_EQ(menus->last().first().first().type, BVAccountItemType::security);
    // The user changes from verified to unverified but the email is still empty, so whether the
    // security row is shown stays the same.
    stores.session.userModel().accept(userWith("0", "1", QString()));
    EXPECT_EQ(menus->size(), 2) << "an unchanged flag does not rebuild the menu";
    stores.session.userModel().accept(std::nullopt);
    EXPECT_EQ(menus->last().size(), 4);
    EXPECT_EQ(accountRouteFor(BVAccountItemType::coupon), "bv://account/gift/coupons");
    EXPECT_EQ(accountRouteFor(BVAccountItemType::none), "");
}

TEST_F(AccountViewModelTest, FreshUserCarriesTheVoucherNoticeAndABadgeTapClearsIt) {
    const auto notices = record(output.couponInfo);
    // A refresh asks for both the user and the latest coupons. Both answers are prepared
    // beforehand, as the checks follow without moving the clock.
    requests->answers[BVCase::userInfo] = QJsonObject{{"user_id", "10101"}, {"isrealname", "1"}, {"msg_nums", "128"}};
    requests->answers[BVCase::latestCoupons] = QJsonObject{{"nums", "0"}, {"has_latest", "1"}};
    refresh.onNext({});
    ASSERT_TRUE(stores.session.userModel().value());
    EXPECT_EQ(stores.session.userModel().value()->msgNums, "128");
    ASSERT_EQ(notices->size(), 1);
    EXPECT_EQ(notices->last(), std::pair(QStringLiteral("0"), true)) << "the count text as sent";
    // Only the flag turns false; the count text "0" is kept from the earlier notice.
    badge.onNext({});
    EXPECT_EQ(notices->last(), std::pair(QStringLiteral("0"), false));
    // Both requests belong to the refresh above.
    EXPECT_EQ(requests->sent.size(), 2) << "hiding the badge sends nothing";

    // A failed half leaves the store as it was.
    requests->fail(BVCase::latestCoupons);
    refresh.onNext({});
    // The two entries are the notice and its cleared form. The user request still has its answer,
    // yet the failing coupon request keeps a third notice from being published.
    EXPECT_EQ(notices->size(), 2);
}

TEST_F(AccountViewModelTest, CancellingClosingSendsOnePerTapAndTurnsTheHeaderBack) {
    stores.account.demoAccount().accept(QStringLiteral("1"));
    stores.session.userModel().accept(userWith("0", "shutdown"));
    const auto kinds = record(output.headerType);
    // Demo account, "shutdown" and unverified give kind 8, the starting point for the change to 6
    // below.
    EXPECT_EQ(kinds->last(), 8);

    requests->fail(BVCase::cancelCloseAccount);
    cancel.onNext({});
    // Well past the 100 ms after which a successful cancel shows its toast, so an empty list means
    // that none was waiting.
    advance(200);
    EXPECT_EQ(kinds->last(), 8) << "a failed cancel leaves the banner";
    EXPECT_TRUE(toast->shown.isEmpty());

    requests->failures.clear();
    // Holding the answer keeps both taps in flight together, which would reveal a second tap
    // replacing the first.
    requests->hold(BVCase::cancelCloseAccount);
    cancel.onNext({});
    cancel.onNext({});
    requests->release(BVCase::cancelCloseAccount, QJsonValue());
    // One failed request from the first part plus the two held ones.
    EXPECT_EQ(requests->count(BVCase::cancelCloseAccount), 3) << "one request per tap, none abandoned";
    // The user no longer counts as closing, so the kind drops from 8 to 6, still demo and
    // unverified.
    EXPECT_EQ(kinds->last(), 6);
    EXPECT_TRUE(toast->shown.isEmpty()) << "the toast comes a moment later";
    advance(100);
    EXPECT_EQ(toast->shown.first(), std::pair(3u, sys::localized(QStringLiteral("取消成功"))));
}

TEST_F(AccountViewModelTest, SwitchingFollowsTheServerThenToastsAfterTheLoads) {
    // Starts on the real account so that the tap on the demo switch is a real change.
    stores.account.demoAccount().accept(QStringLiteral("0"));
    stores.session.userModel().accept(userWith("1", "1"));
    const auto footers = record(output.footerType);
    const auto done = record(output.switchDone);
    requests->answers[BVCase::userBill] = QJsonObject{{"mamount", "75000.00"}};

    toDemo.onNext({});
    time.flush();
    EXPECT_EQ(footers->last(), "1");
    EXPECT_EQ(requests->lastBody(BVCase::updateDemoStatus).value("moni").toString(), "1");
    // The order list is requested for the new account, so this load must be sent after the switch
    // has taken effect and not with the old value.
    EXPECT_EQ(requests->lastBody(BVCase::entrustOrderList).value("moni").toString(), "1");
    EXPECT_EQ(done->size(), 1);
    // The completion callback runs once, alongside the single switchDone event.
    EXPECT_EQ(switchCompletions, 1);
    advance(100);
    EXPECT_EQ(toast->texts(), QStringList{sys::localized(QStringLiteral("已切换到模拟账户"))});

    // Switching to the account in use does nothing; a refused switch keeps the account.
    toDemo.onNext({});
    requests->fail(BVCase::updateDemoStatus);
    toReal.onNext({});
    advance(200);
    // The refused request must leave the stored account at "1", as it was before the tap.
    EXPECT_EQ(stores.account.demoAccount().value(), "1");
    EXPECT_EQ(done->size(), 1);
    // The first switch and the refused one. The repeated tap for the account already in use sent
    // no request.
    EXPECT_EQ(requests->count(BVCase::updateDemoStatus), 2);
}

TEST_F(AccountViewModelTest, AdvertsComeOnAskAndOnLoginAndEmptyListsAreKeptBack) {
    const auto adverts = record(output.adverts);
    requests->answers[BVCase::userActiveBanner] = QJsonArray{QJsonObject{{"id", "my-advert-1"}, {"show_nums", "2"}}};
    getData.onNext({});
    ASSERT_EQ(adverts->size(), 1);
    EXPECT_EQ(requests->lastBody(BVCase::userActiveBanner).value("pageid").toString(), "my");
    requests->answers[BVCase::userActiveBanner] = QJsonArray{};
    // A login fetches the adverts again without getData; the answer is now an empty array.
    logins.onNext({});
    EXPECT_EQ(requests->count(BVCase::userActiveBanner), 2);
    // The second request was sent, but its empty answer is not published, so the earlier adverts
    // stay the last value.
    EXPECT_EQ(adverts->size(), 1);
}

TEST_F(AccountViewModelTest, AccountInformationRoutesRowsAndSignsOutEvenWhenTheServerFails) {
    struct Case { int index; const char* isRealName; const char* route; };
    // Row 0 leads nowhere and row 2 always goes to the security settings in these cases. Row 1
    // depends on isRealName: "3" opens the name verification, while "0" and an empty text open the
    // status page.
    const Case cases[] = {{0, "1", ""}, {1, "3", "bv://account/user/real/name/verifi"}, {1, "0", "bv://account/verification/status"},
                          {1, "", "bv://account/verification/status"}, {2, "1", "bv://account/security/settings"}};
    for (const Case& c : cases) EXPECT_EQ(accountInfoRouteFor(c.index, QString::fromLatin1(c.isRealName)), QString::fromLatin1(c.route)) << c.index;

    // Captured by reference in the sign-out callback, so it is declared before the view model that
    // keeps the callback.
    int localSignOuts = 0;
    BVAccountInfoViewModel info(requests, stores.session.userModel(), [&localSignOuts] { ++localSignOuts; });
    rx::PublishSubject<rx::Unit> logout;
    rx::PublishSubject<int> rows;
    const auto out = info.transform({logout.asObservable(), rows.asObservable()});
    const auto pairs = record(out.userInfo);
    const auto routes = record(out.openNavigator);
    const auto done = record(out.logoutSuccess);
    EXPECT_EQ(pairs->last(), std::pair(QString(), QString())) << "an empty pair before any user";
    BVUserModel user = userWith("3", "1");
    user.groupName = QStringLiteral("Standard");
    stores.session.userModel().accept(user);
    EXPECT_EQ(pairs->last(), std::pair(QStringLiteral("Standard"), QStringLiteral("3")));
    // This row's route is empty and must not be emitted, which leaves row 1's route as the only
    // entry below.
    rows.onNext(0);
    rows.onNext(1);
    EXPECT_EQ(*routes, QList<QString>{"bv://account/user/real/name/verifi"});

    // Both server calls fail, to show that neither failure stops the sequence: logout is still
    // requested, the local sign-out runs once and success is reported.
    requests->fail(BVCase::unBindFCM);
    requests->fail(BVCase::logout);
    logout.onNext({});
    EXPECT_EQ(requests->count(BVCase::logout), 1) << "the session is withdrawn even without the push token";
    EXPECT_EQ(localSignOuts, 1);
    EXPECT_EQ(done->size(), 1);
}

} // namespace
