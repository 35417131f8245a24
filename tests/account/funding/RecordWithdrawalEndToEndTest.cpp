// The withdrawal records page against the simulated broker, the demo user signed in, in a window:
// the seeded orders by day with the total withdrawn, the status filter by taps, a cancelled order
// swiped away (one delete request), and a tap opening the order's detail route with its id.
#include "account/funds/BVFundsScreens.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "account/funds/BVFundsChangeAmountView.h"
#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeOrderIdView.h"
#include "account/funds/BVFundsChangeRelevanceView.h"
#include "account/funds/BVFundsChangeTopView.h"
#include "account/funds/BVFundsChangeTypeView.h"
#include "account/records/detail/BVDepositRecordDetailCopyCell.h"
#include "account/records/detail/BVWithdrawalRecordDetailViewController.h"
#include "account/records/lists/BVWithdrawalRecordViewController.h"
#include "account/records/BVRecordScreens.h"
#include "base/alert/BVAlertView.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "simulator/books/SimWithdrawBook.h"
#include "base/progress/BVProgressHUD.h"
#include "simulator/SimFaults.h"
#include "RecordLiveResult.h"
#include "socket/BVUserSocketManager.h"
#include "socket/UserEventRecords.h"
#include "support/PacedTime.h"
#include "support/PaintLog.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"

#include <QCoreApplication>
#include <algorithm>
#include <QJsonObject>

namespace {

QString withdrawalShot(const QString& name) {
    const QString dir = bvtest::shotsFolder();
    return dir + QStringLiteral("/records-") + name + QStringLiteral(".png");
}

const QString kWithdrawalDeletePath = QStringLiteral("app.user/del_tixian_order");

struct WithdrawalBroker : bvtest::SimulatorWindow {
    QStringList opened;

    explicit WithdrawalBroker(const kit::DeviceProfile& profile = kit::DeviceProfile::phone(), const QString& language = QStringLiteral("en"))
        : SimulatorWindow(profile, language) {
        signIn();
        BVFundsScreens::registerScreens();
        BVRecordScreens::registerScreens();
        show();
        for (const char* route : {"bv://account/withdraw/record/detail"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened << url.toString();
                return true;
            });
    }
    ~WithdrawalBroker() {
        for (QLatin1StringView name : {BVScreenName::transactionDetails, BVScreenName::fundsChangesPage, BVScreenName::fundsChangeDetail,
                                       BVScreenName::withdrawalRecordsPage, BVScreenName::withdrawalRecordDetail})
            BVRouteScreens::add(name, {});
    }
    BVWithdrawalRecordViewController* openPage() {
        auto* details = new BVTransactionDetailsViewController;
        details->selectIndex = 3;
        navigation->pushViewController(details, false);
        window->layoutIfNeeded();
        return qobject_cast<BVWithdrawalRecordViewController*>(details->madePage(3));
    }
    // A finger dragged leftward by `dx` across `view`, slowly enough to be no fling.
    void swipeLeft(kit::View* view, double dx) {
        const QPointF from = centre(view) + QPointF(view->bounds().width() / 2 - 10, 0);
        dragSideways(from, -dx);
        time.settle(400);
    }
    void picture(const QString& name) {
        time.settle(400);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), withdrawalShot(name)));
    }
    // The shown card of day `item`.
    BVDepositRecordCell* card(BVWithdrawalRecordViewController* page, int item) {
        window->layoutIfNeeded();
        return static_cast<BVDepositRecordCell*>(page->collectionView()->cellForItem(kit::IndexPath::forItem(item, 0)));
    }
};

// A withdrawal of `cents` to the user's USDT wallet on TRC20, as the book keeps one.
SimWithdrawBook::Order usdtWithdrawal(const QString& user, qint64 cents, const QString& rmbPrice) {
    SimWithdrawBook::Order order;
    order.userId = user;
    order.cents = cents;
    order.rmbPrice = rmbPrice;
    order.currency = QStringLiteral("USDT");
    order.rate = QStringLiteral("1");
    order.walletType = QStringLiteral("usdt");
    order.walletTypeName = QStringLiteral("USDT");
    order.walletContent = QJsonObject{{"network", "TRC20"}, {"address", "T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"}};
    return order;
}

int shownOrders(const QList<BVWithdrawalRecordSectionModel>& days) {
    int n = 0;
    for (const auto& day : days) n += int(day.list.size());
    return n;
}

} // namespace

TEST(RecordWithdrawalEndToEnd, ListFilterSwipeDeleteAndOpenTheDetail) {
    WithdrawalBroker broker;
    BVWithdrawalRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->list().isEmpty(); }));
    EXPECT_TRUE(page->list().first().isSelect);
    const int all = shownOrders(page->list());
    EXPECT_GE(all, 8);  // the seeded orders of the last three months
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->allView()->valueLabel()->text().startsWith("$"); }));
    EXPECT_FALSE(page->allView()->valueLabel()->text().contains('-')) << "the total withdrawn is an amount, not a debit";
    broker.picture(QStringLiteral("withdrawals-phone-dark"));

    // The failed orders by taps on the status panel, then all again.
    broker.tapOn(page->buttonView()->stateButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->orderFilter()->isHidden(); }));
    broker.time.settle(400);
    broker.tapOn(page->orderFilter()->selectView()->optionButton(0, 2));
    broker.tapOn(page->orderFilter()->buttonView()->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return !page->list().isEmpty() && std::ranges::all_of(page->list(), [](const BVWithdrawalRecordSectionModel& day) {
            return std::ranges::all_of(day.list, [](const BVWithdrawalRecordModel& m) { return m.status == QLatin1String("2"); });
        });
    }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->orderFilter()->isHidden(); }));
    broker.time.settle(600);
    broker.tapOn(page->buttonView()->stateButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->orderFilter()->isHidden(); }));
    broker.time.settle(400);
    broker.tapOn(page->orderFilter()->selectView()->optionButton(0, 0));
    broker.tapOn(page->orderFilter()->buttonView()->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return shownOrders(page->list()) == all; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->orderFilter()->isHidden(); }));
    broker.time.settle(400);

    // A cancelled order swipes away with one request.
    int day = -1, row = -1;
    for (int d = 0; d < page->list().size() && day < 0; ++d)
        for (int r = 0; r < page->list()[d].list.size(); ++r)
            if (page->list()[d].list[r].status == QLatin1String("-1") && page->list()[d].isSelect) {
                day = d;
                row = r;
                break;
            }
    ASSERT_GE(day, 0);
    const QString id = page->list()[day].list[row].id;
    page->collectionView()->scrollToItem(kit::IndexPath::forItem(day, 0), kit::CollectionScrollPosition::Top, false);
    BVDepositRecordCell* card = broker.card(page, day);
    ASSERT_NE(card, nullptr);
    broker.swipeLeft(card->showTableView()->cellForRow({0, row}), 300);
    ASSERT_TRUE(bvtest::waitUntil([&] { return shownOrders(page->list()) == all - 1; }));
    broker.time.settle(400);
    EXPECT_EQ(broker.server->requestCount(kWithdrawalDeletePath), 1);

    // A tap on an order opens its detail route with its id.
    card = broker.card(page, day);
    ASSERT_NE(card, nullptr);
    const QString next = card->list3().first().id;
    broker.tapOn(card->showTableView()->cellForRow({0, 0}));
    ASSERT_EQ(broker.opened.size(), 1);
    EXPECT_EQ(broker.opened.first(), "bv://account/withdraw/record/detail?a=" + next);
    EXPECT_NE(next, id);

    // A long press previews the order's detail screen, loaded with its id.
    const QPointF pressed = broker.centre(card->showTableView()->cellForRow({0, 0}));
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, pressed);
    broker.time.settle(700);
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, pressed);
    kit::ContextMenuOverlay* menu = nullptr;
    for (auto* open : broker.window->findChildren<kit::ContextMenuOverlay*>())
        if (!open->isHidden()) menu = open;
    ASSERT_NE(menu, nullptr);
    auto* preview = qobject_cast<BVWithdrawalRecordDetailViewController*>(menu->previewController());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->id, next);
    const auto shownNumber = [&] {
        auto* row = preview->cell<BVDepositRecordDetailCopyCell>(1);
        return row ? row->valueLabel()->text() : QString();
    };
    ASSERT_TRUE(bvtest::waitUntil([&] { return !shownNumber().isEmpty(); }));
    EXPECT_EQ(shownNumber(), broker.server->withdrawals().order(next)->ordersn);
    broker.picture(QStringLiteral("withdrawal-preview-phone-dark"));
}

// A withdrawal paid out while its day is on screen changes its own row and the total: no card or
// row is made again, and no other card or row is painted again.
TEST(RecordWithdrawalEndToEnd, APaidResultRepaintsOnlyItsOwnRow) {
    WithdrawalBroker broker;
    const QString user = *broker.server->state().userIdForAccount(QStringLiteral("demo@brisvale.example"), QString());
    const qint64 now = broker.server->state().loginBook().now();
    // Three in review on top of the seeded ones, over a paid one a day for a month.
    for (int i = 0; i < 33; ++i) {
        SimWithdrawBook::Order order = usdtWithdrawal(user, 2'000 + i * 100, QStringLiteral("20.00"));
        order.state = i < 3 ? QStringLiteral("0") : QStringLiteral("1");
        order.createTime = i < 3 ? now - 60 - i : now - qint64(i - 1) * 86'400;
        broker.server->withdrawals().addPast(order);
    }
    BVWithdrawalRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->allView()->valueLabel()->text().startsWith("$"); }));
    broker.time.settle(400);
    // Down to the list's end and back: the cards that left wait as spares, which a reload would
    // delete and make again.
    kit::CollectionView* list = page->collectionView();
    broker.window->layoutIfNeeded();
    list->setContentOffset(list->maximumContentOffset());
    broker.window->layoutIfNeeded();
    broker.time.settle(100);
    list->setContentOffset({0, 0});
    broker.time.settle(100);
    broker.window->layoutIfNeeded();
    const auto& days = page->list();
    ASSERT_FALSE(days.isEmpty());
    ASSERT_TRUE(days[0].isSelect);
    int row = -1;
    for (int r = 0; r < days[0].list.size() && row < 0; ++r)
        if (days[0].list[r].status == QLatin1String("0")) row = r;
    ASSERT_GE(row, 0) << "no order in review on top";
    BVDepositRecordCell* card = broker.card(page, 0);
    ASSERT_NE(card, nullptr);
    auto* settled = static_cast<BVDepositRecordTableViewCell*>(card->showTableView()->cellForRow({0, row}));
    ASSERT_NE(settled, nullptr);
    const std::vector<kit::CollectionViewCell*> cards = list->visibleCells();
    const std::vector<kit::TableViewCell*> rows = card->showTableView()->visibleCells();
    ASSERT_GE(rows.size(), 2u);
    // The methods' logos in, so that no late picture paints a row.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        broker.time.settle(50);
        return recordLogosIn(cards);
    }));
    // The page at rest: a tenth of a second in which no card paints.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        bvtest::PaintLog quiet;
        broker.time.settle(100);
        return std::ranges::none_of(cards, [&quiet](kit::CollectionViewCell* shown) { return quiet.paintedIn(shown); });
    }));
    const RecordListBefore before(list, card, page->allView()->valueLabel());
    bvtest::PaintLog log;
    BVUserSocketManager::shared().withdrawSubject.onNext(
        BVMarketSocketWithdrawModel(QJsonObject{{"id", days[0].list[row].id}, {"state", "1"}, {"amount", "1"}}));
    broker.time.settle(100);
    EXPECT_EQ(page->list()[0].list[row].status, "1");
    before.expectOnlyPaid(log, settled);
}

// The blocking overlay covers the page while a status choice loads, not while a delete runs: the
// swiped order has left its card already.
TEST(RecordWithdrawalEndToEnd, TheOverlayCoversAStatusLoadButNotADelete) {
    WithdrawalBroker broker;
    BVWithdrawalRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->list().isEmpty(); }));
    broker.time.settle(400);
    int day = -1, row = -1;
    for (int d = 0; d < page->list().size() && day < 0; ++d)
        for (int r = 0; r < page->list()[d].list.size() && day < 0; ++r)
            if (page->list()[d].isSelect && page->list()[d].list[r].status == QLatin1String("-1")) {
                day = d;
                row = r;
            }
    ASSERT_GE(day, 0);
    page->collectionView()->scrollToItem(kit::IndexPath::forItem(day, 0), kit::CollectionScrollPosition::Top, false);
    BVDepositRecordCell* card = broker.card(page, day);
    ASSERT_NE(card, nullptr);

    // Answers held back (the delete takes effect), so that each request is still under way below.
    SimFault held;
    held.delayMs = 60'000;
    held.execute = true;
    broker.server->faults().add(kWithdrawalDeletePath, held);
    broker.swipeLeft(card->showTableView()->cellForRow({0, row}), 300);
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(kWithdrawalDeletePath) == 1; }));
    broker.time.settle(300);
    EXPECT_FALSE(BVProgressHUD::isShowNow()) << "no overlay over a delete";

    const QString pagePath = QStringLiteral("app.user/get_tixian_order");
    const int pages = broker.server->requestCount(pagePath);
    broker.server->faults().add(pagePath, held);
    broker.tapOn(page->buttonView()->stateButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->orderFilter()->isHidden(); }));
    broker.time.settle(400);
    broker.tapOn(page->orderFilter()->selectView()->optionButton(0, 2));
    broker.tapOn(page->orderFilter()->buttonView()->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(pagePath) == pages + 1; }));
    broker.time.settle(300);
    EXPECT_TRUE(BVProgressHUD::isShowNow()) << "the overlay over the status load";
}

// A withdrawal asked for while the page is open, then paid out or refused: its row and the total
// read what the page shows when it is opened afresh.
TEST(RecordWithdrawalEndToEnd, AResultLeavesTheRowAndTotalAsAFreshPageShowsThem) {
    for (const bool paid : {true, false}) {
        SCOPED_TRACE(paid ? "paid out" : "refused");
        WithdrawalBroker broker;
        SimServer& server = *broker.server;
        const QString user = *server.state().userIdForAccount(QStringLiteral("demo@brisvale.example"), QString());
        SimWithdrawBook::Order asked = usdtWithdrawal(user, 4'000, QStringLiteral("40.000000"));
        asked.feeCents = 100;
        const QString id = server.withdrawals().add(asked).id;
        (void)server.book().takeEvents();
        BVWithdrawalRecordViewController* page = broker.openPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->allView()->valueLabel()->text().startsWith("$") && !page->list().isEmpty(); }));
        ASSERT_EQ(page->list()[0].list[0].id, id);
        const QString before = page->allView()->valueLabel()->text();

        if (paid) {
            server.state().loginBook().advance(SimWithdrawBook::kReviewSeconds + 1);
            server.withdrawals().reviewDue();
        } else {
            server.withdrawals().settle(id);
        }
        // What the broker tells the user stream, as the stream hands it on.
        for (const SimOrderBook::Event& event : server.book().takeEvents())
            if (event.type == QLatin1String("order_withdraw")) BVUserSocketManager::shared().withdrawSubject.onNext(BVMarketSocketWithdrawModel(event.data));
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->list()[0].list[0].status != QLatin1String("0"); }));
        broker.time.settle(200);
        EXPECT_EQ(page->list()[0].list[0].status, paid ? "1" : "2");
        if (!paid) {
            EXPECT_EQ(page->allView()->valueLabel()->text(), before) << "a refusal withdraws nothing";
        }

        BVWithdrawalRecordViewController* fresh = broker.openPage();
        ASSERT_NE(fresh, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return fresh->allView()->valueLabel()->text().startsWith("$") && !fresh->list().isEmpty(); }));
        EXPECT_EQ(fresh->list()[0].list[0].status, page->list()[0].list[0].status);
        EXPECT_EQ(page->allView()->valueLabel()->text(), fresh->allView()->valueLabel()->text());
    }
}
