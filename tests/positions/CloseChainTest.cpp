// The one close chain every close goes through (the list's quick close, the detail screen, the close
// sheets): one request, the reload after it, and what each fault of the request or the reload gives.
#include "PositionsFixture.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "network/BVNetworkError.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/services/BVCloseChain.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <optional>

namespace {

using bvtest::positionGroup;
using bvtest::positionOrder;

// Runs a close chain against fake requests and records what its subscriber, the progress indicator
// and the error tracker receive. run() builds the chain for order "A1" on account "1", subscribes
// and flushes, so the checks after it see the settled state. Failures and answers have to be set
// in the fakes before run(), because the close and its reload both happen inside it.
struct CloseChainTest : bvtest::PositionsFixture {
    ActivityIndicator progress;
    ErrorTracker errors;
    BVPositionsServices s;
    int values = 0;
    bool completed = false;
    QStringList errorsSeen;
    bool loading = false;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        s = services();
        progress.asObservable().subscribe([this](bool on) { loading = on; }).disposed(bag);
        errors.asObservable().subscribe([this](const rx::Error& e) { errorsSeen.append(e.message); }).disposed(bag);
    }
    // Ends the subscriptions while the members their callbacks write to through this still exist.
    void TearDown() override { bag = rx::DisposeBag(); }

    void run(bool announce = true) {
        // The chain is handed the addresses of the services, the indicator and the tracker, which
        // is why these are members of the fixture and not locals of run().
        const BVCloseChain chain{&s, &progress, &errors, QStringLiteral("1"), {QStringLiteral("A1")}, announce};
        // An error is swallowed here but still shows: a chain that failed would leave completed
        // false, which the table test checks.
        chain.run(BVEndpoint::tradeCloseOrder(QStringLiteral("11"), QStringLiteral("1")))
            .subscribe([this](const rx::Unit&) { ++values; }, [](const rx::Error&) {}, [this] { completed = true; })
            .disposed(bag);
        flush();
    }
    // Lists "A1", the order run() closes, so a reload that gives this answer says the close did
    // not happen.
    static sys::JSON stillOpen() { return sys::JSON(QJsonArray{positionGroup("1", {positionOrder("A1", "7", "1", "1", 1.1)})}); }
    // A dropped connection leaves open whether the close was carried out, unlike an answer with an
    // error code. The chain therefore has to look at the reloaded positions to decide.
    static rx::Error lost() { return BVNetworkError::transport(BVNetworkError::connectionLost, QStringLiteral("dropped")); }
};

// Each fault of the close and of the reload after it, and what the chain then tells: whether the
// close counts as done, whether "singleCloseComplete" went out, whether the positions were reloaded,
// and whether the notice of an unknown outcome was shown.
TEST_F(CloseChainTest, EachFaultOfTheCloseAndItsReloadGivesItsOutcome) {
    // An unset close or reload installs no failure and an unset reloaded installs no answer, so
    // the fake's own default applies there.
    struct Case {
        const char* name;
        std::optional<rx::Error> close;
        std::optional<rx::Error> reload;
        std::optional<sys::JSON> reloaded;
        int values;
        int completions;
        int reloads;
        bool notice;
    };
    const rx::Error refused = BVNetworkError::make(409, QStringLiteral("closed market"));
    const rx::Error busy = BVNetworkError::make(500, QStringLiteral("busy"));
    // The fourth row gives a value without a completion: "A1" is missing from the reloaded list,
    // so the close counts as done, but the user is told by the notice and no "singleCloseComplete"
    // goes out. In the last row nothing settles the question, so the close does not count as done.
    const Case cases[] = {
        {"accepted", {}, {}, sys::JSON(QJsonArray()), 1, 1, 1, false},
        {"accepted, reload fails", {}, busy, {}, 1, 1, 1, false},
        {"refused", refused, {}, {}, 0, 0, 0, false},
        {"answer lost, orders gone", lost(), {}, sys::JSON(QJsonArray()), 1, 0, 1, true},
        {"answer lost, orders still open", lost(), {}, stillOpen(), 0, 0, 1, true},
        {"answer lost, reload fails", lost(), busy, {}, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New fakes for each row keep the request counts, failures and notices of one row out of
        // the next. The services are built again after them so that the chain works with the new
        // ones.
        requests = std::make_shared<bvtest::FakeRequests>();
        toast = std::make_shared<bvtest::FakeToast>();
        s = services();
        closeCompletions = 0;
        values = 0;
        completed = false;
        if (c.close) requests->failures[BVCase::tradeCloseOrder] = *c.close;
        if (c.reload) requests->failures[BVCase::positionList] = *c.reload;
        if (c.reloaded) requests->answers[BVCase::positionList] = *c.reloaded;
        run();
        EXPECT_EQ(values, c.values);
        EXPECT_TRUE(completed) << "the chain always ends";
        EXPECT_EQ(closeCompletions, c.completions);
        EXPECT_EQ(requests->count(BVCase::tradeCloseOrder), 1) << "never sent again";
        EXPECT_EQ(requests->count(BVCase::positionList), c.reloads);
        const QString notice = sys::localized(QStringLiteral("订单结果未确认，请查看持仓"));
        EXPECT_EQ(toast->texts().contains(notice), c.notice);
        EXPECT_TRUE(toast->held.isEmpty()) << "a held notice is always settled";
        EXPECT_FALSE(loading) << "the progress ends with the chain";
    }
}

// The close was accepted, so its value still comes; the reload's failure is reported once, to the
// tracker.
TEST_F(CloseChainTest, AnUnannouncedCloseTellsNoCompletionAndAFailedReloadReachesTheErrorTracker) {
    requests->failures[BVCase::positionList] = BVNetworkError::make(500, QStringLiteral("busy"));
    run(false);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(closeCompletions, 0);
    EXPECT_EQ(errorsSeen.size(), 1);
}

// The reloaded list ends up in the shared positions store, and the request names the account the
// chain was built with.
TEST_F(CloseChainTest, TheReloadPublishesThePositionsOfTheClosingAccount) {
    requests->answers[BVCase::positionList] = stillOpen();
    run();
    ASSERT_EQ(positions.positionList().value().size(), 1);
    EXPECT_EQ(requests->lastBody(BVCase::positionList).value("moni").toString(), "1");
}

} // namespace
