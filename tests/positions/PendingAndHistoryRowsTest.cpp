// What the pending-order cards, the history rows and the history filter panels show and choose.
#include "PositionsFixture.h"
#include "base/alert/BVAlertView.h"
#include "base/recordfilter/BVDetailTimeFilterViewModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/text/Label.h"
#include "support/Taps.h"
#include "rx/TestScheduler.h"
#include "kit/controller/ViewController.h"
#include "kit/anim/Clock.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/ImageView.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "positions/list/BVPositionStateViews.h"
#include "positions/pending/BVEntrustOrderViewController.h"
#include "support/TestSupport.h"
#include "positions/history/BVPSHistoryCells.h"
#include "positions/history/BVPSHistoryFilterModels.h"
#include "positions/history/BVPSHistoryTexts.h"
#include "positions/instrument/BVTradeNumberPendingView.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "positions/pending/BVEntrustDeleteAlertView.h"
#include "positions/pending/BVEntrustOrderCell.h"
#include "positions/pending/BVEntrustOrderTexts.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "shared/bottombar/BVTradeNumberPendingViewModel.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// A buy order that tests change field by field. Its id 77 and its number P1 differ, so a test can
// tell which of them a text or a callback carries; the buy and sell prices differ likewise.
BVPSPositionItemModel pendingRow() {
    BVPSPositionItemModel order;
    order.id = "77";
    order.ordersn = "P1";
    order.futureName = "Gold";
    order.orderType = "1";
    order.nums = "1.500";
    order.tradeUnit = "Lots";
    order.multi = "100";
    order.discount = "0";
    order.isNew = "1";
    order.priceDigits = 5;
    order.price = 1.1;
    order.buyPrice = 1.2345;
    order.sellPrice = 1.2341;
    order.createTime = "1779291000";
    return order;
}

// As a member, the locale is set before each test body runs and lasts until the fixture is
// destroyed.
struct RowsTest : testing::Test {
    bvtest::LocaleScope english{"en_US"};
};

TEST_F(RowsTest, PendingCardTexts) {
    const BVEntrustOrderTexts buy = entrustOrderTexts(pendingRow());
    EXPECT_EQ(buy.lots, "1.5 Lots");
    EXPECT_EQ(buy.orderPrice, "@ 1.10000");
    EXPECT_EQ(buy.nowPrice, "1.23450") << "a buy fills at the buy price";
    EXPECT_EQ(buy.leverage, "100X");
    EXPECT_TRUE(buy.showsNew);
    EXPECT_FALSE(buy.showsCoupon);
    EXPECT_TRUE(buy.orderId.endsWith(": P1"));
    // Type "2" switches to the sell price. A discount of "0" hides the coupon mark but an empty
    // one shows it, so empty must not be read as zero.
    BVPSPositionItemModel sell = pendingRow();
    sell.orderType = "2";
    sell.createTime = "soon";
    sell.discount = "";
    const BVEntrustOrderTexts texts = entrustOrderTexts(sell);
    EXPECT_EQ(texts.nowPrice, "1.23410");
    EXPECT_TRUE(texts.date.endsWith(": ")) << "no date for a creation time that is not a number";
    EXPECT_TRUE(texts.showsCoupon);
}

TEST_F(RowsTest, HistoryRowTexts) {
    struct Case { const char* ykprice; const char* profit; BVPSProfitTone tone; };
    // Sign and tone come from the value before rounding: 0.001 reads "+0.00" and still counts as a
    // rise, while 0.00 has no sign and is flat. A leading space makes " 5" no number, and like an
    // empty text it leaves the bare "$".
    for (const Case& c : {Case{"12.5", "$+12.50", BVPSProfitTone::rise}, Case{"-3", "$-3.00", BVPSProfitTone::fall},
                          Case{"0.00", "$0.00", BVPSProfitTone::flat}, Case{"0.001", "$+0.00", BVPSProfitTone::rise},
                          Case{" 5", "$", BVPSProfitTone::flat}, Case{"", "$", BVPSProfitTone::flat}}) {
        BVPSPositionItemModel record = pendingRow();
        record.ykprice = QString::fromLatin1(c.ykprice);
        const BVPSHistoryTexts texts = historyTexts(record);
        EXPECT_EQ(texts.profit, c.profit) << c.ykprice;
        EXPECT_EQ(texts.tone, c.tone) << c.ykprice;
    }
    BVPSPositionItemModel closed = pendingRow();
    // Status "2" is not cancelled, "-1" is. Both prices follow priceDigits, so 1.25 becomes 1.250,
    // and a discount of "0.00" counts as zero just like "0".
    closed.status = "2";
    closed.priceDigits = 3;
    closed.price = 1.5;
    closed.saleprice = 1.25;
    closed.discount = "0.00";
    closed.endTime = "1779291000";
    const BVPSHistoryTexts texts = historyTexts(closed);
    EXPECT_FALSE(texts.cancelled);
    EXPECT_EQ(texts.openPrice, "1.500");
    EXPECT_EQ(texts.closePrice, "1.250");
    EXPECT_FALSE(texts.showsCoupon);
    closed.status = "-1";
    EXPECT_TRUE(historyTexts(closed).cancelled);
    EXPECT_EQ(historyTexts(closed).pendingPrice, "@ 1.500");
}

TEST_F(RowsTest, HistoryCellsShowTheirRecord) {
    BVPSPositionItemModel record = pendingRow();
    record.status = "2";
    record.ykprice = "-4";
    BVPSHistoryOverCell closed;
    closed.resize(343, 126);
    closed.configure(record);
    EXPECT_EQ(closed.plLabel()->text(), "$-4.00");
    EXPECT_EQ(closed.plLabel()->textColor(), BVTradeColorManager::shared().selfDownColor());
    // The same record, still with status "2", goes to the other cell, which writes the cancelled
    // text all the same. The cell does not check the status, so the caller must choose the right
    // one.
    BVPSHistoryCell cancelled;
    cancelled.configure(record);
    EXPECT_EQ(cancelled.stateLabel()->text(), sys::localized(QStringLiteral("已撤销")));
    EXPECT_EQ(cancelled.currentLabel()->text(), "@ 1.10000");
}

// Keeps the calls in order, so a test can check what was reported and how often. The index is the
// card's tag at the time of the call.
struct RecordingDelegate : BVEntrustOrderCellDelegate {
    QList<int> edits;
    QList<std::pair<int, QString>> deletes;
    void entrustOrderCellDidTapEdit(int index) override { edits.append(index); }
    void entrustOrderCellDidConfirmDelete(int index, const QString& orderId) override { deletes.append({index, orderId}); }
};

TEST_F(RowsTest, ACardCancelsTheOrderItShowedWhenItsConfirmationOpened) {
    // Animations run on this clock, which stands still until tapOn moves it. Clock and mock are
    // declared before the window and so outlive it.
    const auto clock = rx::TestScheduler::make();
    const kit::Clock::Mock mock{clock};
    kit::Window window;
    auto* root = new kit::ViewController;
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    RecordingDelegate delegate;
    auto* card = new BVEntrustOrderCell;
    root->view()->addSubview(card);
    card->setFrame({0, 200, 375, scaledToWidth(126)});
    card->delegate = &delegate;
    card->tag = 3;
    card->configure(pendingRow());
    // A tap where the window shows `view`, once what came up before has popped up.
    const auto tapOn = [&](kit::View* view) {
        clock->advanceBy(std::chrono::milliseconds(300));
        window.layoutIfNeeded();
        bvtest::tapOn(&window, view);
    };
    tapOn(card->editButton());
    EXPECT_EQ(delegate.edits, QList<int>{3});
    tapOn(card->deleteButton());
    auto* alert = qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->tipLabel()->text(), BVEntrustDeleteAlertView::questionText("Gold"));
    // Reused for another row before the user confirms.
    BVPSPositionItemModel other = pendingRow();
    // The deletion must still go to order 77, which the question was about, although the card now
    // shows 88. The index is not held in the same way: the delegate gets 5, the tag at the moment
    // of confirming. The id, not the index, tells which order to cancel.
    other.id = "88";
    card->tag = 5;
    card->configure(other);
    tapOn(alert->sureButton());
    ASSERT_EQ(delegate.deletes.size(), 1);
    EXPECT_EQ(delegate.deletes.first(), std::make_pair(5, QStringLiteral("77")));
    tapOn(card->deleteButton());
    alert = qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView());
    ASSERT_NE(alert, nullptr);
    tapOn(alert->cancelButton());
    // A deletion put off with deleteLater may stay queued outside an event loop, so DeferredDelete
    // events are sent by name before the alert is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr) << "the question went with the cancel";
    EXPECT_EQ(delegate.deletes.size(), 1) << "cancel runs nothing";
    // Even without a name to fill in, the placeholder must not reach the user.
    EXPECT_FALSE(BVEntrustDeleteAlertView::questionText("").contains("%@"));
}

TEST_F(RowsTest, OrderFilterConfirmsTitlesAndCodesAndRecoversOnClose) {
    // Row 0 is the status and row 1 the side, and confirm() gives their codes in that order. With
    // nothing chosen both codes are empty and the title is the plain one.
    BVDetailOrderFilterViewModel model(historyOrderFilterConfig());
    BVDetailOrderFilterChoice choice = model.confirm();
    EXPECT_EQ(choice.title, sys::localized(QStringLiteral("订单")));
    EXPECT_EQ(choice.codes, QStringList({"", ""}));
    struct Case { int status, side; const char *statusCode, *sideCode; };
    // One chosen row is enough for the "已筛选" title. The numbers are positions in a row, not codes:
    // status position 2 gives "-1" and position 1 gives "2".
    for (const Case& c : {Case{2, 0, "-1", ""}, Case{1, 2, "2", "2"}, Case{0, 1, "", "1"}}) {
        model.select(0, c.status);
        model.select(1, c.side);
        choice = model.confirm();
        EXPECT_EQ(choice.title, sys::localized(QStringLiteral("已筛选")));
        EXPECT_EQ(choice.codes.at(0), c.statusCode);
        EXPECT_EQ(choice.codes.at(1), c.sideCode);
    }
    model.select(0, 1);
    model.select(1, 0);
    model.confirm();
    // reset() changes the panel's selection but not the confirmed one, which recover() brings
    // back.
    model.reset();
    EXPECT_EQ(model.dataSource().at(0).selectIndex, 0);
    model.recover();
    EXPECT_EQ(model.dataSource().at(0).selectIndex, 1) << "the closed panel shows what is in force";
}

TEST_F(RowsTest, TimeFilterPresetsCountBackFromEachRequestAndCustomDaysAreWhole) {
    BVDetailTimeFilterViewModel model;
    EXPECT_EQ(model.dataSource().first().selectIndex, 2) << "three months";
    // A chosen preset is pending until confirm(), so recover() drops it and returns to the three
    // months in force.
    model.selectPreset(0);
    model.recover();
    EXPECT_EQ(model.pending().preset, BVDetailTimeRange::Preset::ThreeMonths) << "not confirmed";
    model.selectPreset(0);
    const BVDetailTimeRange week = model.confirm();
    const QDateTime monday(QDate(2026, 5, 18), QTime(9, 0), QTimeZone::utc());
    // The week is kept as a preset and turned into dates at each request. Resolved on Wednesday 20
    // May at 9:00, it begins on 13 May at 9:00; dates fixed at the confirmation would go stale.
    const QDateTime wednesday = monday.addDays(2);
    EXPECT_EQ(week.resolve(wednesday).first, wednesday.addDays(-7));
    EXPECT_EQ(week.resolve(wednesday).second, wednesday);

    // Picking a day leaves the presets, so none of them stays selected and the index becomes -1.
    model.setStartDay(QDate(2026, 5, 1), monday);
    EXPECT_EQ(model.dataSource().first().selectIndex, -1);
    model.setEndDay(QDate(2026, 5, 10), monday);
    const BVDetailTimeRange custom = model.confirm();
    EXPECT_EQ(custom.title(), sys::localized(QStringLiteral("自定义")));
    // The start day begins at 00:00:00 and the end day runs to 23:59:59, so orders late on 10 May
    // still fall within the range.
    const auto [start, end] = custom.resolve(monday);
    EXPECT_EQ(start, QDateTime(QDate(2026, 5, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(end, QDateTime(QDate(2026, 5, 10), QTime(23, 59, 59), QTimeZone::utc())) << "the end day counts whole";
    // A custom end on today's date is the request's moment.
    model.setEndDay(monday.date(), monday);
    // Here the range ends at 9:00, the moment passed to resolve(), and not at 23:59:59, which
    // would still lie ahead.
    EXPECT_EQ(model.confirm().resolve(monday).second, monday);
    model.reset();
    EXPECT_EQ(model.pending().preset, BVDetailTimeRange::Preset::ThreeMonths);
}

} // namespace

// The fold-out's pending tab: this instrument's pending orders as cards, a card tap that marks the
// order seen in the app-wide list (by its id) and the empty notice.
namespace {

// quoteCode and futureId take the same code, so the order belongs to the instrument whichever of
// the two is compared.
BVPSPositionItemModel foldOutPendingOrder(const QString& id, const QString& code, const QString& isNew = QStringLiteral("0")) {
    BVPSPositionItemModel o;
    o.id = id;
    o.ordersn = QStringLiteral("SN") + id;
    o.quoteCode = code;
    o.futureId = code;
    o.isNew = isNew;
    o.demoMode = QStringLiteral("1");
    return o;
}

// The order of the members matters: the view model needs the requests and the scheduler, and the
// view needs the view model. They are destroyed in reverse, the view first.
struct FoldOutPendingTab {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<BVTradeNumberPendingViewModel> vm = std::make_shared<BVTradeNumberPendingViewModel>(BVTradeNumberPendingViewModel::Services{
        requests, &BVPositionsStore::shared(), &BVFundsStore::shared(), std::make_shared<bvtest::FakeQuoteFeed>(), time.scheduler, [] {}});
    BVTradeNumberPendingView view{vm};
    FoldOutPendingTab() { view.setFrame({0, 0, 375, 322}); }
    // The positions store is shared by the whole process, so the orders are taken out again. This
    // body runs before the members are destroyed, so the view is still there when the list
    // empties.
    ~FoldOutPendingTab() { BVPositionsStore::shared().entrustOrderList().accept({}); }
    void settle() {
        // The flush runs the queued updates and the layout then places their result, so the order
        // can't be turned round.
        time.flush();
        view.layoutIfNeeded();
    }
};

} // namespace

TEST(InstrumentPendingTab, ShowsOnlyThisInstrumentsOrdersAndATapMarksTheOrderSeenByItsId) {
    FoldOutPendingTab tab;
    BVPositionsStore::shared().entrustOrderList().accept(
        {foldOutPendingOrder("1", "XAUUSD"), foldOutPendingOrder("2", "EURUSD", "1"), foldOutPendingOrder("3", "XAUUSD"), foldOutPendingOrder("4", "EURUSD")});
    // The orders are in the store before the instrument is named. Its code then picks the two
    // EURUSD orders, in the order of the store's list.
    tab.view.quoteCodeSubject.onNext(QStringLiteral("EURUSD"));
    tab.settle();
    ASSERT_EQ(tab.view.rows().size(), 2);
    EXPECT_EQ(tab.view.rows()[0].id, "2");
    EXPECT_EQ(tab.view.rows()[1].id, "4");
    EXPECT_FALSE(kit::EmptyState::of(tab.view.collectionView())->isShown());

    // The argument is a place in the filtered list, where 0 is order "2". The same place in the
    // store's list holds order "1", so the order has to be looked up by id.
    tab.view.selectCard(0);
    tab.settle();
    const QList<BVPSPositionItemModel> stored = BVPositionsStore::shared().entrustOrderList().value();
    // Order "2" is second in the app-wide list though first on the card list.
    EXPECT_EQ(stored[1].isNew, "0");
    EXPECT_EQ(stored[0].isNew, "0");
    EXPECT_EQ(tab.view.rows()[0].isNew, "0");
    tab.view.selectCard(7);  // a row that is not there does nothing
}

TEST(InstrumentPendingTab, AnInstrumentWithoutPendingOrdersShowsTheNotice) {
    FoldOutPendingTab tab;
    // The store is not empty, so the notice must depend on the filtered rows and not on the whole
    // list.
    BVPositionsStore::shared().entrustOrderList().accept({foldOutPendingOrder("1", "XAUUSD")});
    tab.view.quoteCodeSubject.onNext(QStringLiteral("EURUSD"));
    tab.settle();
    EXPECT_TRUE(tab.view.rows().isEmpty());
    kit::EmptyState* empty = kit::EmptyState::of(tab.view.collectionView());
    EXPECT_TRUE(empty->isShown());
    EXPECT_EQ(empty->titleLabel()->text(), sys::localized(QStringLiteral("当前无挂单")));
}

TEST(InstrumentPendingTab, TheFoldOutsSecondTabShowsThePendingList) {
    BVTradePositionContentView content;
    content.setFrame({0, 0, 375, 322});
    content.switchTab(1);
    EXPECT_FALSE(content.pendingView()->isHidden());
    content.switchTab(0);
    EXPECT_TRUE(content.pendingView()->isHidden());
}

namespace {

// The pending-orders page in its window over the store: no orders show the "no pending orders" view
// of its Part's size; the list stops a tab bar above the bottom; a tap on a card marked new clears
// the mark in the store and opens the order's detail; a quote of the card's instrument refills the
// card on screen with the side price that fills the order.
struct PendingListScreenTest : bvtest::PositionsFixture {
    bvtest::LocaleScope english{"en_US"};
    // Held by pointer so that SetUp can create it after the base fixture and TearDown can destroy
    // it while the fixture's members still stand.
    std::unique_ptr<kit::Window> window;
    BVEntrustOrderViewController* list = nullptr;
    void SetUp() override {
        PositionsFixture::SetUp();
        window = std::make_unique<kit::Window>();
        window->makeKeyAndVisible();  // as in the app: the window stands before the tab's pages load
        list = new BVEntrustOrderViewController(services());
        window->setRootViewController(new kit::NavigationController(list));
        settle();
    }
    void TearDown() override {
        window.reset();
        // Runs the deletions that closing the window put off, so they don't happen during a later
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void settle() {
        // A layout can queue more work and that work can call for another layout, so one round may
        // not be enough. Three is a fixed number of rounds, not a wait until nothing is left.
        for (int i = 0; i < 3; ++i) {
            flush();
            window->layoutIfNeeded();
        }
    }
    // Gives null when there is no cell for the item or it is of another class. Cells may be
    // reused, so the test asks again after a change instead of keeping the pointer.
    BVEntrustOrderCell* card(int item) const {
        return dynamic_cast<BVEntrustOrderCell*>(list->collectionView()->cellForItem(kit::IndexPath(0, item)));
    }
};

} // namespace

TEST_F(PendingListScreenTest, EmptyViewInsetNewMarkAndLivePrice) {
    kit::CollectionView* cards = list->collectionView();
    EXPECT_DOUBLE_EQ(cards->contentInset().bottom, tabBarTotalHeight());
    auto* empty = dynamic_cast<BVPositionEmptyView*>(kit::EmptyState::of(cards)->customView());
    ASSERT_NE(empty, nullptr) << "no orders: the empty view";
    EXPECT_EQ(empty->tipLabel()->text(), sys::localized("当前无挂单"));
    EXPECT_NEAR(empty->frame().width(), screenWidth() - scaledToWidth(32), 0.01);
    // The height leaves out the navigation bar and 56 points more, which are not scaled to the
    // screen, unlike the 32 of the width.
    EXPECT_NEAR(empty->frame().height(), screenHeight() - 56 - navigationBarTotalHeight(), 0.01);

    QJsonObject marked = bvtest::positionOrder("P1", "7", "1", "1", 1.1);
    marked["is_new"] = "1";
    positions.entrustOrderList().accept({BVPSPositionItemModel(sys::JSON(marked)),
                                         BVPSPositionItemModel(sys::JSON(bvtest::positionOrder("P2", "8", "2", "2", 50)))});
    settle();
    ASSERT_NE(card(0), nullptr);
    EXPECT_FALSE(card(0)->newLabel()->isHidden());
    EXPECT_TRUE(card(1)->newLabel()->isHidden());

    // The handler is not removed at the end of the test, so it holds the list by shared pointer; a
    // reference to a local would dangle.
    auto opened = std::make_shared<QStringList>();
    BVURLNavigator::shared().handle(QStringLiteral("bv://pending/order/detail"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened->append(url.toString());
        return true;
    });
    const QRectF frame = card(0)->convertRect(card(0)->bounds(), nullptr);
    bvtest::tap(window.get(), QPointF(frame.center().x(), frame.top() + frame.height() * 0.75));
    settle();
    // Comparing the whole list also shows that the tap opened the detail just once.
    EXPECT_EQ(*opened, QStringList{QStringLiteral("bv://pending/order/detail?a=P1")});
    EXPECT_EQ(positions.entrustOrderList().value().at(0).isNew, "0") << "the mark cleared in the store";
    // Clearing the mark changes the store's list, which may refill or replace the card, so it is
    // fetched again.
    ASSERT_NE(card(0), nullptr);
    EXPECT_TRUE(card(0)->newLabel()->isHidden());

    BVMarketSocketModel quote;
    // The quote reaches the second card, a sell order. Its two prices differ, so a card that took
    // the buy price would show 51.2500 instead of 51.5000.
    quote.quoteCode = QStringLiteral("Q8");
    quote.buyPrice = 51.25;
    quote.salePrice = 51.5;
    quotes->publish(quote);
    settle();
    EXPECT_EQ(card(1)->nowPriceLabel()->text(), "51.5000") << "a sell fills at the sell price";
}
