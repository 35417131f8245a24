// The deposit records page against the simulated broker, the demo user signed in, in a window:
// the status filter by taps, a day opened by a tap, a cancelled order swiped away (one delete
// request; a refused one comes back), a tap opening the order's detail route with its id, and a
// long press previewing it.
#include "account/funds/BVFundsScreens.h"
#include "account/records/lists/BVDepositRecordViewModel.h"
#include "account/checkout/BVBankCheckoutViewController.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "account/funds/BVFundsChangeAmountView.h"
#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeOrderIdView.h"
#include "account/funds/BVFundsChangeRelevanceView.h"
#include "account/funds/BVFundsChangeTopView.h"
#include "account/funds/BVFundsChangeTypeView.h"
#include "account/checkout/BVCheckoutViewController.h"
#include "account/checkout/BVMainDepositViewController.h"
#include "account/records/detail/BVDepositRecordDetailViewController.h"
#include "account/records/lists/BVDepositRecordViewController.h"
#include "account/records/detail/BVDepositRecordDetailCell.h"
#include "account/records/detail/BVDepositRecordDetailCopyCell.h"
#include "account/records/detail/BVDepositRecordDetailCouponCell.h"
#include "account/records/detail/BVDepositRecordDetailVoucherCell.h"
#include "account/records/detail/BVRecordDetailRowCell.h"
#include "account/records/lists/BVRecordFilterButtonView.h"
#include "base/alert/BVErrorView.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/BVBaseListController.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/empty/EmptyState.h"
#include "sys/UserDefaults.h"
#include "account/records/BVRecordScreens.h"
#include "base/alert/BVAlertView.h"
#include "base/photo/BVImagePreviewViewController.h"
#include "base/strip/BVPagingListView.h"
#include "base/photo/BVPhotoViewer.h"
#include "base/recordfilter/BVDetailTimeFilterView.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "base/refresh/BVRefreshFooter.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "simulator/books/SimDepositBook.h"
#include "RecordLiveResult.h"
#include "socket/BVUserSocketManager.h"
#include "socket/UserEventRecords.h"
#include "simulator/SimFaults.h"
#include "support/Hud.h"
#include "support/PacedTime.h"
#include "support/PaintLog.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString recordShot(const QString& name) {
    const QString dir = bvtest::shotsFolder();
    return dir + QStringLiteral("/records-") + name + QStringLiteral(".png");
}

const QString kDeletePath = QStringLiteral("app.recharge/delete_order");

struct RecordBroker : bvtest::SimulatorWindow {
    QStringList opened;

    explicit RecordBroker(const kit::DeviceProfile& profile = kit::DeviceProfile::phone(), const QString& language = QStringLiteral("en"))
        : SimulatorWindow(profile, language) {
        signIn();
        BVFundsScreens::registerScreens();
        BVRecordScreens::registerScreens();
        show();
        for (const char* route : {"bv://account/deposit/record/detail", "bv://account/deposit/record/other/detail"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened << url.toString();
                return true;
            });
    }
    ~RecordBroker() {
        for (QLatin1StringView name : {BVScreenName::transactionDetails, BVScreenName::fundsChangesPage, BVScreenName::fundsChangeDetail,
                                       BVScreenName::depositRecordsPage, BVScreenName::depositRecordDetail, BVScreenName::withdrawalRecordsPage})
            BVRouteScreens::add(name, {});
    }
    BVTransactionDetailsViewController* details = nullptr;
    BVDepositRecordViewController* openPage() {
        details = new BVTransactionDetailsViewController;
        details->selectIndex = 2;
        navigation->pushViewController(details, false);
        window->layoutIfNeeded();
        return qobject_cast<BVDepositRecordViewController*>(details->madePage(2));
    }
    // A finger dragged leftward by `dx` across `view`, from its trailing edge, slowly enough to be no fling.
    void swipeLeft(kit::View* view, double dx) {
        const QPointF from = centre(view) + QPointF(view->bounds().width() / 2 - 10, 0);
        drag(from, -dx);
    }
    // The same rightward, from left of the centre (clear of the screen edge, where a swipe goes back).
    void swipeRight(kit::View* view, double dx) { drag(centre(view) - QPointF(view->bounds().width() / 4, 0), dx); }
    void drag(QPointF from, double signedDx) {
        dragSideways(from, signedDx);
        time.settle(400);
    }
    void picture(const QString& name) {
        time.settle(400);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), recordShot(name)));
    }
    // The shown card of deposit day `item`.
    BVDepositRecordCell* card(BVDepositRecordViewController* page, int item) {
        window->layoutIfNeeded();
        return static_cast<BVDepositRecordCell*>(page->collectionView()->cellForItem(kit::IndexPath::forItem(item, 0)));
    }
};

// A past deposit order of `user` by method `methodId` in `state`, made at `createTime` (Unix
// seconds) and waiting half an hour for its payment.
void addPastOrder(SimServer& server, const QString& user, const QString& methodId, const char* state, qint64 createTime, qint64 cents) {
    SimDepositBook::Order order;
    order.userId = user;
    order.methodId = methodId;
    order.cents = cents;
    order.rmbPrice = QStringLiteral("100.00");
    order.currency = QStringLiteral("USD");
    order.currencySymbol = QStringLiteral("$");
    order.state = QString::fromLatin1(state);
    order.createTime = createTime;
    order.expireTime = createTime + 1'800;
    server.deposits().addPast(order);
}

int shownOrders(const BVDepositSections& sections) {
    int n = 0;
    for (const auto& day : sections.deposits) n += int(day.list.size());
    return n;
}

} // namespace

TEST(RecordDepositEndToEnd, FilterOpenADaySwipeDeleteAndOpenTheDetail) {
    RecordBroker broker;
    BVDepositRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->sections().deposits.isEmpty(); }));
    EXPECT_TRUE(page->sections().deposits.first().isSelect);
    EXPECT_GE(shownOrders(page->sections()), 30);  // the seeded orders of the last three months, one page
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->allView()->valueLabel()->text().startsWith("$"); }));
    broker.picture(QStringLiteral("deposits-phone-dark"));

    // Only the cancelled orders, by taps on the status panel.
    broker.tapOn(page->buttonView()->stateButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->orderFilter()->isHidden(); }));
    broker.time.settle(400);
    broker.picture(QStringLiteral("deposit-status-panel-phone-dark"));
    broker.tapOn(page->orderFilter()->selectView()->optionButton(0, 4));
    broker.tapOn(page->orderFilter()->buttonView()->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] {
        const auto& days = page->sections().deposits;
        return !days.isEmpty() && std::ranges::all_of(days, [](const BVDepositRecordSectionModel& day) {
            return std::ranges::all_of(day.list, [](const BVDepositRecordModel& m) { return m.status == QLatin1String("-1"); });
        });
    }));
    EXPECT_EQ(page->buttonView()->stateButton()->title(), sys::localized("已筛选"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->orderFilter()->isHidden(); }));
    broker.time.settle(400);

    // A closed day opens by a tap.
    const auto& days = page->sections().deposits;
    int closed = -1;
    for (int i = 0; i < days.size() && closed < 0; ++i)
        if (!days[i].isSelect) closed = i;
    if (closed >= 0) {
        page->collectionView()->scrollToItem(kit::IndexPath::forItem(closed, 0), kit::CollectionScrollPosition::Top, false);
        broker.tapOn(broker.card(page, closed)->timeLabel());
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->sections().deposits[closed].isSelect; }));
        page->collectionView()->scrollToItem(kit::IndexPath::forItem(0, 0), kit::CollectionScrollPosition::Top, false);
    }

    // A refused delete brings the order back; one request only.
    BVDepositRecordCell* first = broker.card(page, 0);
    ASSERT_NE(first, nullptr);
    const QString id = page->sections().deposits[0].list[0].id;
    const int ordersBefore = shownOrders(page->sections());
    broker.server->faults().add(kDeletePath, SimFault{1, 400});
    broker.swipeLeft(first->showTableView()->cellForRow({0, 0}), 300);
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(kDeletePath) == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([&] { return shownOrders(page->sections()) == ordersBefore && broker.card(page, 0)->list().size() ==
                                                                                                 page->sections().deposits[0].list.size(); }));
    EXPECT_EQ(page->sections().deposits[0].list[0].id, id);

    // Deleted: the order leaves the list and the book.
    broker.swipeLeft(broker.card(page, 0)->showTableView()->cellForRow({0, 0}), 300);
    ASSERT_TRUE(bvtest::waitUntil([&] { return shownOrders(page->sections()) == ordersBefore - 1; }));
    broker.time.settle(400);
    EXPECT_EQ(broker.server->requestCount(kDeletePath), 2);
    EXPECT_FALSE(broker.server->deposits().order(id).has_value());

    // A tap on an order opens its detail route with its id.
    BVDepositRecordCell* card = broker.card(page, 0);
    const QString next = card->list().first().id;
    broker.tapOn(card->showTableView()->cellForRow({0, 0}));
    ASSERT_EQ(broker.opened.size(), 1);
    EXPECT_EQ(broker.opened.first(), "bv://account/deposit/record/detail?a=" + next);

    // A long press previews the order with its delete action; a tap on the preview opens the same route.
    const QPointF row = broker.centre(card->showTableView()->cellForRow({0, 0}));
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, row);
    broker.time.settle(700);
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, row);
    kit::ContextMenuOverlay* menu = nullptr;
    for (auto* open : broker.window->findChildren<kit::ContextMenuOverlay*>())
        if (!open->isHidden()) menu = open;
    ASSERT_NE(menu, nullptr);
    // The cancelled order's one action, "删除", carries the bin beside its title.
    ASSERT_NE(menu->actionImageView(0), nullptr);
    EXPECT_EQ(menu->actionImageView(0)->image().name(), "trash");
    EXPECT_FALSE(menu->actionImageView(0)->image().isPlaceholder());
    broker.picture(QStringLiteral("deposit-preview-phone-dark"));
    broker.tapOn(menu->previewView());
    ASSERT_EQ(broker.opened.size(), 2);
    EXPECT_EQ(broker.opened.last(), "bv://account/deposit/record/detail?a=" + next);
}

namespace {
// The order number of a detail's copy row, "" before it shows.
QString shownOrderNumber(BVDepositRecordDetailViewController* detail) {
    auto* row = detail->cell<BVDepositRecordDetailCopyCell>(1);
    return row ? row->valueLabel()->text() : QString();
}
} // namespace

TEST(RecordDepositEndToEnd, TheDetailShowsTheOrderAndAnUnknownOneTheErrorView) {
    RecordBroker broker;
    QString credited;
    for (const SimDepositBook::Order& order : broker.server->deposits().orders(QStringLiteral("10086")))
        if (order.state == QLatin1String("2") && credited.isEmpty()) credited = order.id;
    ASSERT_FALSE(credited.isEmpty());
    auto* detail = new BVDepositRecordDetailViewController;
    detail->id = credited;
    broker.navigation->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return shownOrderNumber(detail) == broker.server->deposits().order(credited)->ordersn; }));
    ASSERT_NE(detail->cell<BVDepositRecordDetailCell>(4), nullptr);
    EXPECT_NE(detail->cell<BVDepositRecordDetailCell>(4)->valueLabel()->text(), "--");  // paid: a completion time
    // The balance its booking left, in dollars.
    const QString balanceRow = detail->cell<BVDepositRecordDetailCell>(6)->valueLabel()->text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\$[0-9,]+\\.[0-9]{2}$")).match(balanceRow).hasMatch()) << qPrintable(balanceRow);
    broker.picture(QStringLiteral("deposit-detail-phone-dark"));

    // A credited order whose record carries no balance shows its sign alone, as the paid amount
    // of an unreadable price does.
    broker.server->book().ledger().clear();
    auto* bare = new BVDepositRecordDetailViewController;
    bare->id = credited;
    broker.navigation->pushViewController(bare, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return shownOrderNumber(bare) == broker.server->deposits().order(credited)->ordersn; }));
    ASSERT_NE(bare->cell<BVDepositRecordDetailCell>(6), nullptr);
    EXPECT_EQ(bare->cell<BVDepositRecordDetailCell>(6)->valueLabel()->text(), "$");

    auto* unknown = new BVDepositRecordDetailViewController;
    unknown->id = QStringLiteral("no-such-order");
    broker.navigation->pushViewController(unknown, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !unknown->errorView()->isHidden(); }));
}

// An order awaiting payment, with no voucher sent, is paid from its record: a bank transfer opens
// its checkout again (the payee and the voucher upload), an e-wallet's order its payment page; a
// credited order offers nothing.
TEST(RecordDepositEndToEnd, AnAwaitingOrderIsPaidFromItsRecord) {
    RecordBroker broker;
    QString bank, wallet, credited;
    for (const SimDepositBook::Order& order : broker.server->deposits().orders(QStringLiteral("10086"))) {
        const bool awaiting = order.state == QLatin1String("0") && order.voucherImage.isEmpty();
        if (awaiting && order.tag == QLatin1String("bank_alipay") && bank.isEmpty()) bank = order.id;
        if (awaiting && order.tag == QLatin1String("ewallet") && wallet.isEmpty()) wallet = order.id;
        if (order.state == QLatin1String("2") && credited.isEmpty()) credited = order.id;
    }
    ASSERT_FALSE(bank.isEmpty());
    ASSERT_FALSE(wallet.isEmpty());
    ASSERT_FALSE(credited.isEmpty());
    const auto open = [&broker](const QString& id) {
        auto* detail = new BVDepositRecordDetailViewController;
        detail->id = id;
        broker.navigation->pushViewController(detail, false);
        EXPECT_TRUE(bvtest::waitUntil([&] { return !detail->list().isEmpty(); }));
        broker.time.settle(400);
        broker.window->layoutIfNeeded();
        return detail;
    };
    EXPECT_TRUE(open(credited)->payButton()->isHidden());

    auto* transfer = open(bank);
    ASSERT_TRUE(transfer->payButton()->isVisibleTo(broker.window.get()));
    EXPECT_EQ(transfer->payButton()->currentTitle(), sys::localized(QStringLiteral("去支付")));
    const int lookups = broker.server->requestCount(QStringLiteral("app.user/get_payorder_info"));
    broker.tapOn(transfer->payButton());
    BVBankCheckoutViewController* checkout = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (checkout = qobject_cast<BVBankCheckoutViewController*>(broker.navigation->topViewController())); }));
    EXPECT_EQ(checkout->orderId, bank);
    EXPECT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(QStringLiteral("app.user/get_payorder_info")) > lookups; }));
    broker.navigation->popViewController(false);

    auto* online = open(wallet);
    ASSERT_TRUE(online->payButton()->isVisibleTo(broker.window.get()));
    broker.tapOn(online->payButton());
    BVMainDepositViewController* page = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (page = qobject_cast<BVMainDepositViewController*>(broker.navigation->topViewController())); }));
    EXPECT_TRUE(page->webUrl.endsWith(QStringLiteral("/pay/") + wallet)) << qPrintable(page->webUrl);
    EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.user/payonline")), 1);
}

TEST(RecordDepositEndToEnd, TheVoucherOpensFullScreenOrPreviewsAndTheCouponShowsItsTicket) {
    RecordBroker broker;
    QString withVoucher;
    QString plain;
    for (const SimDepositBook::Order& order : broker.server->deposits().orders(QStringLiteral("10086"))) {
        if (!order.voucherImage.isEmpty() && !order.voucherId.isEmpty() && withVoucher.isEmpty()) withVoucher = order.id;
        if (order.voucherImage.isEmpty() && order.voucherId.isEmpty() && plain.isEmpty()) plain = order.id;
    }
    ASSERT_FALSE(withVoucher.isEmpty());
    ASSERT_FALSE(plain.isEmpty());

    // Without voucher or coupon the card ends at the state.
    auto* bare = new BVDepositRecordDetailViewController;
    bare->id = plain;
    broker.navigation->pushViewController(bare, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !shownOrderNumber(bare).isEmpty(); }));
    EXPECT_EQ(bare->list().size(), 8);
    EXPECT_EQ(bare->collectionView()->numberOfItems(0), 8);
    ASSERT_NE(bare->cell<BVRecordDetailRowCell>(7), nullptr);
    EXPECT_TRUE(bare->cell<BVRecordDetailRowCell>(7)->endsCard());

    auto* detail = new BVDepositRecordDetailViewController;
    detail->id = withVoucher;
    broker.navigation->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !shownOrderNumber(detail).isEmpty(); }));
    ASSERT_EQ(detail->list().size(), 10);
    BVDepositRecordDetailVoucherCell* voucher = detail->cell<BVDepositRecordDetailVoucherCell>(8);
    ASSERT_NE(voucher, nullptr);
    EXPECT_FALSE(voucher->endsCard());
    EXPECT_EQ(voucher->orderImg(), broker.server->state().httpOrigin() + "/pmsync/images/strategy/voucher.gif");
    auto* coupon = detail->cell<BVDepositRecordDetailCouponCell>(9);
    ASSERT_NE(coupon, nullptr);
    EXPECT_TRUE(coupon->endsCard());
    EXPECT_EQ(coupon->idLabel()->text(), "ID:901");
    EXPECT_EQ(coupon->valueLabel()->text(), "+10");
    broker.picture(QStringLiteral("deposit-detail-voucher-phone-dark"));

    // A tap opens the photo full screen; its close button closes it.
    detail->view()->layoutIfNeeded();
    broker.tapOn(voucher->showImageView());
    broker.time.settle(600);
    auto* viewer = qobject_cast<BVPhotoViewer*>(broker.navigation->presentedViewController());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->photo().toString(), voucher->orderImg());
    broker.picture(QStringLiteral("deposit-voucher-viewer-phone-dark"));
    broker.tapOn(viewer->closeButton());
    broker.time.settle(600);
    EXPECT_EQ(broker.navigation->presentedViewController(), nullptr);

    // A long press previews it enlarged; a tap on the preview opens it full screen.
    const QPointF picture = broker.centre(voucher->showImageView());
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, picture);
    broker.time.settle(700);
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, picture);
    kit::ContextMenuOverlay* menu = nullptr;
    for (auto* open : broker.window->findChildren<kit::ContextMenuOverlay*>())
        if (!open->isHidden()) menu = open;
    ASSERT_NE(menu, nullptr);
    auto* preview = qobject_cast<BVImagePreviewViewController*>(menu->previewController());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->imageURL.value_or(QUrl()).toString(), voucher->orderImg());
    broker.picture(QStringLiteral("deposit-voucher-preview-phone-dark"));
    broker.tapOn(menu->previewView());
    broker.time.settle(600);
    EXPECT_NE(qobject_cast<BVPhotoViewer*>(broker.navigation->presentedViewController()), nullptr);
}

// In the funds details' pager, a leftward sideways swipe over a cancelled order is the row's (its
// delete is sent, the page stays); the same swipe over an order that cannot be deleted turns the page.
TEST(RecordDepositEndToEnd, TheSwipeGuardKeepsACancelledOrdersSwipeOnItsRowAndTurnsThePageForAnyOther) {
    RecordBroker broker;
    BVDepositRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->sections().deposits.isEmpty(); }));
    broker.time.settle(400);
    BVPagingListView* pager = broker.details->listContainerView();
    const int start = pager->selectedIndex();
    // The shown row of an open day whose order has `status`.
    const auto rowOf = [&](const QString& status) -> kit::View* {
        const auto& days = page->sections().deposits;
        for (int d = 0; d < days.size(); ++d) {
            if (!days[d].isSelect) continue;
            for (int r = 0; r < days[d].list.size(); ++r)
                if (days[d].list[r].status == status)
                    if (BVDepositRecordCell* card = broker.card(page, d))
                        if (kit::TableViewCell* row = card->showTableView()->cellForRow({0, r})) return row;
        }
        return nullptr;
    };
    kit::View* pending = rowOf(QStringLiteral("0"));
    ASSERT_NE(pending, nullptr);
    broker.swipeLeft(pending, 300);
    broker.time.settle(1500);
    EXPECT_NE(pager->selectedIndex(), start) << "a swipe the row does not take turns the page";
    EXPECT_EQ(broker.server->requestCount(kDeletePath), 0);

    // Rightward, even over a cancelled order, the swipe is the pager's.
    pager->selectIndex(start, false);
    broker.time.settle(400);
    kit::View* cancelled = rowOf(QStringLiteral("-1"));
    ASSERT_NE(cancelled, nullptr);
    broker.swipeRight(cancelled, 240);
    broker.time.settle(1500);
    EXPECT_NE(pager->selectedIndex(), start);

    pager->selectIndex(start, false);
    broker.time.settle(400);
    cancelled = rowOf(QStringLiteral("-1"));
    ASSERT_NE(cancelled, nullptr);
    broker.swipeLeft(cancelled, 300);
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(kDeletePath) == 1; }));
    EXPECT_EQ(pager->selectedIndex(), start);
}

TEST(RecordSwipeGuard, TakesOnlyALeftwardMainlySidewaysSwipeOverADeletableRow) {
    struct Case {
        QPointF moved;
        bool deletable;
        bool takes;
    };
    for (const Case& c : {Case{{-30, 15}, true, false}, Case{{-30, 14}, true, true}, Case{{-30, -14}, true, true},
                          Case{{30, 0}, true, false}, Case{{0, 0}, true, false}, Case{{-30, 0}, false, false}}) {
        SCOPED_TRACE(QStringLiteral("%1,%2 %3").arg(c.moved.x()).arg(c.moved.y()).arg(c.deletable).toStdString());
        EXPECT_EQ(BVDepositRecordCell::takesSwipe(c.moved, c.deletable), c.takes);
    }
}

// The filter bar's columns, and the channel choice deciding whether a status filter is offered:
// after "活动赠金" the status button is gone (bonuses have no status), after "入金" it is back;
// a channel panel dismissed on its dim area keeps the channel's title and the status button's lot.
TEST(RecordDepositEndToEnd, TheChannelChoiceOffersTheStatusButtonOnlyForDeposits) {
    RecordBroker broker;
    BVDepositRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->sections().deposits.isEmpty(); }));
    broker.time.settle(400);
    BVRecordFilterButtonView* bar = page->buttonView();
    const double s = scaledToWidth(1);
    const double width = bar->bounds().width();
    EXPECT_NEAR(bar->channelButton()->frame().left(), 24 * s, 0.5) << "first column from the leading edge";
    EXPECT_NEAR(bar->timeButton()->frame().center().x(), width / 2, 0.5) << "second column centred";
    EXPECT_NEAR(bar->stateButton()->frame().right(), width - 24 * s, 0.5) << "third column to the trailing edge";
    EXPECT_LE(bar->timeButton()->frame().width(), (screenWidth() - 48 * s) / 3 + 0.5);

    const auto choose = [&](int option) {
        broker.tapOn(bar->channelButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !page->channelFilter()->isHidden(); }));
        broker.time.settle(400);
        broker.tapOn(page->channelFilter()->selectView()->optionButton(0, option));
        broker.tapOn(page->channelFilter()->buttonView()->sureButton());
        broker.time.settle(600);
    };
    // The channel panel holds one row of options: 142 high, the grid 98 of it.
    broker.tapOn(bar->channelButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->channelFilter()->isHidden(); }));
    broker.time.settle(400);
    EXPECT_NEAR(page->channelFilter()->contentView()->frame().height(), 142 * s, 0.5);
    EXPECT_NEAR(page->channelFilter()->selectView()->frame().height(), 98 * s, 0.5);
    EXPECT_NEAR(page->orderFilter()->contentView()->frame().height(), 202 * s, 0.5);
    broker.tapOn(bar->channelButton());
    broker.time.settle(600);
    choose(1);  // "活动赠金"
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->channelFilter()->isHidden(); }));
    EXPECT_EQ(bar->channelButton()->title(), sys::localized("活动赠金"));
    EXPECT_TRUE(bar->stateButton()->isHidden());
    EXPECT_FALSE(bar->channelButton()->isSelected());
    EXPECT_FALSE(bar->isOpen);
    EXPECT_EQ(page->allView()->titleLabel()->text(), sys::localized("活动赠金总额"));

    // Dismissed on its dim area: nothing chosen, nothing changes.
    broker.tapOn(bar->channelButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->channelFilter()->isHidden(); }));
    broker.time.settle(400);
    const QRectF panel = page->channelFilter()->convertRect(page->channelFilter()->bounds(), nullptr);
    bvtest::tap(broker.window.get(), {panel.center().x(), panel.bottom() - 40});
    broker.time.settle(600);
    EXPECT_TRUE(page->channelFilter()->isHidden());
    EXPECT_EQ(bar->channelButton()->title(), sys::localized("活动赠金"));
    EXPECT_TRUE(bar->stateButton()->isHidden());

    choose(2);  // "佣金"
    EXPECT_EQ(page->allView()->titleLabel()->text(), sys::localized("佣金划转总额"));
    EXPECT_TRUE(bar->stateButton()->isHidden());
    choose(0);  // "入金"
    EXPECT_EQ(bar->channelButton()->title(), sys::localized("入金"));
    EXPECT_EQ(page->allView()->titleLabel()->text(), sys::localized("合计入金金额"));
    EXPECT_FALSE(bar->stateButton()->isHidden());
    // The day cards: an open day 50 and 60 a record high, a closed one 50, as wide as the screen less 28.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->sections().deposits.isEmpty(); }));
    broker.time.settle(400);
    const auto& days = page->sections().deposits;
    for (int i = 0; i < std::min<qsizetype>(days.size(), 3); ++i) {
        BVDepositRecordCell* day = broker.card(page, i);
        if (!day) continue;
        const double height = days[i].isSelect ? 50 * s + 60 * s * double(days[i].list.size()) : 50 * s;
        EXPECT_NEAR(day->frame().height(), height, 0.5) << i;
        EXPECT_NEAR(day->frame().width(), screenWidth() - 28 * s, 0.5) << i;
    }
    broker.tapOn(bar->stateButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->orderFilter()->isHidden(); })) << "the deposit status panel";
}

// A user with no records: each records page shows its own empty-state title.
TEST(RecordDepositEndToEnd, EmptyRecordPagesSayWhichRecordsThereAreNone) {
    bvtest::SimulatorWindow sim;
    const auto token = sim.server->state().login(QStringLiteral("verified@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
    BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
    BVFundsScreens::registerScreens();
    BVRecordScreens::registerScreens();
    auto* navigation = sim.show();
    struct Page {
        int index;
        const char* title;
    };
    for (const Page& p : {Page{2, "没有入金记录"}, Page{3, "没有出金记录"}}) {
        SCOPED_TRACE(p.title);
        auto* details = new BVTransactionDetailsViewController;
        details->selectIndex = p.index;
        navigation->pushViewController(details, false);
        sim.window->layoutIfNeeded();
        auto* page = qobject_cast<BVBaseListController*>(details->madePage(p.index));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] {
            sim.window->layoutIfNeeded();
            return page->emptyState()->isShown();
        }));
        EXPECT_EQ(page->emptyState()->titleLabel()->text(), sys::localized(QString::fromUtf8(p.title)));
        navigation->popViewController(false);
        sim.time.settle(300);
    }
    for (QLatin1StringView name : {BVScreenName::transactionDetails, BVScreenName::fundsChangesPage, BVScreenName::fundsChangeDetail,
                                   BVScreenName::depositRecordsPage, BVScreenName::depositRecordDetail, BVScreenName::withdrawalRecordsPage})
        BVRouteScreens::add(name, {});
}

// A long book pages on at the list's end: the finger pushing the list past its last card brings the
// second page of 20, whatever the size of the book.
TEST(RecordDepositEndToEnd, ALongBookLoadsItsSecondPageAtTheListsEnd) {
    for (const int count : {1'000, 10'000}) {
        SCOPED_TRACE(count);
        RecordBroker broker;
        const QString user = *broker.server->state().userIdForAccount(QStringLiteral("demo@brisvale.example"), QString());
        const qint64 now = broker.server->state().loginBook().now();
        for (int i = 0; i < count; ++i)  // one in three left unpaid
            addPastOrder(*broker.server, user, QStringLiteral("1"), i % 3 ? "2" : "0", now - 600 - qint64(i) * 3'600, 10'000 + i);
        BVDepositRecordViewController* page = broker.openPage();
        ASSERT_NE(page, nullptr);
        constexpr int pageSize = BVRecordDaysViewModel::pageSize;
        ASSERT_TRUE(bvtest::waitUntil([&] { return shownOrders(page->sections()) >= pageSize; }));
        broker.time.settle(400);
        ASSERT_EQ(shownOrders(page->sections()), pageSize) << "one page";
        kit::CollectionView* list = page->collectionView();
        // A finger drag up over the list's lower part, slow enough to be no fling.
        const auto dragUp = [&] {
            const QRectF box = list->convertRect(list->bounds(), nullptr);
            const QPointF from{box.center().x(), box.bottom() - 40};
            bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, from);
            for (int i = 1; i <= 20; ++i) {
                broker.time.settle(16);
                bvtest::mouse(broker.window.get(), QEvent::MouseMove, from - QPointF(0, 300.0 * i / 20));
            }
            broker.time.settle(200);
            bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, from - QPointF(0, 300));
            broker.time.settle(600);
        };
        for (int i = 0; i < 40 && shownOrders(page->sections()) == pageSize; ++i) dragUp();
        ASSERT_TRUE(bvtest::waitUntil([&] { return shownOrders(page->sections()) > pageSize; })) << "the second page at the end";
        EXPECT_EQ(shownOrders(page->sections()) % pageSize, 0) << "whole pages";
        EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.user/get_chongzhi_order")) - 1, shownOrders(page->sections()) / pageSize - 1)
            << "a page asked for once";
    }
}

// A payment's result on the user stream settles its order where it is shown: its row reads "成功"
// in green and the total grows, while the list keeps its cards and rows, and only that row and
// the total are painted again.
TEST(RecordDepositEndToEnd, APaymentResultRepaintsOnlyItsOwnRow) {
    RecordBroker broker;
    // A day of many waiting orders on top, a second apart, over a day a day for two months.
    const QString user = *broker.server->state().userIdForAccount(QStringLiteral("demo@brisvale.example"), QString());
    const qint64 now = broker.server->state().loginBook().now();
    for (int i = 0; i < 90; ++i) {
        const qint64 made = i < 30 ? now - 60 - i : now - qint64(i - 28) * 86'400;
        addPastOrder(*broker.server, user, QStringLiteral("13"), i < 30 ? "0" : "2", made, 10'000 + i);  // a method with a logo
    }
    BVDepositRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->allView()->valueLabel()->text().startsWith("$"); }));
    broker.time.settle(400);
    // Down to the list's end, whose next page comes, and back: the cards that left wait as spares,
    // which a reload would delete and make again.
    kit::CollectionView* list = page->collectionView();
    list->setContentOffset(list->maximumContentOffset());
    broker.window->layoutIfNeeded();
    broker.time.settle(100);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->refreshFooter()->isRefreshing(); }));
    broker.window->layoutIfNeeded();
    list->setContentOffset({0, 0});
    broker.time.settle(100);
    broker.window->layoutIfNeeded();
    // A waiting order of an open day on screen.
    const auto& days = page->sections().deposits;
    int item = -1, row = -1;
    for (int d = 0; d < days.size() && row < 0; ++d)
        for (int r = 0; r < days[d].list.size() && days[d].isSelect && broker.card(page, d) && row < 0; ++r)
            if (days[d].list[r].status == QLatin1String("0") && broker.card(page, d)->showTableView()->cellForRow({0, r})) item = d, row = r;
    ASSERT_GE(row, 0) << "no waiting order on screen";
    BVDepositRecordCell* card = broker.card(page, item);
    auto* settled = static_cast<BVDepositRecordTableViewCell*>(card->showTableView()->cellForRow({0, row}));
    const std::vector<kit::CollectionViewCell*> cards = list->visibleCells();
    // The methods' logos in, so that no late picture paints a row.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        broker.time.settle(50);
        return recordLogosIn(cards);
    }));
    const RecordListBefore before(list, card, page->allView()->valueLabel());
    bvtest::PaintLog log;
    BVUserSocketManager::shared().depositSubject.onNext(
        BVMarketSocketAmountModel(QJsonObject{{"id", days[item].list[row].id}, {"state", "1"}, {"amount", "1"}}));
    broker.time.settle(100);
    before.expectOnlyPaid(log, settled);
}

// The total bar shows no amount until a total arrives: a period whose total the broker fails reads
// no "$0"; the pull that brings the total shows it.
TEST(RecordDepositEndToEnd, TheTotalBarShowsNoAmountUntilATotalArrives) {
    RecordBroker broker;
    const QString totalPath = QStringLiteral("app.user/amount_log2_amount");
    broker.server->faults().add(totalPath, SimFault{1'000, 500});  // the read's retries fail too
    bvtest::showRequestToasts();
    BVDepositRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(totalPath) >= 1; }));
    ASSERT_TRUE(bvtest::waitUntil([] { return bvtest::hudShows(QStringLiteral("Simulated failure")); })) << "the refusal came back";
    broker.time.settle(2'000);
    EXPECT_EQ(page->allView()->valueLabel()->text(), QString());

    broker.server->faults().reset();
    kit::CollectionView* list = page->collectionView();
    bvtest::pullDown(broker.window.get(), list->convertRect(list->bounds(), nullptr), [&](int ms) { broker.time.settle(ms); });
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->allView()->valueLabel()->text().startsWith("$"); }));
}

// Turned on a tablet, the page lays its day cards out at the new screen width.
TEST(RecordDepositEndToEnd, TurningTheTabletRelaysTheDayCards) {
    RecordBroker broker(kit::DeviceProfile::tablet());
    BVDepositRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->sections().deposits.isEmpty(); }));
    for (const kit::Orientation turned : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        broker.window->setOrientation(turned);
        broker.time.settle(600);
        broker.window->layoutIfNeeded();
        const double s = scaledToWidth(1);
        BVDepositRecordCell* first = broker.card(page, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(first->frame().width(), broker.window->width() - 28 * s, 0.5) << int(turned);
        EXPECT_NEAR(page->allView()->frame().width(), broker.window->width() - 28 * s, 0.5) << int(turned);
    }
}

// A deposit order's row shows its method's logo, which the broker serves.
TEST(RecordDepositEndToEnd, AnOrdersRowShowsItsMethodsLogo) {
    RecordBroker broker;
    BVDepositRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->sections().deposits.isEmpty(); }));
    broker.time.settle(400);
    BVDepositRecordCell* first = broker.card(page, 0);
    ASSERT_NE(first, nullptr);
    auto* row = static_cast<BVDepositRecordTableViewCell*>(first->showTableView()->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    const QUrl logo = row->showImageView()->imageUrl();
    EXPECT_TRUE(logo.path().startsWith("/pmsync/static/payways/")) << qPrintable(logo.toString());
    EXPECT_TRUE(bvtest::waitUntil([&] {
        broker.time.settle(50);
        return !row->showImageView()->image().isNull() && row->showImageView()->image().name().isEmpty();
    })) << "the logo, not the placeholder";
}

// A status choice left unconfirmed when the time button switches panels: the status panel goes at
// once, the date-range panel shows, and the status panel opens again on the choice in force.
TEST(RecordDepositEndToEnd, SwitchingPanelsDropsAnUnconfirmedChoice) {
    RecordBroker broker;
    rx::SharingScheduler::Mock taps(broker.time.clock);  // the bar's half second on the test's clock
    BVDepositRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->sections().deposits.isEmpty(); }));
    broker.time.settle(400);
    BVRecordFilterButtonView* bar = page->buttonView();
    const auto chosen = [&](int option) {
        return page->orderFilter()->selectView()->optionButton(0, option)->titleColor() == GlobalPicker::themeBlueColor();
    };
    broker.tapOn(bar->stateButton());
    broker.time.settle(400);
    ASSERT_FALSE(page->orderFilter()->isHidden());
    broker.tapOn(page->orderFilter()->selectView()->optionButton(0, 2));
    EXPECT_TRUE(chosen(2));
    broker.time.settle(600);  // past the bar's half second
    broker.tapOn(bar->timeButton());
    EXPECT_TRUE(page->orderFilter()->isHidden()) << "at once, no slide";
    EXPECT_FALSE(page->timeFilter()->isHidden());
    EXPECT_EQ(page->currentState(), page->timeFilter());
    EXPECT_TRUE(bar->timeButton()->isSelected());
    EXPECT_FALSE(bar->stateButton()->isSelected());
    EXPECT_TRUE(bar->isOpen);
    broker.time.settle(600);
    broker.tapOn(bar->stateButton());
    broker.time.settle(400);
    ASSERT_FALSE(page->orderFilter()->isHidden());
    EXPECT_TRUE(page->timeFilter()->isHidden());
    EXPECT_TRUE(chosen(0)) << "the choice in force, \"全部\"";
    EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.user/get_chongzhi_order")), 1) << "nothing confirmed, nothing asked";
}

// An order paid while the list is scrolled far from it: back at its day, its row, its card and
// the total read as on the page opened afresh.
TEST(RecordDepositEndToEnd, AnOrderPaidWhileScrolledAwayShowsAsAFreshPageShowsIt) {
    RecordBroker broker;
    const QString user = *broker.server->state().userIdForAccount(QStringLiteral("demo@brisvale.example"), QString());
    const qint64 now = broker.server->state().loginBook().now();
    // Days of three orders each, so that a card coming back to the first day may have shown
    // another day of as many orders; the first day's wait for their payment.
    for (int i = 0; i < 60; ++i) {
        const int day = i / 3;
        const qint64 made = day == 0 ? now - 60 - i : now - qint64(day) * 86'400 - i % 3;
        addPastOrder(*broker.server, user, QStringLiteral("13"), day == 0 || i % 2 ? "0" : "2", made, 10'000 + i * 100);
    }
    BVDepositRecordViewController* page = broker.openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->allView()->valueLabel()->text().startsWith("$") && !page->sections().deposits.isEmpty(); }));
    broker.time.settle(400);
    const QString id = page->sections().deposits[0].list[2].id;
    ASSERT_EQ(page->sections().deposits[0].list[2].status, "0");

    kit::CollectionView* list = page->collectionView();
    list->setContentOffset(list->maximumContentOffset());
    broker.window->layoutIfNeeded();
    broker.time.settle(200);
    ASSERT_EQ(broker.card(page, 0), nullptr) << "the paid order's day is on screen";
    ASSERT_TRUE(broker.server->deposits().payFromPage(id).has_value());
    // What the broker tells the user stream, as the stream hands it on.
    for (const SimOrderBook::Event& event : broker.server->book().takeEvents())
        if (event.type == QLatin1String("order_amount")) BVUserSocketManager::shared().depositSubject.onNext(BVMarketSocketAmountModel(event.data));
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->sections().deposits[0].list[2].status == QLatin1String("1"); }));
    broker.time.settle(200);
    list->setContentOffset({0, 0});
    broker.window->layoutIfNeeded();
    broker.time.settle(200);

    BVDepositRecordViewController* fresh = broker.openPage();
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return fresh->allView()->valueLabel()->text().startsWith("$") && !fresh->sections().deposits.isEmpty(); }));
    const QString freshTotal = fresh->allView()->valueLabel()->text();
    const QList<BVDepositRecordModel> freshDay = fresh->sections().deposits[0].list;
    broker.navigation->popViewController(false);
    broker.window->layoutIfNeeded();
    broker.time.settle(200);
    EXPECT_EQ(page->allView()->valueLabel()->text(), freshTotal);
    BVDepositRecordCell* card = broker.card(page, 0);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->list().size(), freshDay.size());
    for (int r = 0; r < card->list().size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(card->list()[r].status, freshDay[r].status);
        auto* shown = static_cast<BVDepositRecordTableViewCell*>(card->showTableView()->cellForRow({0, r}));
        if (!shown) continue;
        EXPECT_EQ(shown->stateLabel()->text(), sys::localized(BVDepositRecordTableViewCell::stateText(freshDay[r].status, false)));
    }
}
