// The funds details against the simulated broker, the demo user signed in, in a window: the funds
// changes page lists and pages on, its type filter narrows the list by taps, a failed page shows
// the failure with a retry, a tap opens a change's detail whose related record opens its route.
// Pictures go to $BV_SCREENSHOT_DIR (else the test's data folder) as funds-<name>.png.
#include "account/funds/BVFundsChangeDetailViewController.h"
#include "account/funds/BVFundsChangeAmountView.h"
#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeDetailViewModel.h"
#include "account/funds/BVFundsChangeOrderIdView.h"
#include "account/funds/BVFundsChangeRelevanceView.h"
#include "account/funds/BVFundsChangeTopView.h"
#include "account/funds/BVFundsChangeTypeView.h"
#include "account/funds/BVFundsDetailStateFilterView.h"
#include "account/funds/BVFundsDetailViewController.h"
#include "account/funds/BVFundsDetailViewModel.h"
#include "account/funds/BVFundsScreens.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "account/transactions/BVTransactionRecordViewModel.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "account/funds/BVFundsDetailRecordFilterButtonView.h"
#include "account/panels/BVAccountBalanceLeftView.h"
#include "account/panels/BVAccountBalanceRightView.h"
#include "account/transactions/BVTransactionRecordViewController.h"
#include "account/transactions/BVTransactionScreens.h"
#include "base/model/BVListRefresh.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/theme/Theme.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVAccountStore.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/list/ContextMenu.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "kit/refresh/RefreshHeader.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "simulator/SimFaults.h"
#include "support/Looks.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

// Builds the path of a picture: "changes-phone-dark" becomes funds-changes-phone-dark.png in the
// pictures folder.
QString fundsShot(const QString& name) {
    const QString dir = bvtest::shotsFolder();
    return dir + QStringLiteral("/funds-") + name + QStringLiteral(".png");
}

// The setting for each test here: a simulated broker with its window, the user signed in, the
// funds and transaction screens registered and the routes the pages lead to handled. The change
// detail's route opens the real screen; the record routes only note their URL.
struct FundsBroker : bvtest::SimulatorWindow {
    // The URLs of the record routes opened so far, in order. A test reads them in place of looking
    // for a screen.
    QStringList opened;

    explicit FundsBroker(const kit::DeviceProfile& profile = kit::DeviceProfile::phone(), const QString& language = QStringLiteral("en"))
        : SimulatorWindow(profile, language) {
        // Signing in and registering the screens come before show, so the window comes up with
        // both in place.
        signIn();
        BVFundsScreens::registerScreens();
        BVTransactionScreens::registerScreens();
        show();
        BVURLNavigator::shared().handle(QStringLiteral("bv://account/funds/change/detai"), [this](const QUrl& url, const QVariantMap&, QObject* context) {
            auto* detail = new BVFundsChangeDetailViewController;
            // The change's id travels in the URL's query item "a" and must be set before the push,
            // as the screen loads by it.
            detail->id = QUrlQuery(url).queryItemValue(QStringLiteral("a"));
            // Pushed without animation, so the detail is the top controller as soon as the route
            // returns and a test can read it there. The context has to be the navigation
            // controller for the push to happen.
            if (auto* nav = qobject_cast<kit::NavigationController*>(context)) nav->pushViewController(detail, false);
            return true;
        });
        for (const char* route : {"bv://position/history/detail", "bv://position/order/detail", "bv://account/deposit/record/detail",
                                  "bv://account/deposit/record/other/detail", "bv://account/withdraw/record/detail"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                // Returning true marks the route as handled, though no screen opens.
                opened << url.toString();
                return true;
            });
    }
    // The registry is reached through static calls and so outlasts one broker. An empty entry is
    // put over each of these names so that the screens do not carry over into the next test.
    ~FundsBroker() {
        for (QLatin1StringView name : {BVScreenName::transactionDetails, BVScreenName::fundsChangesPage, BVScreenName::fundsChangeDetail,
                                       BVScreenName::transactionRecordsPage})
            BVRouteScreens::add(name, {});
    }
    // The funds details pushed on the tab, its first page, the changes, once their first 20 rows show.
    BVFundsDetailViewController* openChanges(BVTransactionDetailsViewController*& details) {
        // The caller's pointer is set at once, so it holds the pushed screen even when null is
        // returned because the page or its rows never came.
        details = new BVTransactionDetailsViewController;
        navigation->pushViewController(details, false);
        auto* page = qobject_cast<BVFundsDetailViewController*>(details->madePage(0));
        if (!page) return nullptr;
        // The rows come from the simulator after a while, so the size is polled. 20 is one full
        // page.
        if (bvtest::waitUntil([&] { return page->listData().size() == 20; })) return page;
        ADD_FAILURE() << "the first page of changes never shows";
        return nullptr;
    }
    // Slow drags up the list, each lifted still (no fling), until its end has come into view and
    // been pushed past once more: how the user reaches the next page. At most `drags` of them.
    void dragToTheEnd(kit::ScrollView* list, int drags = 20) {
        for (int i = 0; i < drags; ++i) {
            const QRectF shown = list->convertRect(list->bounds(), nullptr);
            // Measured before the drag and acted on after it, so the drag that starts at the end
            // is still made. That last one pushes past the end and asks for the next page. One
            // point of slack allows for rounding.
            const bool atTheEnd = list->contentOffset().y() + list->bounds().height() >= list->contentSize().height() - 1;
            // The finger keeps 60 points away from both edges of the list: in a list 600 points
            // high a drag covers 480.
            const double x = shown.center().x(), from = shown.bottom() - 60, to = shown.top() + 60;
            const bvtest::PacedTime::Finger finger(time);
            bvtest::mouse(window.get(), QEvent::MouseButtonPress, {x, from});
            // Ten points each 16 ms, about one step a frame, makes a slow drag and not a jump.
            for (double y = from; y >= to; y -= 10) {
                time.settle(16);
                bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
            }
            // The finger rests at its last point before lifting, which takes the speed out of the
            // drag.
            time.settle(200);
            bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {x, to});
            time.settle(300);
            if (atTheEnd) return;
        }
    }
    void picture(const QString& name) {
        // Gives animations time to finish, then lays out what is still pending, so the picture
        // does not catch views halfway. The view is drawn at scale 2.
        time.settle(400);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), fundsShot(name)));
    }
};

} // namespace

TEST(FundsEndToEnd, ListFilterPagingFailureAndDetail) {
    FundsBroker broker;
    BVTransactionDetailsViewController* details = nullptr;
    BVFundsDetailViewController* page = broker.openChanges(details);
    ASSERT_NE(page, nullptr);
    broker.picture(QStringLiteral("changes-phone-dark"));
    broker.dragToTheEnd(page->collectionView());
    // More than 20 rows mean that the second page was added. The size is polled, as the answer
    // takes time to arrive.
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->listData().size() > 20; }));

    // The type filter by taps: deposits only, and the button names the choice.
    BVFundsDetailStateFilterView* types = page->orderFilter();
    broker.tapOn(page->buttonView()->orderButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !types->isHidden(); }));
    // The panel stops being hidden when it starts to open, so the wait lets it come to rest before
    // the picture and the taps.
    broker.time.settle(400);
    broker.picture(QStringLiteral("type-panel-phone-dark"));
    // The choice takes effect with the sure button, not with the tap on the option. This option
    // stands for the deposits, which the rows carry as kind "4".
    broker.tapOn(types->selectView()->optionButton(0, 3));
    broker.tapOn(types->buttonView()->sureButton());
    // The check for an empty list comes first because all_of is true for no elements: a list
    // cleared for the reload would pass at once.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return !page->listData().isEmpty() && std::all_of(page->listData().cbegin(), page->listData().cend(), [](const BVFundsDetailModel& m) {
            return m.markType == QLatin1String("4");
        });
    }));
    EXPECT_EQ(page->buttonView()->orderButton()->title(), sys::localized("已筛选"));
    EXPECT_TRUE(bvtest::waitUntil([&] { return types->isHidden(); }));

    // A failed retry keeps the list; the failure says so.
    broker.server->faults().add(QStringLiteral("app.user/amount_log2"), SimFault{1, 500});
    // The number of rows and the number of requests are read before the pull, so that what follows
    // can be compared with them.
    const qsizetype shown = page->listData().size();
    const int loads = broker.server->requestCount(QStringLiteral("app.user/amount_log2"));
    kit::RefreshHeader* header = page->refreshHeader();
    ASSERT_NE(header, nullptr);
    // The drag works in window coordinates. Its callback moves the broker's time on, so that the
    // gesture and the refresh header see time pass.
    bvtest::pullDown(broker.window.get(), page->collectionView()->convertRect(page->collectionView()->bounds(), nullptr),
                     [&](int ms) { broker.time.settle(ms); });
    // The pull ends once the refusal came back.
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(QStringLiteral("app.user/amount_log2")) > loads && !header->isRefreshing(); }));
    // Same size as before the pull: the refused load neither empties nor shortens the list.
    EXPECT_EQ(page->listData().size(), shown);

    // A tap on the first deposit opens its detail; the related record opens the deposit record.
    page->selectRow(0);
    auto* detail = qobject_cast<BVFundsChangeDetailViewController*>(broker.navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    // The order number is empty until the detail's own answer comes, so its text tells that the
    // record has loaded.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->orderIdView()->valueLabel()->text().isEmpty(); }));
    // The filter is still in force, so row 0 is a deposit and its order number begins with DP.
    EXPECT_TRUE(detail->orderIdView()->valueLabel()->text().startsWith("DP"));
    EXPECT_FALSE(detail->typeView()->valueLabel()->text().isEmpty());
    broker.picture(QStringLiteral("change-detail-phone-dark"));
    // The card is rounded at its foot too: its corner shows the page behind it.
    const QImage card = kit::renderView(detail->bgView(), 1);
    // Drawn at scale 1, so one pixel is one point. The middle of the card, just above its foot,
    // has the card's colour, while the outermost pixel of the lower left corner must not, as the
    // rounding cuts it off.
    EXPECT_EQ(card.pixelColor(card.width() / 2, card.height() - 2), GlobalPicker::themeBackgroundElevated().at(0));
    EXPECT_NE(card.pixelColor(1, card.height() - 1), GlobalPicker::themeBackgroundElevated().at(0));
    broker.tapOn(detail->relevanceView());
    // The test stops here unless exactly one route opened, as first() below needs an entry.
    ASSERT_EQ(broker.opened.size(), 1);
    // Only the start of the id is compared, as the rest depends on the simulator's record.
    EXPECT_TRUE(broker.opened.first().startsWith("bv://account/deposit/record/detail?a=77")) << broker.opened.first().toStdString();
}

// A long press on a change previews its detail with no actions; a tap on the preview opens that
// detail as a tap on the card would.
TEST(FundsEndToEnd, ALongPressPreviewsTheChangeAndItsCommitOpensIt) {
    FundsBroker broker;
    BVTransactionDetailsViewController* details = nullptr;
    BVFundsDetailViewController* page = broker.openChanges(details);
    ASSERT_NE(page, nullptr);
    // The wait and the layout pass come before cellForItem, which can only give a cell that is
    // laid out on screen.
    broker.time.settle(400);
    broker.window->layoutIfNeeded();
    // Item 1 of section 0 is the list's second row, hence at(1) for the id it is compared with
    // below.
    kit::CollectionViewCell* card = page->collectionView()->cellForItem(kit::IndexPath::forItem(1, 0));
    ASSERT_NE(card, nullptr);
    const QString id = page->listData().at(1).id;
    const QPointF at = broker.centre(card);
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, at);
    // The finger stays in one place for 700 ms, long enough to count as a long press and not as a
    // tap.
    broker.time.settle(700);
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, at);
    // Looked up after the finger is lifted, so this also shows that the preview stays open on
    // release.
    kit::ContextMenuOverlay* menu = kit::ContextMenuOverlay::find(broker.window.get());
    ASSERT_NE(menu, nullptr) << "a long press opens the preview";
    EXPECT_TRUE(menu->configuration().actions.empty());
    auto* preview = qobject_cast<BVFundsChangeDetailViewController*>(menu->previewController());
    ASSERT_NE(preview, nullptr);
    // The preview is a detail screen of its own, made for the pressed row. It is held by the menu
    // and not yet on the navigation stack.
    EXPECT_EQ(preview->id, id);
    broker.picture(QStringLiteral("change-preview-phone-dark"));
    EXPECT_EQ(broker.navigation->topViewController(), details) << "nothing opens before the commit";
    broker.tapOn(menu->previewView());
    // The detail is opened some time after the tap, so the top controller is polled and its id
    // read only once it is there.
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVFundsChangeDetailViewController*>(broker.navigation->topViewController()); }));
    EXPECT_EQ(qobject_cast<BVFundsChangeDetailViewController*>(broker.navigation->topViewController())->id, id);
}

TEST(FundsEndToEnd, AnUnknownChangeShowsTheErrorViewAndItsRetryLoadsAgain) {
    FundsBroker broker;
    auto* detail = new BVFundsChangeDetailViewController;
    // The simulator has no change with this id, so the load fails and the error view comes up
    // without any fault being set.
    detail->id = QStringLiteral("no-such-id");
    broker.navigation->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->errorView()->isHidden(); }));
    // The retry asks for the same unknown id and fails again. The test therefore counts requests
    // and does not wait for the error view to go.
    const int before = broker.server->requestCount(QStringLiteral("app.user/amount_log2_detail"));
    broker.tapOn(detail->errorView()->reloadButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(QStringLiteral("app.user/amount_log2_detail")) > before; }));
}

// The funds details, a change's detail, the Me tiles and the funds record bar in every look, to be
// looked at (not compared).
TEST(FundsEndToEnd, PicturesInEveryLook) {
    // Declared before the loop, so the look is put back after the last broker is gone, also when
    // an assertion leaves the test early.
    const bvtest::LooksRestored restored;
    using bvtest::Look;
    // Three looks in English and one in Arabic, which is written from right to left.
    for (const Look look : {Look{false, 0, "en"}, Look{false, 1, "en"}, Look{true, 0, "en"}, Look{false, 0, "ar"}}) {
        // Applied before the broker and its views are built, so they are created in this look. The
        // broker then takes its device profile and language from it.
        look.apply();
        // Part of each picture's name, so that the looks do not overwrite each other's files.
        const QString suffix = look.suffix();
        // Each turn has a broker and window of its own, gone before the next look is applied.
        FundsBroker broker(look.profile(), look.languageCode());
        auto* details = new BVTransactionDetailsViewController;
        broker.navigation->pushViewController(details, false);
        auto* page = qobject_cast<BVFundsDetailViewController*>(details->madePage(0));
        ASSERT_NE(page, nullptr);
        // A picture taken before the rows arrive would show an empty page.
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->listData().size() == 20; }));
        broker.picture(QStringLiteral("details-0-") + suffix);
        // The first call opens the panel and the second closes it again, so it does not cover the
        // row chosen next.
        page->toggleTimeFilter(false);
        broker.picture(QStringLiteral("time-panel-") + suffix);
        page->toggleTimeFilter(false);
        page->selectRow(2);
        auto* detail = qobject_cast<BVFundsChangeDetailViewController*>(broker.navigation->topViewController());
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->orderIdView()->valueLabel()->text().isEmpty(); }));
        broker.picture(QStringLiteral("change-detail-") + suffix);

        // The transaction records and their order panel.
        auto* trades = new BVTransactionDetailsViewController;
        // Set before the push, so the screen comes up on its second page, the one madePage(1)
        // returns below.
        trades->selectIndex = 1;
        broker.navigation->pushViewController(trades, false);
        auto* records = qobject_cast<BVTransactionRecordViewController*>(trades->madePage(1));
        ASSERT_NE(records, nullptr);
        // Any row will do here: the picture needs some records and not a full page.
        ASSERT_TRUE(bvtest::waitUntil([&] { return !records->dataList().isEmpty(); }));
        broker.picture(QStringLiteral("transactions-") + suffix);
        // Opened for the picture and closed again, as with the time panel above.
        records->toggleOrderFilter(false);
        broker.picture(QStringLiteral("order-panel-") + suffix);
        records->toggleOrderFilter(false);

        // The tiles on a card colour, and the funds record bar, in a plain screen.
        auto* host = new kit::ViewController;
        // An empty controller, so that the tiles and the bar stand alone without a page's own
        // data.
        broker.navigation->pushViewController(host, false);
        FundsPanelModel panel;
        panel.equity = 12345.678;
        panel.usableBalance = 9876.5;
        // The figures go into the shared store before the tiles are made; the tiles themselves are
        // given none. The equity has three decimals, so the picture shows how a longer figure is
        // cut to fit.
        BVFundsStore::shared().fundsPanel().accept(panel);
        auto* card = new kit::View;
        card->setBackgroundColor(GlobalPicker::themeBlueColor());
        card->setCornerRadius(14);
        host->view()->addSubview(card);
        // 343 points wide with 16 to the left, which leaves 16 to the right on a screen 375 wide.
        card->setFrame({16, 120, 343, 98});
        auto* left = new BVAccountBalanceLeftView;
        auto* right = new BVAccountDemoBalanceRightView;
        card->addSubview(left);
        card->addSubview(right);
        // Two tiles of 171 with a gap of 1 between them fill the card: 171 + 1 + 171 = 343.
        left->setFrame({0, 0, 171, 98});
        right->setFrame({172, 0, 171, 98});
        auto* bar = new BVFundsDetailRecordFilterButtonView;
        host->view()->addSubview(bar);
        bar->setFrame({0, 240, 375, 35});
        broker.picture(QStringLiteral("tiles-and-bar-") + suffix);
        // The store is shared by the whole program, so the figures are taken out again and the
        // next look's broker starts without them.
        BVFundsStore::shared().fundsPanel().accept(std::nullopt);
    }
}
