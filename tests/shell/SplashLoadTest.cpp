// The start-up load against the simulator: which requests go out for each session state, what
// ends up in the store, and what a failed request leaves behind.
#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "foundation/stores/BVCountryStore.h"
#include "network/ApiTestFixture.h"
#include "network/BVRequestService.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shell/endpoints/BVShellEndpoints.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/startup/BVStartupResults.h"
#include "shell/ui/BVSplashView.h"
#include "socket/BVSocketAddress.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeRequests.h"
#include "sys/JSON.h"
#include "sys/Reachability.h"

namespace {

// The tests count these by path, so the arguments serve only to build a valid endpoint.
const QList<BVAPI> kLoggedOutRequests = {
    BVEndpoint::socketConfig(), BVEndpoint::productCategory(), BVEndpoint::homeAffiche(), BVEndpoint::homeActiveAlert(),
    BVEndpoint::protocolList("1", "", "", "", "", "", 1, 20), BVEndpoint::countrys(), BVEndpoint::iPInfo(), BVEndpoint::versionInfo(),
    BVEndpoint::openScreenAds(), BVEndpoint::withdrawConfig(), BVEndpoint::statement(), BVEndpoint::webviewUrl(),
};

const QList<BVAPI> kLoggedInOnly = {BVEndpoint::tokenCheck(), BVEndpoint::homeCouponAlert(), BVEndpoint::userInfo(),
                                    BVEndpoint::positionList("", ""), BVEndpoint::entrustOrderList("", ""), BVEndpoint::userProduct("")};

class SplashLoadTest : public ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        BVSessionStore& session = BVSessionStore::shared();
        BVPositionsStore& positions = BVPositionsStore::shared();
        // The stores are shared by all tests. Values left from an earlier one would make the
        // checks on what was stored, or not stored, meaningless.
        BVAppInfoStore::shared().statement().accept(std::nullopt);
        session.userModel().accept(std::nullopt);
        positions.positionList().accept({});
        setSocketAddress(std::nullopt);
        // Results go to the live stores, while the two socket streams are replaced by counters, so
        // a test sees how often a connect was asked for.
        results = std::make_unique<BVStartupResults>(
            BVStartupResults::Stores::live(), BVStartupResults::Streams{[this] { ++marketConnects; }, [this] { ++userConnects; }});
        // The session state is passed as a function, because the tests sign in after SetUp has
        // built the view model; a value taken here would be out of date.
        viewModel = std::make_unique<BVSplashViewModel>(BVRequestService::app(), *results,
                                                        [] { return !BVUserDefaults::sessionToken().isEmpty(); });
        // Failures arrive on this stream and successes on isReady. Both subscriptions are made
        // before any trigger, since a publish relay does not replay what was sent earlier.
        bag.insert(viewModel->error().subscribe([this](const rx::Error&) { ++errors; }));
        const auto output = viewModel->transform({trigger.asObservable()});
        bag.insert(output.isReady.subscribe([this](bool ready) { readies.append(ready); }));
    }

    // Fires one trigger and waits until the load is ready or has failed.
    void runLoad() {
        // Either outcome ends the wait, and earlier ones are counted first so the method can be
        // called again. After one failed load before is 1, and the retry waits for the sum to
        // reach 2.
        const int before = readies.size() + errors;
        trigger.accept(rx::Unit{});
        ASSERT_TRUE(bvtest::waitUntil([&] { return readies.size() + errors > before; })) << "the load became ready or failed";
    }

    // Counts by path alone, so requests to the same path with different arguments are added
    // together.
    int count(const BVAPI& api) const { return primary->requestCount(api.path()); }

    rx::PublishRelay<rx::Unit> trigger;
    // Declared before viewModel, which was built with it, so it is destroyed after it.
    std::unique_ptr<BVStartupResults> results;
    std::unique_ptr<BVSplashViewModel> viewModel;
    QList<bool> readies;
    int errors = 0, marketConnects = 0, userConnects = 0;
};

TEST_F(SplashLoadTest, SignedOutSendsTheTwelveRequestsOnceAndStoresThem) {
    runLoad();
    ASSERT_EQ(readies, QList<bool>{true});
    for (const BVAPI& api : kLoggedOutRequests) EXPECT_EQ(count(api), 1) << api.path().toStdString();
    for (const BVAPI& api : kLoggedInOnly) EXPECT_EQ(count(api), 0) << api.path().toStdString();

    const BVSessionStore& session = BVSessionStore::shared();
    const BVInstrumentStore& instruments = BVInstrumentStore::shared();
    // The assert is fatal because the next lines dereference the optional.
    ASSERT_TRUE(instruments.productCategories().has_value());
    EXPECT_TRUE(instruments.productCategories()->first().id.isEmpty()) << "the hot-list placeholder leads";
    // The placeholder alone would make the size 1, so a larger list shows that the server's
    // categories were stored as well.
    EXPECT_GT(instruments.productCategories()->size(), 1);
    EXPECT_FALSE(BVCountryStore::shared().countryList().value().isEmpty());
    EXPECT_TRUE(BVAppInfoStore::shared().statement().value().has_value());
    EXPECT_FALSE(session.userModel().value().has_value());
    EXPECT_TRUE(socketAddress().has_value());
    // Without a session only the market stream is asked to connect; the user stream needs a
    // signed-in user.
    EXPECT_EQ(marketConnects, 1);
    EXPECT_EQ(userConnects, 0);
}

// The session check is 1 request. The twelve signed-out ones without the hot list are 11, and the
// coupon alert and user info make 13. The hot list, positions, entrust orders and user products
// are the last 4, so 18 go out in all.
TEST_F(SplashLoadTest, SignedInChecksTheSessionThenThirteenThenTheFourTradeLists) {
    signIn(demoToken());
    runLoad();
    ASSERT_EQ(readies, QList<bool>{true});
    EXPECT_EQ(count(BVEndpoint::tokenCheck()), 1);
    for (const BVAPI& api : kLoggedOutRequests) {
        // The hot list goes out once, in the trade-list stage, with the user's account flag.
        if (api.path() == BVEndpoint::protocolList("1", "", "", "", "", "", 1, 20).path()) continue;
        EXPECT_EQ(count(api), 1) << api.path().toStdString();
    }
    EXPECT_EQ(count(BVEndpoint::protocolList("1", "", "", "", "", "", 1, 20)), 1);
    for (const BVAPI& api : kLoggedInOnly) EXPECT_EQ(count(api), 1) << api.path().toStdString();

    const BVSessionStore& session = BVSessionStore::shared();
    const BVAccountStore& account = BVAccountStore::shared();
    ASSERT_TRUE(session.userModel().value().has_value());
    // The account store's demo flag must follow the user that was just loaded.
    EXPECT_EQ(account.demoAccount().value(), session.userModel().value()->demoMode);
    EXPECT_EQ(marketConnects, 1);
    EXPECT_EQ(userConnects, 1);
}

// The simulator does not know this token, so the session check rejects it. The rejection counts as
// an answer and not as a failed load: the token is cleared, the requests for a signed-in user are
// left out, and one ready is reported.
TEST_F(SplashLoadTest, AnExpiredSessionIsClearedAndTheSignedOutLoadFollows) {
    signIn(QStringLiteral("a-token-the-server-never-issued"));
    runLoad();
    ASSERT_EQ(readies, QList<bool>{true});
    EXPECT_TRUE(BVUserDefaults::sessionToken().isEmpty());
    EXPECT_EQ(count(BVEndpoint::tokenCheck()), 1);
    EXPECT_EQ(count(BVEndpoint::userInfo()), 0);
    EXPECT_EQ(count(BVEndpoint::homeCouponAlert()), 0);
    EXPECT_EQ(count(BVEndpoint::statement()), 1);
    EXPECT_EQ(userConnects, 0);
}

// One failed request: the trigger never reports ready, the error tracker reports once, and the
// stage it belongs to stores nothing.
struct FailureCase {
    const char* name;
    bool signedIn;
    BVAPI failing;
    bool firstStagesStored;  // a failure in the trade-list stage comes after stages 1 and 2 were stored
};

// Adds a parameter to the same fixture, so TEST_P runs with the stores, counters and view model
// set up above.
class SplashLoadFailureTest : public SplashLoadTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(SplashLoadFailureTest, StopsTheLoadAndStoresNothingOfTheFailedStage) {
    const FailureCase& c = GetParam();
    if (c.signedIn) signIn(demoToken());
    // The rerun below becomes ready although the fault is never lifted here, so the test relies on
    // it hitting only the first request to this path.
    fault(*primary, c.failing.path(), 500);
    runLoad();
    EXPECT_TRUE(readies.isEmpty());
    EXPECT_EQ(errors, 1);
    // The statement and the market connect stand for the early stages. With failing positions both
    // are there, the value set and the count 1; in the other cases the value is missing and the
    // count is 0.
    EXPECT_EQ(BVAppInfoStore::shared().statement().value().has_value(), c.firstStagesStored);
    EXPECT_EQ(marketConnects, c.firstStagesStored ? 1 : 0);
    // Empty in every case, also when the positions request itself fails, because that stage then
    // stores nothing.
    EXPECT_TRUE(BVPositionsStore::shared().positionList().value().isEmpty());

    // The retry button reruns the whole load, session check included.
    runLoad();
    // The list covers both runs, so a single true shows that the failed run never reported.
    EXPECT_EQ(readies, QList<bool>{true});
    if (c.signedIn) {
        // One check for each run, including the case where the first check was the request that
        // failed.
        EXPECT_EQ(count(BVEndpoint::tokenCheck()), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SplashLoadFailureTest,
    testing::Values(FailureCase{"signedOutStatement", false, BVEndpoint::statement(), false},
                    FailureCase{"signedOutSocketConfig", false, BVEndpoint::socketConfig(), false},
                    FailureCase{"signedInTokenCheck", true, BVEndpoint::tokenCheck(), false},
                    FailureCase{"signedInUserInfo", true, BVEndpoint::userInfo(), false},
                    FailureCase{"signedInPositions", true, BVEndpoint::positionList("", ""), true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(SplashLoadTest, ANewTriggerCancelsTheLoadInFlight) {
    // The delay keeps the first load unfinished while the second trigger arrives.
    fault(*primary, BVEndpoint::statement().path(), 0, 1, 300);  // the first statement answer is slow
    trigger.accept(rx::Unit{});
    // Waits until the server has counted the first load's request. A second trigger sent earlier
    // could cancel the load before anything went out, and the count of 2 below would not be
    // certain.
    ASSERT_TRUE(bvtest::waitUntil([&] { return count(BVEndpoint::statement()) == 1; })) << "the first load asked for the statement";
    runLoad();
    EXPECT_EQ(readies, QList<bool>{true}) << "only the second load reports";
    EXPECT_EQ(count(BVEndpoint::statement()), 2);
}

// The splash screen starts the load when the device's network monitor reports a connection, and
// starts it again at every further report of one, a change of its kind included; a report with the
// kind unchanged is no report.
TEST(SplashView, EveryReportOfAConnectionStartsTheLoad) {
    using Connection = sys::Reachability::Connection;
    sys::Reachability& network = sys::Reachability::shared();
    // The monitor is shared and may hold any kind from before. Starting it offline makes the first
    // Cellular report a change.
    network.setConnection(Connection::Unavailable);
    auto requests = std::make_shared<bvtest::FakeRequests>();
    // The answers never come, so no load can finish and every further report meets one still in
    // flight. The session function returns false, so the socket config request goes out without a
    // session check before it.
    requests->respond = [](const BVAPI&) { return std::optional(rx::never<sys::JSON>().asSingle()); };
    BVStartupResults results(BVStartupResults::Stores::live(), BVStartupResults::Streams{[] {}, [] {}});
    BVSplashView splash(std::make_shared<BVSplashViewModel>(requests, results, [] { return false; }));
    splash.start();
    EXPECT_TRUE(requests->sent.isEmpty()) << "offline: nothing goes out";
    // The loads add up over the steps: Cellular starts the first, WiFi the second, WiFi again
    // leaves the count at 2, and going back to Cellular starts the third.
    const struct {
        Connection report;
        int loads;
    } steps[] = {{Connection::Cellular, 1}, {Connection::WiFi, 2}, {Connection::WiFi, 2}, {Connection::Cellular, 3}};
    for (const auto& step : steps) {
        network.setConnection(step.report);
        // A load asks for the socket config once, so the number of these requests is the number of
        // loads started.
        EXPECT_EQ(requests->count(BVCase::socketConfig), step.loads) << int(step.report);
    }
}

} // namespace
