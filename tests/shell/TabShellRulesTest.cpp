// Rules of the tab shell: stored defaults, tab marks, statement consent and the sign-out.
#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "shell/tabbar/BVStorageDefaults.h"
#include "shell/ui/BVTabBarMarks.h"
#include "shell/tabbar/BVTabBarViewModel.h"
#include "support/FakeRequests.h"
#include "sys/JSON.h"
#include "sys/UserDefaults.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"

#include <gtest/gtest.h>

namespace {

// The first two checks hold only while nothing in the process has registered defaults, so they
// must stay ahead of registerAll, and no test that runs earlier may call it.
TEST(StorageDefaults, KindsAreKeptAndStoredValuesWin) {
    namespace K = BVUserDefaultsKey;
    EXPECT_FALSE(BVUserDefaults::boolValue(K::followSystem)) << "nothing registered before the tab shell loads";
    EXPECT_EQ(BVUserDefaults::integer(K::kLineInterval), 0);
    BVStorageDefaults::registerAll();
    EXPECT_EQ(BVStorageDefaults::table().size(), 28u);
    EXPECT_TRUE(BVUserDefaults::boolValue(K::followSystem));
    EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), "5m");
    EXPECT_EQ(BVUserDefaults::integer(K::kLineShowIndex), 100);
    // Reads the raw object by its key string, because a typed getter could convert an integer and
    // hide that the default was not kept as a double.
    EXPECT_EQ(sys::UserDefaults::standard().object("KLineSliderHeight").typeId(), QMetaType::Double);
    EXPECT_TRUE(BVUserDefaults::array(K::searchHistory).isEmpty());

    // The default here is true, so a stored false has to be told apart from a missing value.
    BVUserDefaults::set(false, K::followSystem);
    EXPECT_FALSE(BVUserDefaults::boolValue(K::followSystem));
    // Storing false first means the true read below can only come from the registered default; an
    // invalid QVariant acts as removal.
    BVUserDefaults::set(false, K::secureModeKey);
    BVUserDefaults::set(QVariant(), K::secureModeKey);
    EXPECT_TRUE(BVUserDefaults::boolValue(K::secureModeKey)) << "removing the stored value shows the default again";
}

TEST(TabBarMarks, PositionsBadgeCountsEveryOpenPosition) {
    BVPSPositionModel three, two;
    // The items are default-constructed because only list sizes matter: 3 + 2 gives 5, whereas
    // counting models would give 2.
    three.list = QList<BVPSPositionItemModel>(3);
    two.list = QList<BVPSPositionItemModel>(2);
    EXPECT_EQ(BVTabBarMarks::positionsBadgeCount({three, two}), 5);
    EXPECT_EQ(BVTabBarMarks::positionsBadgeCount({}), 0);
    // Zero yields empty text, 99 is the last count shown exactly, and 100 is the first to be
    // capped.
    const std::pair<int, const char*> texts[] = {{0, ""}, {1, "1"}, {99, "99"}, {100, "99+"}};
    for (const auto& [count, text] : texts) EXPECT_EQ(BVTabBarMarks::badgeText(count), QString(text)) << count;
}

TEST(TabBarMarks, MeDotFollowsUnseenSettingsAndNewsForAUser) {
    BVUserModel quiet;
    // The count is a string, so "0" has to mean no messages even though it is not empty.
    quiet.msgNums = "0";
    BVUserModel unread = quiet;
    unread.msgNums = "2";
    BVUserModel news = quiet;
    news.hasLatest = "1";
    struct Case {
        bool allSeen;
        std::optional<BVUserModel> user;
        bool dot;
    };
    // Unseen settings light the dot by themselves, even without a user. Once all are seen, it
    // takes a user with unread messages or news.
    const Case cases[] = {
        {true, quiet, false}, {true, unread, true}, {true, news, true},
        {false, quiet, true}, {false, std::nullopt, true}, {true, std::nullopt, false},
    };
    for (const Case& c : cases) EXPECT_EQ(BVTabBarMarks::meTabDotVisible(c.allSeen, c.user), c.dot);
}

TEST(StatementConsent, AskedOncePerAnnouncementForASignedInUser) {
    const BVStatementModel statement(sys::JSON::parse(R"({"hasUpdate":true,"announcement":{"id":"a2","changedTypes":["RISK_STATEMENT"]},
        "statements":[{"type":"RISK_STATEMENT","name":"Risk"},{"type":"RISK_STATEMENT","name":"Second"},{"type":"privacy_policy"}]})"));
    // The last argument is compared with the announcement id "a2": an empty or different id such
    // as "a1" makes consent due, while an equal one suppresses it.
    EXPECT_TRUE(statementConsentDue(true, false, false, statement, ""));
    EXPECT_TRUE(statementConsentDue(true, false, false, statement, "a1"));
    EXPECT_FALSE(statementConsentDue(true, false, false, statement, "a2"));
    EXPECT_FALSE(statementConsentDue(false, false, false, statement, ""));
    EXPECT_FALSE(statementConsentDue(true, true, false, statement, ""));
    EXPECT_FALSE(statementConsentDue(true, false, true, statement, "")) << "not over another presented screen";
    EXPECT_FALSE(statementConsentDue(true, false, false, std::nullopt, ""));

    // Two entries share this type, and the lookup returns the earlier one in the list.
    EXPECT_EQ(statement.item(BVStatementType::riskStatement)->name, "Risk");
    EXPECT_FALSE(statement.item(BVStatementType::privacyPolicy).has_value()) << "types match case-sensitively";
    // One changed type selects both entries carrying it, so the result is 2 rather than one per
    // type.
    EXPECT_EQ(statement.changedItems().size(), 2);
    EXPECT_FALSE(BVStatementModel(sys::JSON::parse("{}")).hasUpdate);
}

TEST(TabBarViewModel, SignOutWithdrawsTheTokenFirstAndEndsEvenWhenOffline) {
    QStringList sent;
    bool offline = true;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    // The lambda captures by reference and reads offline on each request, so flipping the flag
    // later changes the replies without rebuilding the view model.
    requests->respond = [&](const BVAPI& api) {
        sent.append(api.caseName());
        return std::optional(offline ? rx::Single<sys::JSON>::error(rx::Error{"", -1009, "offline", {}})
                                     : rx::Single<sys::JSON>::just(sys::JSON()));
    };
    BVTabBarViewModel viewModel({requests});
    rx::PublishRelay<rx::Unit> trigger;
    int finished = 0;
    rx::DisposeBag bag;
    bag.insert(viewModel.transform({trigger.asObservable()}).logoutSuccess.subscribe([&](const rx::Unit&) { ++finished; }));

    trigger.accept(rx::Unit{});
    // Both requests fail in this round, yet logout still follows unBindFCM, so an error from the
    // first must not cut the sequence short. The checks run straight after accept, which relies on
    // the fake replies arriving synchronously.
    EXPECT_EQ(sent, (QStringList{"unBindFCM", "logout"}));
    EXPECT_EQ(finished, 1) << "declining always ends the local session";
    offline = false;
    // A second sign-out shows that the earlier errors were absorbed inside the chain; had one
    // reached the outer stream, the subscription would have ended and finished would stay at 1.
    trigger.accept(rx::Unit{});
    EXPECT_EQ(finished, 2);
}

} // namespace
