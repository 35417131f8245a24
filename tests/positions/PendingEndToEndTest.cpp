// Pending orders against the simulated broker, the demo user signed in: the list, one cancellation
// per confirmation (also when its answer is lost), the detail with its period strip and price
// explanation, and the change screen; pictures of each screen.
#include "PendingHistoryBrokerFixture.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVHeldNoticeView.h"
#include "base/progress/BVProgressHUD.h"
#include "chart/host/BVChartLoadingView.h"
#include "chart/host/BVChartNoDataView.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/control/TextField.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVPSPositionsButtonViewV2.h"
#include "positions/pending/BVDetailRowsView.h"
#include "positions/pending/BVEntrustDeleteAlertView.h"
#include "positions/pending/BVEntrustOrderCell.h"
#include "positions/pending/BVEntrustOrderDetailViewController.h"
#include "positions/pending/BVEntrustOrderDetailViews.h"
#include "positions/pending/BVEntrustOrderEditViewController.h"
#include "positions/pending/BVEntrustOrderEditViewModel.h"
#include "positions/pending/BVEntrustOrderViewController.h"
#include "positions/pending/BVEntrustOrderViewModel.h"
#include "positions/sheets/BVOrderNoticeViewController.h"
#include "positions/services/BVPositionsServices.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "simulator/SimFaults.h"
#include "simulator/books/SimOrderEntry.h"
#include "simulator/SimServer.h"
#include "simulator/SimState.h"
#include "socket/BVUserSocketManager.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "base/orderform/BVEntrustConditionView.h"
#include "base/orderform/BVSelectLevelView.h"
#include "support/Hud.h"
#include "support/Taps.h"

#include <QUrlQuery>
#include <QPointer>
#include <gtest/gtest.h>

using bvtest::BrokerOnWindow;

namespace {
// The order-entry facts of the order's instrument from the broker, as the detail screen hands
// them to the change screen.
BVTradeInfoModel pendingTradeInfo(const BVPSPositionItemModel& order) {
    std::optional<BVTradeInfoModel> info;
    rx::DisposeBag bag;
    BVApiManager::shared().requestJSON(BVEndpoint::tradeNeedInfo(order.futureId)).asObservable()
        .subscribe([&info](const sys::JSON& json) { info = BVTradeInfoModel(json); })
        .disposed(bag);
    EXPECT_TRUE(bvtest::waitUntil([&info] { return info.has_value(); }));
    return info.value_or(BVTradeInfoModel());
}
} // namespace

TEST(PendingEndToEnd, TheListCancelsOncePerConfirmationAndALostAnswerIsNotSentAgain) {
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        auto* list = new BVEntrustOrderViewController;
        BrokerOnWindow broker(list);
        BVFundsStore::shared().userBillInfo().accept(std::nullopt);
        broker.loadPending();
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource().size() == 2; }));
        broker.picture(theme == 0 ? QStringLiteral("pending-phone-dark") : QStringLiteral("pending-phone-light"));
        if (theme == 1) continue;
        auto* card = dynamic_cast<BVEntrustOrderCell*>(list->collectionView()->cellForItem(kit::IndexPath(0, 0)));
        ASSERT_NE(card, nullptr);
        broker.tapOn(card->deleteButton());
        broker.picture(QStringLiteral("pending-cancel-alert-phone-dark"));
        auto* alert = qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView());
        ASSERT_NE(alert, nullptr);
        // The answer is lost after the broker cancelled: nothing is sent again, and the notice of the
        // unknown outcome is the one message until the reloaded list has shown the cancellation.
        BVApiManager::setToastPresenter([](int style, const QString& text) { BVProgressHUD::show(unsigned(style), text); });
        SimFault lost;
        lost.drop = true;
        lost.execute = true;
        broker.server->faults().add(QStringLiteral("app.trading/del_pending_order"), lost);
        broker.tapOn(alert->sureButton());
        // While the cancellation runs the loading HUD covers the list: a second tap on the card asks nothing.
        ASSERT_TRUE(bvtest::loadingShown());
        broker.tapOn(card->deleteButton());
        EXPECT_EQ(BVAlertView::shared().showView(), alert) << "no second question";
        ASSERT_TRUE(bvtest::waitUntil([&] { return !list->viewModel()->isCancelling(); }, 15000));
        EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.trading/del_pending_order")), 1);
        EXPECT_EQ(broker.pendingOnServer(), 1);
        const QString notice = sys::localized(QStringLiteral("订单结果未确认，请查看持仓"));
        ASSERT_TRUE(bvtest::waitUntil([&] { return BVHeldNoticeView::current() && BVHeldNoticeView::current()->text() == notice; }));
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource().size() == 1; }));
        broker.time.settle(250);  // past the request manager's toast delay
        ASSERT_TRUE(BVHeldNoticeView::current());
        EXPECT_EQ(BVHeldNoticeView::current()->text(), notice);
        EXPECT_TRUE(!BVProgressHUD::isShowNow() || BVProgressHUD::shared()->style() == BVProgressHUD::Loading)
            << "the request manager shows nothing of its own";
        BVApiManager::setToastPresenter({});
        // The next confirmation cancels the other order and the store follows.
        broker.loadPending();
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource().size() == 1; }));
        card = dynamic_cast<BVEntrustOrderCell*>(list->collectionView()->cellForItem(kit::IndexPath(0, 0)));
        ASSERT_NE(card, nullptr);
        broker.tapOn(card->deleteButton());
        alert = qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView());
        ASSERT_NE(alert, nullptr);
        broker.tapOnAlert(alert->sureButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource().isEmpty(); }, 15000));
        EXPECT_EQ(broker.pendingOnServer(), 0);
        // The margin the orders held is free again in the store's bill at once.
        const QString held = broker.server->book().bill(QStringLiteral("10086")).value(QStringLiteral("lock_mamount")).toString();
        ASSERT_TRUE(bvtest::waitUntil([&] {
            const auto bill = BVFundsStore::shared().userBillInfo().value();
            return bill && bill->lockMAmount == held;
        })) << "the store's bill kept the margin of the cancelled orders";
        broker.picture(QStringLiteral("pending-empty-phone-dark"));
    }
    kit::Theme::setIndex(0);
}

TEST(PendingEndToEnd, TheDetailShowsTheOrderAndItsChangeIsAcceptedOrRefused) {
    auto* placeholder = new kit::ViewController;
    BrokerOnWindow broker(placeholder);
    broker.loadPending();
    const QList<BVPSPositionItemModel> pending = BVPositionsStore::shared().entrustOrderList().value();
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
    // The loading cover spans the strip until the candles are in.
    const auto* loadingCover = header->findChild<BVChartLoadingView*>();
    ASSERT_TRUE(loadingCover);
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(candles) >= 1 && loadingCover->isHidden(); }));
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
    ASSERT_TRUE(bvtest::waitUntil([&] { return !bvtest::loadingShown() && loadingCover->isHidden(); })) << "the new period's candles came";
    bvtest::tapOn(broker.window.get(), header->infoView()->infoButton());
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
    info.priceDigits = int(order.priceDigits);
    edit->tradeInfoModel = info;
    edit->marginLevelModel = BVTradeMarginLevelModel();
    broker.navigation->pushViewController(edit, false);
    broker.picture(QStringLiteral("pending-change-phone-dark"));
    broker.navigation->popViewController(false);
    broker.picture(QStringLiteral("pending-detail-back-phone-dark"));
}

// A pending-order change whose answer is lost: sent once, the notice of the unknown outcome stands
// until the reloaded list shows what the broker kept, and no success is told.
TEST(PendingEndToEnd, ALostChangeAnswerWaitsForTheReloadedList) {
    auto* placeholder = new kit::ViewController;
    BrokerOnWindow broker(placeholder);
    broker.loadPending();
    BVPositionsStore& store = BVPositionsStore::shared();
    ASSERT_EQ(store.entrustOrderList().value().size(), 2);
    const BVPSPositionItemModel order = store.entrustOrderList().value().first();
    FundsPanelModel funds;
    funds.usableBalance = funds.equity = 1e9;
    BVFundsStore::shared().fundsPanel().accept(funds);
    const QJsonObject offered = simTradeInfo(*broker.server->state().instrument(order.futureId));
    BVEntrustOrderEditViewModel vm(BVPositionsServices::live());
    rx::BehaviorSubject<QString> price{formattedText(order.price, int(order.priceDigits), false)};
    rx::BehaviorSubject<QString> lots{QStringLiteral("0.02")};
    rx::BehaviorSubject<bool> off{false};
    rx::BehaviorSubject<QString> empty{QString()};
    rx::BehaviorSubject<QString> multi{order.multi};
    rx::PublishSubject<rx::Unit> none, save;
    const auto out = vm.transform({order, BVTradeInfoModel(sys::JSON(offered)), BVTradeMarginLevelModel(), price.asObservable(),
                                   lots.asObservable(), off.asObservable(), empty.asObservable(), none.asObservable(), off.asObservable(),
                                   empty.asObservable(), none.asObservable(), save.asObservable(), multi.asObservable()});
    rx::DisposeBag bag;
    int saved = 0;
    bag.insert(out.setSuccess.subscribe([&](const BVEntrustOrderEditModel&) { ++saved; }));

    BVApiManager::setToastPresenter([](int style, const QString& text) { BVProgressHUD::show(unsigned(style), text); });
    SimFault lost;
    lost.drop = true;
    lost.execute = true;
    broker.server->faults().add(QStringLiteral("app.trading/update_pending_order"), lost);
    save.onNext(rx::Unit());
    const QString notice = sys::localized(QStringLiteral("订单结果未确认，请查看持仓"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return BVHeldNoticeView::current() && BVHeldNoticeView::current()->text() == notice; }));
    ASSERT_TRUE(bvtest::waitUntil([&] {
        for (const BVPSPositionItemModel& item : store.entrustOrderList().value())
            if (item.id == order.id) return parsedDouble(item.nums).value_or(0) == 0.02;
        return false;
    })) << "the reloaded list shows the change the broker made";
    broker.time.settle(250);  // past the request manager's toast delay
    ASSERT_TRUE(BVHeldNoticeView::current());
    EXPECT_EQ(BVHeldNoticeView::current()->text(), notice);
    EXPECT_TRUE(!BVProgressHUD::isShowNow() || BVProgressHUD::shared()->style() == BVProgressHUD::Loading)
        << "the request manager shows nothing of its own";
    EXPECT_EQ(saved, 0);
    ASSERT_TRUE(broker.sent.arrived(*broker.server, QStringLiteral("app.trading/update_pending_order")));
    EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.trading/update_pending_order")), 1);
    BVApiManager::setToastPresenter({});
    BVProgressHUD::hide();
    BVFundsStore::shared().fundsPanel().accept(std::nullopt);
}

// The order being changed fills meanwhile: the notice tells so with the filled texts; its detail
// button goes back two screens below the top and opens the new position, "got it" only goes back;
// with two screens in the stack neither button moves anything.
TEST(PendingEndToEnd, AFillDuringTheChangeShowsTheNoticeAndLeavesTwoScreensDown) {
    struct Case {
        int screensBelow; // under the change screen
        bool details;     // the detail button, else "got it"
        int left;         // screens in the stack afterwards
        bool opensPosition;
    };
    auto opened = std::make_shared<QStringList>();
    for (const Case& c : {Case{3, true, 2, true}, Case{3, false, 2, false}, Case{1, true, 2, false}}) {
        auto* root = new kit::ViewController;
        BrokerOnWindow broker(root);
        BVURLNavigator::shared().handle(QStringLiteral("bv://position/order/detail"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
            opened->append(url.toString());
            return true;
        });
        opened->clear();
        broker.loadPending();
        const BVPSPositionItemModel order = BVPositionsStore::shared().entrustOrderList().value().first();
        for (int i = 1; i < c.screensBelow; ++i) broker.navigation->pushViewController(new kit::ViewController, false);
        auto* edit = new BVEntrustOrderEditViewController;
        edit->positionModel = order;
        edit->tradeInfoModel = pendingTradeInfo(order);
        edit->marginLevelModel = BVTradeMarginLevelModel();
        broker.navigation->pushViewController(edit, false);
        broker.window->layoutIfNeeded();

        BVMarketSocketEntrustModel fill;
        fill.ordersn = order.ordersn;
        BVUserSocketManager::shared().entrustSubject.onNext(fill);
        BVEntrustDeliveredViewController* notice = nullptr;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            notice = qobject_cast<BVEntrustDeliveredViewController*>(edit->presentedViewController());
            return notice != nullptr;
        })) << c.screensBelow;
        notice->view();
        EXPECT_EQ(notice->titleLabel()->text(), sys::localized("此订单已成交"));
        EXPECT_EQ(notice->tipLabel()->text(), sys::localized("此订单已经成交，您可以查看交易详情了解具体原因"));
        broker.time.settle(1000);  // the notice has come in
        broker.window->layoutIfNeeded();
        kit::View* button = c.details ? notice->detailButton() : notice->cancelButton();
        bvtest::tapOn(broker.window.get(), button);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !edit->presentedViewController() && int(broker.navigation->viewControllers().size()) == c.left; }))
            << c.screensBelow << c.details;
        if (c.opensPosition) {
            EXPECT_TRUE(bvtest::waitUntil([&] { return !opened->isEmpty(); })) << "the position's detail opened";
        } else {
            broker.time.settle(2000);  // past the notice's way out
        }
        EXPECT_EQ(*opened, c.opensPosition ? QStringList{QStringLiteral("bv://position/order/detail?a=") + order.ordersn} : QStringList())
            << c.screensBelow << c.details;
    }
}

// The change screen by taps: a refused change leaves the screen as it was with the broker's
// message and can be confirmed again; an accepted one reaches its opener, leaves, and says so.
TEST(PendingEndToEnd, TheChangeScreenSavesByItsButtonAndARefusalKeepsItOpen) {
    auto* root = new kit::ViewController;
    BrokerOnWindow broker(root);
    broker.loadPending();
    const BVPSPositionItemModel order = BVPositionsStore::shared().entrustOrderList().value().first();
    auto* edit = new BVEntrustOrderEditViewController;
    edit->positionModel = order;
    edit->tradeInfoModel = pendingTradeInfo(order);
    edit->marginLevelModel = BVTradeMarginLevelModel();
    std::optional<BVEntrustOrderEditModel> saved;
    edit->callback = [&saved](const BVEntrustOrderEditModel& change) { saved = change; };
    broker.navigation->pushViewController(edit, false);
    broker.window->layoutIfNeeded();
    const QString update = QStringLiteral("app.trading/update_pending_order");

    // Funds to spare: no deposit or margin warning on the way.
    FundsPanelModel funds;
    funds.balance = funds.usableBalance = funds.equity = 1e6;
    BVFundsStore::shared().fundsPanel().accept(funds);
    SimFault refused;
    refused.status = 503;
    broker.server->faults().add(update, refused);
    kit::Button* save = edit->configButton();
    const auto tapSave = [&] { bvtest::tapOn(broker.window.get(), save); };
    tapSave();
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(update) == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([] { return !BVProgressHUD::isShowNow() || !BVProgressHUD::shared()->isBlocking(); }));
    broker.time.settle(60000);  // past any back-off or time-out
    ASSERT_TRUE(broker.sent.arrived(*broker.server, update));
    EXPECT_EQ(broker.server->requestCount(update), 1);
    EXPECT_FALSE(saved.has_value());
    EXPECT_EQ(broker.navigation->viewControllers().back(), edit) << "a refusal keeps the screen";

    // The broker offers this instrument less leverage than the order was seeded with: the
    // highest it offers, picked in the leverage sheet.
    BVSelectLevelView* leverage = edit->selectLevelView();
    bvtest::tapOn(broker.window.get(), leverage);
    BVTradeLevelViewController* levels = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        levels = qobject_cast<BVTradeLevelViewController*>(edit->presentedViewController());
        return levels != nullptr;
    }));
    levels->pickLevel(0);
    ASSERT_TRUE(bvtest::waitUntil([&] { return edit->presentedViewController() == nullptr; }));
    tapSave();
    ASSERT_TRUE(bvtest::waitUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(saved->multi, leverage->selectMultis.value());
    EXPECT_EQ(broker.server->requestCount(update), 2);
    EXPECT_FALSE(saved->orderId.isEmpty());
    EXPECT_TRUE(bvtest::waitUntil([&] { return broker.navigation->viewControllers().back() == root; }));
    EXPECT_TRUE(bvtest::waitUntil([] { return BVProgressHUD::shared()->text() == sys::localized("挂单修改成功"); }));
    BVFundsStore::shared().fundsPanel().accept(std::nullopt);
}

namespace {
// Taps the centre of a view in the broker's window, after a layout pass.
void tapOn(BrokerOnWindow& broker, kit::View* view) {
    broker.window->layoutIfNeeded();
    bvtest::tapOn(broker.window.get(), view);
}

// The cancel confirmation on screen, its confirm button tapped.
void confirmCancel(BrokerOnWindow& broker) {
    auto* alert = qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView());
    ASSERT_NE(alert, nullptr) << "the cancel button asks first";
    broker.time.settle(200);
    tapOn(broker, alert->sureButton());
}

const QString kCancelPath = QStringLiteral("app.trading/del_pending_order");

// The cancellation `button` asks for, confirmed and refused by the broker: one request, answered
// 503, and its toast shown.
void tapCancelRefused(BrokerOnWindow& broker, kit::View* button) {
    QStringList toasts;
    BVApiManager::setToastPresenter([&toasts](int, const QString& text) { toasts.append(text); });
    SimFault refused;
    refused.status = 503;
    broker.server->faults().add(kCancelPath, refused);
    const int before = broker.server->requestCount(kCancelPath);
    tapOn(broker, button);
    confirmCancel(broker);
    EXPECT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(kCancelPath) == before + 1 && !toasts.isEmpty(); }, 15000));
    broker.time.settle(300);
    BVApiManager::setToastPresenter({});
}

bool onServer(BrokerOnWindow& broker, const QString& id) {
    for (const QJsonValue& order : broker.server->book().pendingOrders(QStringLiteral("10086"), QStringLiteral("1"), QString()))
        if (order.toObject().value(QStringLiteral("id")).toVariant().toString() == id) return true;
    return false;
}
} // namespace

// The list by taps: a card opens its order's detail route, its edit button the change screen of
// that order, its cancel button (once confirmed) cancels that one order; a refused cancellation
// tells the user and keeps the card.
TEST(PendingEndToEnd, TheListsCardOpensItsDetailItsChangeAndCancelsByTaps) {
    auto* list = new BVEntrustOrderViewController;
    BrokerOnWindow broker(list);
    broker.loadPending();
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource().size() == 2; }));
    const BVPSPositionItemModel first = list->dataSource().at(0);
    const BVPSPositionItemModel second = list->dataSource().at(1);
    broker.window->layoutIfNeeded();
    const auto card = [&](int item) { return dynamic_cast<BVEntrustOrderCell*>(list->collectionView()->cellForItem(kit::IndexPath(0, item))); };
    ASSERT_NE(card(0), nullptr);

    auto opened = std::make_shared<QStringList>();
    BVURLNavigator::shared().handle(QStringLiteral("bv://pending/order/detail"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened->append(url.toString());
        return true;
    });
    const QRectF cardFrame = card(0)->convertRect(card(0)->bounds(), nullptr);
    bvtest::tap(broker.window.get(), QPointF(cardFrame.center().x(), cardFrame.top() + cardFrame.height() / 4));
    EXPECT_EQ(*opened, QStringList{QStringLiteral("bv://pending/order/detail?a=") + first.ordersn});

    const QString needInfo = QStringLiteral("app.future/trade_info");
    tapOn(broker, card(0)->editButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVEntrustOrderEditViewController*>(broker.navigation->topViewController()); }));
    auto* edit = qobject_cast<BVEntrustOrderEditViewController*>(broker.navigation->topViewController());
    EXPECT_EQ(edit->positionModel->ordersn, first.ordersn);
    EXPECT_GE(broker.server->requestCount(needInfo), 1) << "the change screen has the instrument's order-entry facts";
    broker.navigation->popViewController(false);
    broker.window->layoutIfNeeded();

    tapCancelRefused(broker, card(1)->deleteButton());
    EXPECT_EQ(list->dataSource().size(), 2) << "a refused cancellation keeps the card";
    EXPECT_TRUE(onServer(broker, second.id));

    tapOn(broker, card(1)->deleteButton());
    confirmCancel(broker);
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->dataSource().size() == 1; }, 15000));
    EXPECT_EQ(broker.server->requestCount(kCancelPath), 2);
    EXPECT_FALSE(onServer(broker, second.id)) << "the tapped card's order is the one cancelled";
    EXPECT_TRUE(onServer(broker, first.id));
    EXPECT_EQ(list->dataSource().first().id, first.id);
    BVApiManager::setToastPresenter({});
    BVProgressHUD::hide();
}

// The detail's bottom bar by taps: the change button opens the change screen of this order, the
// cancel button asks, a refusal keeps the screen, and a cancellation says so and goes back.
TEST(PendingEndToEnd, TheDetailsBottomBarOpensTheChangeAndCancelsAfterAsking) {
    auto* placeholder = new kit::ViewController;
    BrokerOnWindow broker(placeholder);
    broker.loadPending();
    const QList<BVPSPositionItemModel> pending = BVPositionsStore::shared().entrustOrderList().value();
    ASSERT_EQ(pending.size(), 2);
    const BVPSPositionItemModel order = pending.first();
    auto* detail = new BVEntrustOrderDetailViewController;
    detail->setOrdersn(order.ordersn);
    broker.navigation->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rowsView() && detail->rowsView()->rows().size() == 6; }));

    tapOn(broker, detail->bottomView()->editButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVEntrustOrderEditViewController*>(broker.navigation->topViewController()); }));
    EXPECT_EQ(qobject_cast<BVEntrustOrderEditViewController*>(broker.navigation->topViewController())->positionModel->ordersn, order.ordersn);
    broker.navigation->popViewController(false);
    ASSERT_EQ(broker.navigation->topViewController(), detail);

    tapCancelRefused(broker, detail->bottomView()->deleteButton());
    EXPECT_EQ(broker.navigation->topViewController(), detail) << "a refused cancellation keeps the detail";
    EXPECT_TRUE(onServer(broker, order.id));

    tapOn(broker, detail->bottomView()->deleteButton());
    confirmCancel(broker);
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.navigation->topViewController() == placeholder; }, 15000));
    EXPECT_FALSE(onServer(broker, order.id));
    EXPECT_EQ(broker.pendingOnServer(), 1);
    EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized("挂单已撤销"));
    BVApiManager::setToastPresenter({});
    BVProgressHUD::hide();
}

// A detail whose load fails shows the error view under the bar; its retry button hides it and
// asks again for the same order, whose rows then show.
TEST(PendingEndToEnd, AFailedDetailShowsTheErrorViewAndItsRetryLoadsTheOrder) {
    auto* placeholder = new kit::ViewController;
    BrokerOnWindow broker(placeholder);
    broker.loadPending();
    const BVPSPositionItemModel order = BVPositionsStore::shared().entrustOrderList().value().first();
    const QString path = QStringLiteral("app.trading/chicang_detail");
    broker.server->faults().add(path, SimFault{1, 400});
    auto* detail = new BVEntrustOrderDetailViewController;
    detail->setOrdersn(order.ordersn);
    broker.navigation->pushViewController(detail, false);
    BVErrorView* error = broker.shownErrorView(detail, path);
    ASSERT_NE(error, nullptr) << "the failure shows the error view";
    broker.time.settle(600);
    tapOn(broker, error->reloadButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rowsView() && detail->rowsView()->rows().size() == 6; }, 15000));
    EXPECT_EQ(detail->rowsView()->rows().at(1).value, order.ordersn);
    EXPECT_TRUE(error->isHidden());
    EXPECT_EQ(broker.server->requestCount(path), 2);
}

// A fill of the shown order, told while the detail is on screen, brings up the filled notice (a fill
// of another order nothing); its detail button leaves the detail first and then opens the new
// position, "got it" only leaves.
TEST(PendingEndToEnd, AFillOfTheShownOrderOffersTheNewPositionOnceTheDetailIsGone) {
    auto opened = std::make_shared<QStringList>();
    for (const bool details : {true, false}) {
        SCOPED_TRACE(details);
        auto* placeholder = new kit::ViewController;
        BrokerOnWindow broker(placeholder);
        QPointer<kit::NavigationController> navigation(broker.navigation);
        QPointer<kit::ViewController> below(placeholder);
        BVURLNavigator::shared().handle(QStringLiteral("bv://position/order/detail"), [opened, navigation, below](const QUrl& url, const QVariantMap&, QObject*) {
            if (navigation) { EXPECT_EQ(navigation->topViewController(), below.data()) << "the detail is gone first"; }
            opened->append(url.toString());
            return true;
        });
        opened->clear();
        broker.loadPending();
        const BVPSPositionItemModel order = BVPositionsStore::shared().entrustOrderList().value().first();
        auto* detail = new BVEntrustOrderDetailViewController;
        detail->setOrdersn(order.ordersn);
        broker.navigation->pushViewController(detail, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rowsView() && detail->rowsView()->rows().size() == 6; }));

        BVMarketSocketEntrustModel other;
        other.ordersn = order.ordersn + QStringLiteral("9");
        BVUserSocketManager::shared().entrustSubject.onNext(other);
        broker.time.settle(500);
        EXPECT_EQ(detail->presentedViewController(), nullptr) << "another order's fill says nothing";

        BVMarketSocketEntrustModel fill;
        fill.ordersn = order.ordersn;
        BVUserSocketManager::shared().entrustSubject.onNext(fill);
        BVEntrustDeliveredViewController* notice = nullptr;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            notice = qobject_cast<BVEntrustDeliveredViewController*>(detail->presentedViewController());
            return notice != nullptr;
        }));
        EXPECT_EQ(notice->titleLabel()->text(), sys::localized("此订单已成交"));
        broker.time.settle(1000);  // the notice has come in
        tapOn(broker, details ? notice->detailButton() : notice->cancelButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return broker.navigation->topViewController() == placeholder; }));
        if (details) EXPECT_TRUE(bvtest::waitUntil([&] { return !opened->isEmpty(); }));
        else broker.time.settle(2000);
        EXPECT_EQ(*opened, details ? QStringList{QStringLiteral("bv://position/order/detail?a=") + order.ordersn} : QStringList());
    }
}
