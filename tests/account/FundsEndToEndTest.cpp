// The funds details against the simulated broker, the demo user signed in, in a window: the funds
// changes page lists and pages on, its type filter narrows the list by taps, a failed page shows
// the failure with a retry, a tap opens a change's detail whose related record opens its route.
// Pictures go to $BV_SCREENSHOT_DIR (else the test's data folder) as funds-<name>.png.
#include "account/funds/BVFundsChangeDetailViewController.h"
#include "account/funds/BVFundsChangeRows.h"
#include "account/funds/BVFundsDetailStateFilterView.h"
#include "account/funds/BVFundsDetailViewController.h"
#include "account/funds/BVFundsScreens.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "base/BVAlertView.h"
#include "base/BVErrorView.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "foundation/BVRouteScreens.h"
#include "foundation/BVScreenName.h"
#include "foundation/BVURLNavigator.h"
#include "foundation/BVUserDefaultsKey.h"
#include "foundation/stores/BVAccountStore.h"
#include "kit/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "simulator/SimFaults.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

// The folder is looked up on each call; the name "changes-phone-dark" becomes
// funds-changes-phone-dark.png in it.
QString fundsShot(const QString& name) {
    const QString dir = qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR")
                                                                       : bvtest::dataFolder() + QStringLiteral("/shots");
    return dir + QStringLiteral("/funds-") + name + QStringLiteral(".png");
}

// Each test makes one of these as a local. The constructor points the app's shared objects at the
// simulator and the destructor puts them back, so two must not live at the same time.
struct FundsBroker {
    // Declared first and so destroyed last: the shared API manager is given this clock and must
    // let go of it before it is gone.
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    std::unique_ptr<kit::Window> window = std::make_unique<kit::Window>();
    kit::NavigationController* navigation = nullptr;
    QStringList opened;

    FundsBroker() {
        // Address, clock and token are set before any screen exists, because a screen starts
        // loading when it is shown.
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        // Signs in on the simulator's state and stores the token, so no login screen is involved.
        // A failed login stores an empty token.
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
        BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
        BVFundsScreens::registerScreens();
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // The change's id travels as the query item a. The detail is pushed onto the navigation
        // controller passed as context, without animation, so it is on top as soon as the handler
        // returns.
        BVURLNavigator::shared().handle(QStringLiteral("bv://account/funds/change/detai"), [this](const QUrl& url, const QVariantMap&, QObject* context) {
            auto* detail = new BVFundsChangeDetailViewController;
            detail->id = QUrlQuery(url).queryItemValue(QStringLiteral("a"));
            if (auto* nav = qobject_cast<kit::NavigationController*>(context)) nav->pushViewController(detail, false);
            return true;
        });
        // Routes a related record may lead to. They are only written down in opened, and true
        // marks them as handled, so no other screen needs to exist.
        for (const char* route : {"bv://position/history/detail", "bv://position/order/detail", "bv://account/deposit/record/detail",
                                  "bv://account/deposit/record/other/detail", "bv://account/withdraw/record/detail"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened << url.toString();
                return true;
            });
    }
    // The order matters. Alert and window go first, while clock, routes and server are still there
    // for them. The route handlers capture this object, so they go next, then the registered
    // screens and the shared settings.
    ~FundsBroker() {
        BVAlertView::hideAlert();
        window.reset();
        BVURLNavigator::shared().reset();
        for (QLatin1StringView name : {BVScreenName::transactionDetails, BVScreenName::fundsChangesPage, BVScreenName::fundsChangeDetail})
            BVRouteScreens::registerScreen(name, {});
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        // Carries out the pending deleteLater() calls now, before the members those objects may
        // still use are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Lays out first, so the point is the view's centre as it stands now; a null target converts
    // to the window's own coordinates.
    void tapOn(kit::View* view) {
        window->layoutIfNeeded();
        bvtest::tap(window.get(), view->convertRect(view->bounds(), nullptr).center());
    }
    // Lets the screen come to rest before drawing it at double scale. A picture that cannot be
    // saved counts as a failure.
    void picture(const QString& name) {
        time.settle(400);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), fundsShot(name)));
    }
};

} // namespace

// One run through a single page, in which the steps build on each other: the filter set by taps
// stays on for the failed reload, and the row opened at the end is a deposit because of it.
TEST(FundsEndToEnd, ListFilterPagingFailureAndDetail) {
    FundsBroker broker;
    auto* details = new BVTransactionDetailsViewController;
    broker.navigation->pushViewController(details, false);
    auto* page = qobject_cast<BVFundsDetailViewController*>(details->madePage(0));
    ASSERT_NE(page, nullptr);
    // The first page is full at 20 rows. The second is only awaited as more than 20, since its
    // length does not matter here.
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->listData().size() == 20; }));
    broker.picture(QStringLiteral("changes-phone-dark"));
    page->viewModel().refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->listData().size() > 20; }));

    // The type filter by taps: deposits only, and the button names the choice.
    BVFundsDetailStateFilterView* types = page->orderFilter();
    broker.tapOn(page->buttonView()->orderButton());
    // The panel has to be open and at rest before its options are tapped, as a tap goes to where a
    // view stands at that moment.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !types->isHidden(); }));
    broker.time.settle(400);
    broker.picture(QStringLiteral("type-panel-phone-dark"));
    broker.tapOn(types->selectView()->optionButton(0, 3));
    broker.tapOn(types->buttonView()->sureButton());
    // all_of() is true for an empty list, so without the first condition the wait could end while
    // the list is being replaced.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return !page->listData().isEmpty() && std::all_of(page->listData().cbegin(), page->listData().cend(), [](const BVFundsDetailModel& m) {
            return m.markType == QLatin1String("4");
        });
    }));
    EXPECT_EQ(page->buttonView()->orderButton()->title(), sys::localized("已筛选"));
    EXPECT_TRUE(bvtest::waitUntil([&] { return types->isHidden(); }));

    // A failed retry keeps the list; the failure says so.
    broker.server->faults().add(QStringLiteral("app.user/amount_log2"), SimFault{1, 500});
    // Taken before the reload. An equal count afterwards means the failure neither emptied the
    // list nor added rows to it.
    const qsizetype shown = page->listData().size();
    page->reloadTrigger.onNext(rx::Unit());
    broker.time.settle(400);
    EXPECT_EQ(page->listData().size(), shown);

    // A tap on the first deposit opens its detail; the related record opens the deposit record.
    page->selectRow(0);
    // The cast gives null if the top screen is still the list, so this also checks that choosing
    // the row went through the route to the detail.
    auto* detail = qobject_cast<BVFundsChangeDetailViewController*>(broker.navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    // The detail is pushed empty and filled when its answer comes, so the order ID having a text
    // is the sign that the other rows can be read.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->orderIdView()->valueLabel()->text().isEmpty(); }));
    EXPECT_TRUE(detail->orderIdView()->valueLabel()->text().startsWith("DP"));
    EXPECT_FALSE(detail->typeView()->valueLabel()->text().isEmpty());
    broker.picture(QStringLiteral("change-detail-phone-dark"));
    broker.tapOn(detail->relevanceView());
    // Fatal, as first() below needs an entry; exactly one also means that a single tap opens the
    // record once.
    ASSERT_EQ(broker.opened.size(), 1);
    EXPECT_TRUE(broker.opened.first().startsWith("bv://account/deposit/record/detail?a=77")) << broker.opened.first().toStdString();
}

// An id the simulator does not know stands for a detail that cannot be loaded.
TEST(FundsEndToEnd, AnUnknownChangeShowsTheErrorViewAndItsRetryLoadsAgain) {
    FundsBroker broker;
    auto* detail = new BVFundsChangeDetailViewController;
    detail->id = QStringLiteral("no-such-id");
    broker.navigation->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->errorView()->isHidden(); }));
    // The first load has already been counted, so the retry is proven by the count going above
    // this and not by the count alone.
    const int before = broker.server->requestCount(QStringLiteral("app.user/amount_log2_detail"));
    // Sets off the reload through the view model's trigger, not through a tap on the error view.
    detail->viewModel().reloadTrigger.onNext(rx::Unit());
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(QStringLiteral("app.user/amount_log2_detail")) > before; }));
}
