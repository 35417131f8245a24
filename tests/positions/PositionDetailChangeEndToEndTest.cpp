// A position's change screen, opened from its detail against the simulated broker on loopback ports:
// a typed take-profit saved and shown, and the stops it sends when an answer is lost.
#include "PositionsOnSimulator.h"
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "positions/detail/BVOrderDetailNavigationBar.h"
#include "base/progress/BVHeldNoticeView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "network/BVResponseRecords.h"
#include "foundation/routing/BVURLNavigator.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/closing/BVPositionDeliveredViewController.h"
#include "positions/keys/BVPositionsUserDefaultsKeys.h"
#include "positions/sheets/BVClosedAllAlertView.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVRouteScreens.h"
#include "kit/collection/CollectionView.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/detail/BVPSPositionsEditViewController.h"
#include "base/orderform/BVTradeTakeProfitView.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/KeyboardManager.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/StateColors.h"
#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest/QTest>
#include "positions/detail/BVPSPositionsEditViewModel.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPositionDetailBottomView.h"
#include "positions/detail/BVPositionDetailCell.h"
#include "positions/detail/BVPositionDetailFigures.h"
#include "kit/list/TableView.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/list/BVPSPositionViewModel.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/share/BVOrderShareViewController.h"
#include "positions/switching/BVPositionUserChangeView.h"
#include "shared/panels/BVPositionSelectCell.h"
#include "positions/tab/BVPositionsNavigationBar.h"
#include "positions/services/BVPositionsServices.h"
#include "positions/tab/BVPositionsViewController.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "simulator/SimFaults.h"
#include "simulator/SimServer.h"
#include "socket/BVQuoteFeed.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVUserSocketManager.h"
#include "socket/BVWebSocketManager.h"
#include "support/RouteSheets.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QUrlQuery>
#include <gtest/gtest.h>

using bvtest::orderCount;
using bvtest::TabOnSimulator;

// The detail's "修改" by taps: the change screen opens, a take-profit switched on and typed is saved
// by "保存" with that price, the screen goes back to the detail, whose take-profit row shows it.
TEST(PositionsEndToEnd, TheDetailsChangeScreenSavesATypedTakeProfitAndTheDetailShowsIt) {
    TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    // The detail reads its live prices from the app's own quote stream, so that stream has to run
    // before the screen opens.
    sim.streamAppQuotes();
    const std::optional<BVPSPositionItemModel> order = sim.everyDayBuyOrder();
    ASSERT_TRUE(order);
    BVUserDefaults::set(true, BVUserDefaultsKey::positionIntroViewShow);  // no tip over the bar
    kit::NavigationController* navigation = sim.tab->navigationController();
    auto* detail = new BVPositionDetailViewController;
    detail->setOrdersn(order->ordersn);
    navigation->pushViewController(detail, false);
    // A detail whose order has not been read has no rows, so the full set of 11 tells that the
    // answer has arrived and the bar's buttons can be used.
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rows().size() == 11; }));
    // Time passes and the layout is brought up to date before the tap, because the tap goes to the
    // place where the view stands at that moment; during a slide or before a layout it would land
    // elsewhere.
    const auto tapCentre = [&](kit::View* view) {
        sim.time.settle(400);
        sim.window->layoutIfNeeded();
        bvtest::tapOn(sim.window.get(), view);
    };
    tapCentre(detail->bottomView()->resumeButton());
    // Assigned anew at each poll: the cast gives null while the detail is still on top, which
    // keeps the wait going. The view must be loaded too, since the steps below reach into its
    // blocks.
    BVPSPositionsEditViewController* edit = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        edit = qobject_cast<BVPSPositionsEditViewController*>(navigation->topViewController());
        return edit && edit->isViewLoaded();
    }));
    sim.time.settle(600);
    sim.window->layoutIfNeeded();
    // A tap toggles the switch. An order that already has a take-profit opens with the block on,
    // and an unconditional tap would close it.
    if (!edit->takeProfitView()->offSwitch()->isOn()) tapCentre(edit->takeProfitView()->offSwitch());
    ASSERT_TRUE(bvtest::waitUntil([&] { return edit->takeProfitView()->offSwitch()->isOn(); }));
    // The block grows when it is switched on; its field and the save button below are used only
    // after that.
    sim.time.settle(600);
    sim.window->layoutIfNeeded();
    auto* field = edit->takeProfitView()->findChild<kit::TextField*>();
    ASSERT_NE(field, nullptr);
    const double current = sim.server->stream().currentPrices(order->quoteCode)->first;
    const int digits = int(order->priceDigits);
    // Three times the higher of market and open price lies above both, as a buy's take-profit
    // must. With 1.2 now, 1.1 at opening and 4 decimals the text is "3.6000".
    const QString target = QString::number(std::max(current, order->price) * 3, 'f', digits);
    // Qt gives keyboard focus only to a widget in the active window; without these two lines
    // focusWidget() could stay null and the key clicks would have no receiver.
    sim.window->show();
    QApplication::setActiveWindow(sim.window.get());
    field->becomeFirstResponder();
    ASSERT_TRUE(bvtest::waitUntil([&] { return QApplication::focusWidget() == field->lineEdit(); }));
    // The field may already hold a price. Without select-all and delete the typed digits would
    // join it: "1.5000" and "3.6000" would make one unreadable text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), target);
    // Editing ends before the save, so whatever the field does on losing focus is done by the time
    // the button is tapped.
    kit::KeyboardManager::resignFirstResponder();
    sim.time.settle(400);
    tapCentre(edit->configButton());
    ASSERT_TRUE(sim.sent.arrived(*sim.server, QStringLiteral("app.trading/loss_profit")));
    ASSERT_TRUE(bvtest::waitUntil([&] { return navigation->topViewController() == detail; })) << "back to the detail";
    const QString takeProfitTitle = sys::localized(QStringLiteral("止盈"));
    // Reads the rows afresh at each call, so a poll sees them change. Without a matching row the
    // text is empty, which never equals the target.
    const auto takeProfitRow = [&] {
        for (const BVTradeSuccessModel& row : detail->rows())
            if (row.title.startsWith(takeProfitTitle)) return row.value;
        return QString();
    };
    // The fallbacks differ on purpose: 0 for an unreadable row and -1 for an unreadable target, so
    // two failed parses cannot pass as equal. Comparing numbers also ignores trailing zeros.
    EXPECT_TRUE(bvtest::waitUntil([&] { return parsedDouble(takeProfitRow()).value_or(0) == parsedDouble(target).value_or(-1); }))
        << takeProfitRow().toStdString() << " " << target.toStdString();
    // Counted only after the price is back on the detail, so a save sent twice along the way would
    // show as 2.
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/loss_profit")), 1);
    // The socket manager is shared by the whole process and outlives this test, as do the stored
    // defaults; both are put back for the tests that follow.
    BVWebSocketManager::shared().socketManager()->disconnect();
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::positionIntroViewShow);
}

// A stop change the broker accepted shows in the stored position at once; one whose answer is
// lost holds the notice of the unknown outcome until the reloaded positions show what was kept.
TEST(PositionsEndToEnd, AcceptedStopsShowAtOnceAndALostAnswerWaitsForTheReloadedPositions) {
    TabOnSimulator sim(QStringLiteral("demo@brisvale.example"));
    ASSERT_TRUE(sim.tab);
    ASSERT_TRUE(sim.refreshed(QStringLiteral("1")));
    const std::optional<BVPSPositionItemModel> order = sim.everyDayBuyOrder();
    ASSERT_TRUE(order);
    BVPositionsServices services = BVPositionsServices::live();
    // The feed is replaced before the view model is built from these services, so its prices come
    // from the simulated market.
    services.quoteFeed = BVQuoteFeed::of(*sim.market);
    BVPSPositionsEditViewModel vm(services);
    // Behaviour subjects hand their present value to a new subscriber, so both switches and texts
    // have a state from the start. The stop-loss stays off and empty throughout; only the
    // take-profit changes.
    rx::BehaviorSubject<bool> profitOn{true}, lossOn{false};
    rx::BehaviorSubject<QString> profitText{QString()}, lossText{QString()};
    // Nothing is ever sent through "none": it fills the inputs this test does not use. "save"
    // plays the tap on the button.
    rx::PublishSubject<rx::Unit> none, save;
    BVTradeInfoModel info;
    info.unitPrice = QStringLiteral("0.01");
    info.priceDigits = int(order->priceDigits);
    const auto out = vm.transform({rx::just(*order), rx::just(info), profitOn.asObservable(), none.asObservable(), profitText.asObservable(),
                                   lossOn.asObservable(), none.asObservable(), lossText.asObservable(), save.asObservable()});
    rx::DisposeBag bag;
    QString current;
    int saved = 0;
    bag.insert(out.currentPrice.subscribe([&](const QString& price) { current = price; }));
    bag.insert(out.setSuccess.subscribe([&](const std::pair<QString, QString>&) { ++saved; }));
    // An empty or unreadable price counts as 0, so this waits for a real quote, from which the
    // prices below are worked out.
    ASSERT_TRUE(bvtest::waitUntil([&] { return parsedDouble(current).value_or(0) > 0; }));
    // Looks the order up in the store at each call. The marker for a missing order keeps it apart
    // from an order that is there with an empty take-profit.
    const auto storedStop = [&] {
        for (const BVPSPositionModel& group : sim.positions.positionList().value())
            for (const BVPSPositionItemModel& item : group.list)
                if (item.id == order->id) return item.stopProfit;
        return QStringLiteral("<gone>");
    };
    const double above = std::max(parsedDouble(current).value_or(0), order->price) * 3;
    const int digits = int(order->priceDigits);
    const QString first = QString::number(above, 'f', digits);
    // Taken before the save: an unchanged count afterwards shows that the new price came from the
    // accepted change and not from a fresh pull of the positions.
    const int reloads = sim.server->requestCount(QStringLiteral("app.trading/chicang"));
    // The text goes in before the save; the other way round the save would meet the initial empty
    // text.
    profitText.onNext(first);
    save.onNext(rx::Unit());
    ASSERT_TRUE(bvtest::waitUntil([&] { return saved == 1; }));
    // Checked without waiting: the store must already hold the price when success is reported. The
    // comparison uses the canonical form, since the text sent is padded to the order's decimals.
    EXPECT_EQ(storedStop(), canonicalDecimalString(first)) << "the store kept the old take-profit";
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/chicang")), reloads) << "no pull needed";

    QStringList managerToasts;  // the request manager's own messages
    // Messages are recorded and still put on screen, so one from the request manager could really
    // get in the way of the held notice.
    BVApiManager::setToastPresenter([&managerToasts](int style, const QString& text) {
        managerToasts << text;
        BVProgressHUD::show(unsigned(style), text);
    });
    // Put back before the list goes, also when an assertion ends the test early.
    const auto restorePresenter = qScopeGuard([] {
        BVApiManager::setToastPresenter({});
        BVProgressHUD::hide();
    });
    // The broker carries out the change but its answer is dropped, so the client cannot tell
    // whether it took effect. Added after the first save, which therefore got its answer.
    SimFault lost;
    lost.drop = true;
    lost.execute = true;
    sim.server->faults().add(QStringLiteral("app.trading/loss_profit"), lost);
    // A tenth higher than the first price, for example "3.9600" after "3.6000", so the value
    // already stored cannot satisfy the wait below.
    const QString second = QString::number(above * 1.1, 'f', digits);
    profitText.onNext(second);
    save.onNext(rx::Unit());
    const QString notice = sys::localized(QStringLiteral("订单结果未确认，请查看持仓"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return BVHeldNoticeView::current() && BVHeldNoticeView::current()->text() == notice; }));
    // No answer brought this price, so it can only reach the store through reloaded positions.
    ASSERT_TRUE(bvtest::waitUntil([&] { return storedStop() == canonicalDecimalString(second); })) << "the reload shows what the broker kept";
    sim.time.settle(250);  // past the request manager's toast delay
    // Looked at a second time because a late toast could have replaced the notice after the first
    // check; the null test comes before the text is read.
    ASSERT_TRUE(BVHeldNoticeView::current());
    EXPECT_EQ(BVHeldNoticeView::current()->text(), notice);
    EXPECT_TRUE(managerToasts.isEmpty()) << "the request manager shows nothing of its own: " << managerToasts.join(" | ").toStdString();
    EXPECT_EQ(saved, 1) << "no success for an outcome nobody answered";
    ASSERT_TRUE(sim.sent.arrived(*sim.server, QStringLiteral("app.trading/loss_profit")));
    // One request for each of the two saves: sending the change again after the lost answer would
    // make it 3.
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/loss_profit")), 2);
}
