// The transaction records page against the simulated broker when a load fails or finds nothing:
// a failed first load shows the failure with its retry, a tap on it loads the records; a failed
// filter load keeps the list (a refusal, which is not tried again); an account without trades shows "没有交易记录".
#include "account/funds/BVFundsScreens.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "account/transactions/BVTransactionRecordViewController.h"
#include "account/transactions/BVTransactionScreens.h"
#include "base/recordfilter/BVDetailOrderFilterView.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "base/recordfilter/BVRecordTimeOrderBar.h"
#include "base/screen/BVListState.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/empty/EmptyState.h"
#include "kit/controller/Window.h"
#include "simulator/SimFaults.h"
#include "support/Hud.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"

namespace {

// The records page of the details screen, pushed in the window of `sim`.
BVTransactionRecordViewController* openTransactionRecords(bvtest::SimulatorWindow& sim, kit::NavigationController* navigation) {
    // The page index is set before the push and the page is asked for only after a layout pass, so
    // callers get the page this screen shows. Anything other than a records page comes out of the
    // cast as null, which is why both tests assert on the result before using it.
    auto* details = new BVTransactionDetailsViewController;
    details->selectIndex = 1;
    navigation->pushViewController(details, false);
    sim.window->layoutIfNeeded();
    return qobject_cast<BVTransactionRecordViewController*>(details->madePage(1));
}

// The screen registry is reached through static calls and so outlives a test; giving the four
// names an empty entry keeps one test's screens from serving the next.
void forgetTransactionScreens() {
    for (QLatin1StringView name : {BVScreenName::transactionDetails, BVScreenName::fundsChangesPage, BVScreenName::fundsChangeDetail,
                                   BVScreenName::transactionRecordsPage})
        BVRouteScreens::add(name, {});
}

} // namespace

TEST(TransactionFailureEndToEnd, AFailedLoadOffersARetryAndAFailedFilterKeepsTheList) {
    bvtest::SimulatorWindow sim;
    sim.signIn();
    BVFundsScreens::registerScreens();
    BVTransactionScreens::registerScreens();
    auto* navigation = sim.show();
    // The fault has to be in place before the page opens, because opening starts the first load.
    // It is spent by that load: the retry below succeeds without anything being removed.
    sim.server->faults().add(QStringLiteral("app.user/amount_log"), SimFault{1, 400});
    BVTransactionRecordViewController* page = openTransactionRecords(sim, navigation);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] {
        sim.window->layoutIfNeeded();
        return page->listState() == BVListState::Failed && page->emptyState()->isShown();
    }));
    // Failure and emptiness share one view, so being shown proves little; the title must differ
    // from the one for an account without trades.
    EXPECT_NE(page->emptyState()->titleLabel()->text(), sys::localized(QStringLiteral("没有交易记录")));

    // A tap on the failure loads again, with the query in force.
    sim.tapOn(page->emptyState()->view());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->dataList().size() == 20; }));
    sim.window->layoutIfNeeded();
    EXPECT_FALSE(page->emptyState()->isShown());

    // A filter whose load fails leaves the list and shows no failure.
    const QString first = page->dataList().first().ordersn;
    // Added only now, after the retry has filled the list, so that the filter's load is the one
    // that meets it.
    sim.server->faults().add(QStringLiteral("app.user/amount_log"), SimFault{1, 400});
    sim.tapOn(page->buttonView()->orderButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->orderFilter()->isHidden(); }));
    // The panel is no longer hidden, but it gets time to come to rest before an option in it is
    // tapped.
    sim.time.settle(400);
    sim.tapOn(page->orderFilter()->selectView()->optionButton(0, 2));
    // Must come before the confirming tap, or the message of the load that tap starts could be
    // missed.
    bvtest::showRequestToasts();
    sim.tapOn(page->orderFilter()->buttonView()->sureButton());
    // Three loads by now: the failed first one, the retry and the filter's.
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount(QStringLiteral("app.user/amount_log")) >= 3; }));
    ASSERT_TRUE(bvtest::waitUntil([] { return bvtest::hudShows(QStringLiteral("Simulated failure")); })) << "the refusal came back";
    // The checks below claim that nothing changed, so a late change gets time to show before they
    // run.
    sim.time.settle(400);
    sim.window->layoutIfNeeded();
    EXPECT_EQ(page->dataList().size(), 20);
    EXPECT_EQ(page->dataList().first().ordersn, first);
    EXPECT_EQ(page->listState(), BVListState::Content);
    // The filter stays marked as chosen although the rows still come from the load before it.
    EXPECT_EQ(page->buttonView()->orderButton()->title(), sys::localized(QStringLiteral("已筛选")));
    forgetTransactionScreens();
}

TEST(TransactionFailureEndToEnd, AnAccountWithoutTradesShowsNoTransactionRecords) {
    bvtest::SimulatorWindow sim;
    // Logs in on the simulator's own state and stores the token before the window is shown, in
    // place of signIn(), so that the page loads for this account. A refused login would store an
    // empty token.
    const auto token = sim.server->state().login(QStringLiteral("verified@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
    BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
    BVFundsScreens::registerScreens();
    BVTransactionScreens::registerScreens();
    auto* navigation = sim.show();
    BVTransactionRecordViewController* page = openTransactionRecords(sim, navigation);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] {
        sim.window->layoutIfNeeded();
        return page->emptyState()->isShown();
    }));
    // The same view also serves a failure, so both the state and the title are checked to tell a
    // successful load of nothing from a failed one.
    EXPECT_EQ(page->listState(), BVListState::Empty);
    EXPECT_EQ(page->emptyState()->titleLabel()->text(), sys::localized(QStringLiteral("没有交易记录")));
    forgetTransactionScreens();
}
