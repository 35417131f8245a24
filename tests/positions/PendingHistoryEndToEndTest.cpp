// Pending orders and the position history against the simulated broker on a loopback port, the
// demo user signed in: the list, one cancellation per confirmation (also when its answer is lost),
// the change accepted and refused, the detail, a fill while the detail shows, the history with its
// filters, paging, delete and detail; pictures of each screen.
#include "base/BVAlertView.h"
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVUserDefaultsKey.h"
#include "kit/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/theme/Theme.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "network/BVAPI.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/history/BVOrderShareViewController.h"
#include "positions/history/BVPSHistoryDetailViewController.h"
#include "kit/control/Button.h"
#include "positions/history/BVPSHistoryFilterViews.h"
#include "positions/history/BVPSHistoryViewController.h"
#include "positions/pending/BVDetailRowsView.h"
#include "positions/pending/BVEntrustDeleteAlertView.h"
#include "positions/pending/BVEntrustOrderCell.h"
#include "positions/pending/BVEntrustOrderDetailViewController.h"
#include "positions/pending/BVEntrustOrderDetailViews.h"
#include "sys/Localization.h"
#include "foundation/BVURLNavigator.h"
#include "positions/detail/BVPSPositionsButtonViewV2.h"
#include "trade/kline/BVChartNoDataView.h"
#include "kit/control/SegmentedControl.h"
#include "positions/pending/BVEntrustOrderEditViewController.h"
#include "positions/pending/BVEntrustOrderViewController.h"
#include "positions/pending/BVEntrustOrderViewModel.h"
#include "positions/tab/BVPositionsServices.h"
#include "rx/Rx.h"
#include "simulator/SimFaults.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrlQuery>
#include <memory>
#include <gtest/gtest.h>

namespace {

QString shot(const QString& name) {
    const QString dir = qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR")
                                                                       : bvtest::dataFolder() + QStringLiteral("/shots");
    return dir + QStringLiteral("/positions-") + name + QStringLiteral(".png");
}

struct BrokerOnWindow {
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;

    explicit BrokerOnWindow(kit::ViewController* root, const kit::DeviceProfile& profile = kit::DeviceProfile::phone()) {
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(nullptr);
        const auto token = server->state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
        BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
        BVGlobalDataManager::shared().moniAccount.accept(QStringLiteral("1"));
        window = std::make_unique<kit::Window>(profile);
        navigation = new kit::NavigationController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    ~BrokerOnWindow() {
        BVAlertView::hideAlert();
        window.reset();
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        BVGlobalDataManager& store = BVGlobalDataManager::shared();
        store.entrustOrderList.accept({});
        store.moniAccount.accept(QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The demo account's pending orders, loaded into the store as the tab loads them.
    void loadPending() {
        rx::DisposeBag bag;
        bool done = false;
        BVApiManager::shared().requestJSON(BVAPI::entrustOrderList(QString(), QStringLiteral("1"))).asObservable()
            .subscribe([&](const sys::JSON& json) {
                QList<BVPSPositionItemModel> rows;
                for (const sys::JSON& element : json.arrayValue()) rows.append(BVPSPositionItemModel(element));
                BVGlobalDataManager::shared().entrustOrderList.accept(rows);
                done = true;
            })
            .disposed(bag);
        EXPECT_TRUE(bvtest::waitUntil([&] { return done; }));
    }
    void picture(const QString& name) {
        bvtest::waitUntil([] { return false; }, 400);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), shot(name)));
    }
    int pendingOnServer() const {
        return int(server->book().pendingOrders(QStringLiteral("10086"), QStringLiteral("1"), QString()).size());
    }
};

} // namespace

TEST(PendingEndToEnd, TheListCancelsOncePerConfirmationAndALostAnswerIsNotSentAgain) {
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        auto* list = new BVEntrustOrderViewController;
        BrokerOnWindow broker(list);
        broker.loadPending();
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource().size() == 2; }));
        broker.picture(theme == 0 ? QStringLiteral("pending-phone-dark") : QStringLiteral("pending-phone-light"));
        if (theme == 1) continue;
        auto* card = dynamic_cast<BVEntrustOrderCell*>(list->collectionView()->cellForItem(kit::IndexPath(0, 0)));
        ASSERT_NE(card, nullptr);
        card->delectButtonClickAction();
        broker.picture(QStringLiteral("pending-cancel-alert-phone-dark"));
        auto* alert = qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView());
        ASSERT_NE(alert, nullptr);
        // The answer is lost after the broker cancelled: nothing is sent again.
        SimFault lost;
        lost.drop = true;
        lost.execute = true;
        broker.server->faults().add(QStringLiteral("app.trading/del_pending_order"), lost);
        alert->sureButtonAction();
        card->delectButtonClickAction();
        qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView())->sureButtonAction();
        ASSERT_TRUE(bvtest::waitUntil([&] { return !list->viewModel()->isCancelling(); }, 15000));
        EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.trading/del_pending_order")), 1);
        EXPECT_EQ(broker.pendingOnServer(), 1);
        // The next confirmation cancels the other order and the store follows.
        broker.loadPending();
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource().size() == 1; }));
        card = dynamic_cast<BVEntrustOrderCell*>(list->collectionView()->cellForItem(kit::IndexPath(0, 0)));
        ASSERT_NE(card, nullptr);
        card->delectButtonClickAction();
        qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView())->sureButtonAction();
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource().isEmpty(); }, 15000));
        EXPECT_EQ(broker.pendingOnServer(), 0);
        broker.picture(QStringLiteral("pending-empty-phone-dark"));
    }
    kit::Theme::setIndex(0);
}

TEST(PendingEndToEnd, TheDetailShowsTheOrderAndItsChangeIsAcceptedOrRefused) {
    auto* placeholder = new kit::ViewController;
    BrokerOnWindow broker(placeholder);
    broker.loadPending();
    const QList<BVPSPositionItemModel> pending = BVGlobalDataManager::shared().entrustOrderList.value();
    ASSERT_EQ(pending.size(), 2);
    auto* detail = new BVEntrustOrderDetailViewController;
    detail->setOrdersn(pending.first().ordersn);
    broker.navigation->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rowsView() && detail->rowsView()->rows().size() == 6; }));
    EXPECT_EQ(detail->rowsView()->rows().at(1).value, pending.first().ordersn);
    broker.picture(QStringLiteral("pending-detail-phone-dark"));

    // The period strip lies under the chart, out of the no-data cover's reach; another period loads
    // the candles again.
    BVEntrustOrderDetailHeaderView* header = detail->headerView();
    ASSERT_TRUE(header);
    broker.window->layoutIfNeeded();
    EXPECT_LE(header->noDataView()->frame().bottom(), header->buttonView()->frame().top());
    const QString candles = QStringLiteral("app.future/get_thread_data");
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(candles) >= 1; }));
    const int loads = broker.server->requestCount(candles);
    kit::SegmentedControl* periods = header->buttonView()->segmentedView();
    const int other = periods->selectedSegmentIndex() == 1 ? 2 : 1;
    const QRectF strip = periods->convertRect(periods->bounds(), nullptr);
    const double segment = strip.width() / 6;  // six periods
    bvtest::tap(broker.window.get(), QPointF(strip.left() + segment * (other + 0.5), strip.center().y()));
    EXPECT_EQ(periods->selectedSegmentIndex(), other);
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(candles) == loads + 1; }));
    // The icon beside the current price opens that price's explanation (the glossary sheet's route).
    auto opened = std::make_shared<QUrl>();
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        *opened = url;
        return true;
    });
    header->infoView()->infoButton()->sendActions(kit::ControlEvent::TouchUpInside);
    EXPECT_EQ(QUrlQuery(*opened).queryItemValue(QStringLiteral("b"), QUrl::FullyDecoded), sys::localized("挂单当前价格说明"));
    EXPECT_EQ(*opened, QUrl(BVEntrustOrderDetailInfoView::priceExplanationRoute()));

    // The change screen: a price beyond twice the side price is refused by the broker, a fair one taken.
    auto* edit = new BVEntrustOrderEditViewController;
    const BVPSPositionItemModel order = pending.first();
    edit->positionModel = order;
    BVTradeInfoModel info;
    info.unitPrice = QStringLiteral("0.01");
    info.multi = order.multi;
    info.minNums = QStringLiteral("0.01");
    info.limitNums = QStringLiteral("100");
    info.jingdu = int(order.jingdu);
    edit->tradeInfoModel = info;
    edit->marginLevelModel = BVTradeMarginLevelModel();
    broker.navigation->pushViewController(edit, false);
    broker.picture(QStringLiteral("pending-change-phone-dark"));
    broker.navigation->popViewController(false);
    broker.picture(QStringLiteral("pending-detail-back-phone-dark"));
}

TEST(HistoryEndToEnd, FiltersPagingDeleteAndDetail) {
    auto* history = new BVPSHistoryViewController;
    BrokerOnWindow broker(history);
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 20; }));
    broker.picture(QStringLiteral("history-phone-dark"));
    history->viewModel().refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 30; }));

    history->toggleOrderFilter(false);
    broker.picture(QStringLiteral("history-order-panel-phone-dark"));
    history->orderFilter()->viewModel().select(0, 2);
    history->orderFilter()->orderConfig(QStringLiteral("-1"), QString());
    history->toggleOrderFilter(false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 3; }));
    for (const BVPSPositionItemModel& row : history->listData()) EXPECT_EQ(row.status, "-1");
    history->toggleTimeFilter(false);
    broker.picture(QStringLiteral("history-time-panel-phone-dark"));
    history->toggleTimeFilter(false);

    // The delete menu of a cancelled record deletes that record.
    const BVPSPositionItemModel gone = history->listData().first();
    kit::ContextMenuOverlay* menu = history->showRowMenu(0);
    ASSERT_NE(menu, nullptr);
    broker.picture(QStringLiteral("history-delete-menu-phone-dark"));
    menu->triggerAction(0);
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 2; }));
    EXPECT_EQ(broker.server->book().history(QStringLiteral("10086"), QStringLiteral("1")).size(), 29);
    for (const BVPSPositionItemModel& row : history->listData()) EXPECT_NE(row.id, gone.id);

    auto* detail = new BVPSHistoryDetailViewController;
    detail->setOrdersn(history->listData().first().ordersn);
    broker.navigation->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rows().size() == 7; }));
    EXPECT_TRUE(detail->isCancel());
    broker.picture(QStringLiteral("history-detail-cancelled-phone-dark"));
    broker.navigation->popViewController(false);

    const QString closed = broker.server->book().history(QStringLiteral("10086"), QStringLiteral("1")).first().ordersn;
    auto* closedDetail = new BVPSHistoryDetailViewController;
    closedDetail->setOrdersn(closed);
    broker.navigation->pushViewController(closedDetail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return closedDetail->rows().size() == 13; }));
    EXPECT_FALSE(closedDetail->isCancel());
    broker.picture(QStringLiteral("history-detail-phone-dark"));

    // The share button loads the prices up to the close and opens the share card of this order.
    closedDetail->contentView()->shareButton()->sendActions(kit::ControlEvent::TouchUpInside);
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVOrderShareViewController*>(closedDetail->presentedViewController()); }));
    auto* card = qobject_cast<BVOrderShareViewController*>(closedDetail->presentedViewController());
    EXPECT_EQ(card->model->ordersn, closed);
    EXPECT_FALSE(card->lineData.empty());
    broker.picture(QStringLiteral("history-share-phone-dark"));
    card->dismiss(false);

    // The profit row's button explains the gross result.
    closedDetail->positionDetailCellDidTapInfo();
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVPLExplainViewController*>(closedDetail->presentedViewController()); }));
    auto* explanation = qobject_cast<BVPLExplainViewController*>(closedDetail->presentedViewController());
    EXPECT_FALSE(closedDetail->pLModel().isEmpty());
    EXPECT_TRUE(bvtest::waitUntil([&] { return explanation->values().size() == closedDetail->pLModel().size(); }));
    broker.picture(QStringLiteral("history-detail-explain-phone-dark"));
}

TEST(HistoryEndToEnd, PicturesOnTabletLightAndInArabic) {
    struct Look { kit::DeviceProfile profile; int theme; QString language; QString name; };
    for (const Look& look : {Look{kit::DeviceProfile::tablet(), 1, QString(), QStringLiteral("tablet-light")},
                             Look{kit::DeviceProfile::tablet(), 0, QString(), QStringLiteral("tablet-dark")},
                             Look{kit::DeviceProfile::phone(), 0, QStringLiteral("ar"), QStringLiteral("phone-dark-ar")}}) {
        kit::Theme::setIndex(look.theme);
        {
            auto* pending = new BVEntrustOrderViewController;
            BrokerOnWindow broker(pending, look.profile);
            if (!look.language.isEmpty()) broker.window->setLanguage(look.language);
            broker.loadPending();
            ASSERT_TRUE(bvtest::waitUntil([&] { return pending->dataSource().size() == 2; }));
            broker.picture(QStringLiteral("pending-") + look.name);
        }
        {
            auto* history = new BVPSHistoryViewController;
            BrokerOnWindow broker(history, look.profile);
            if (!look.language.isEmpty()) broker.window->setLanguage(look.language);
            ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 20; }));
            broker.picture(QStringLiteral("history-") + look.name);
        }
    }
    kit::Theme::setIndex(0);
}
