// The instrument's positions and pending-orders sheet: the counts of the opening on the two tabs,
// paging by tab or swipe, and a tapped position or pending order handed back to the opener only
// once the sheet has closed; then the instrument page as that opener, against the simulator.
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "positions/keys/BVPositionsNotificationNames.h"
#include "trade/InstrumentPageFixture.h"

#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/empty/EmptyState.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "kit/app/Application.h"
#include "kit/theme/Theme.h"
#include "positions/instrument/BVTradeNumberPendingView.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "positions/instrument/BVTradeNumberPendingViewController.h"
#include "positions/instrument/BVTradeNumbersViewController.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/list/BVPSPositionsCell.h"
#include "positions/pending/BVEntrustOrderCell.h"
#include "kit/collection/CollectionView.h"
#include "rx/BehaviorRelay.h"
#include "support/RouteSheets.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/NotificationCenter.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "shared/order/BVTradeOrderPath.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

const QColor kAccent(87, 113, 249);

BVPSPositionItemModel sheetOrder(const QString& ordersn, const QString& code) {
    BVPSPositionItemModel order;
    order.id = ordersn;
    order.ordersn = ordersn;
    order.quoteCode = code;
    order.futureId = QStringLiteral("135");
    order.orderType = QStringLiteral("1");
    order.nums = QStringLiteral("1");
    order.demoMode = QStringLiteral("1");
    return order;
}

struct PositionsSheetTest : bvtest::WindowTest {
    kit::ViewController* page = new kit::ViewController;
    std::vector<std::pair<QString, QString>> positions;  // handed back: (ordersn, futureId)
    std::vector<QString> orders;                         // handed back: pending orders' numbers

    void SetUp() override {
        window->setRootViewController(new kit::NavigationController(page));
        window->makeKeyAndVisible();
        run();
    }
    void TearDown() override {
        BVPositionsStore::shared().positionList().accept({});
        BVPositionsStore::shared().entrustOrderList().accept({});
        bvtest::WindowTest::TearDown();
    }
    BVTradeNumbersViewController* open(int positionCount, int orderCount) {
        auto* sheet = new BVTradeNumbersViewController;
        sheet->quoteCode = QStringLiteral("XAUUSD");
        sheet->name = QStringLiteral("Gold");
        sheet->positionCount = positionCount;
        sheet->orderCount = orderCount;
        sheet->positionClick = [this](const QString& ordersn, const QString& futureId) { positions.emplace_back(ordersn, futureId); };
        sheet->orderClick = [this](const BVPSPositionItemModel& order) { orders.push_back(order.ordersn); };
        presentPanModal(page, sheet);
        run();
        return sheet;
    }
    bool closed() const { return page->presentedViewController() == nullptr; }
    void swipe(kit::View* view, double dx) {
        const QPointF from = view->convertRect(view->bounds(), nullptr).center();
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 8; ++i) {
            clock->advanceBy(std::chrono::milliseconds(16));
            bvtest::mouse(window.get(), QEvent::MouseMove, from + QPointF(dx * i / 8, 0));
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(dx, 0));
        run(2000);
    }
};

} // namespace

// A group of three orders in the sheet's positions page is a folded card 105 high; a tap on it
// unfolds it to its orders (105 + 80 each) with the arrow turned up, the unfolding stays with the
// group when another position comes ahead of it, and a second tap folds it again.
TEST_F(PositionsSheetTest, AGroupCardUnfoldsToItsOrdersAndFoldsAgainByTaps) {
    BVPSPositionModel group;
    group.futureId = QStringLiteral("135");
    group.quoteCode = QStringLiteral("XAUUSD");
    group.orderType = QStringLiteral("1");
    group.list = {sheetOrder("A1", "XAUUSD"), sheetOrder("A2", "XAUUSD"), sheetOrder("A3", "XAUUSD")};
    BVPositionsStore::shared().positionList().accept({group});
    BVTradeNumbersViewController* sheet = open(3, 0);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sheet->positionVC()->dataList().size() == 1; }));
    run();
    kit::CollectionView* list = sheet->positionVC()->collectionView();
    const auto card = [list] { return dynamic_cast<BVPSPositionsCell*>(list->cellForItem(kit::IndexPath(0, 0))); };
    ASSERT_NE(card(), nullptr);
    const QString down = QStringLiteral("position_arrow_down"), up = QStringLiteral("position_arrow_up");
    EXPECT_DOUBLE_EQ(card()->frame().height(), scaledToWidth(105));
    EXPECT_DOUBLE_EQ(card()->frame().width(), screenWidth() - scaledToWidth(32));
    EXPECT_EQ(card()->arrowImageView()->image().name(), down);
    const auto tapHeader = [&] {
        const QRectF r = card()->convertRect(card()->bounds(), nullptr);
        bvtest::tap(window.get(), QPointF(r.left() + r.width() / 3, r.top() + scaledToWidth(20)));
        run();
    };
    tapHeader();
    EXPECT_DOUBLE_EQ(card()->frame().height(), scaledToWidth(105 + 3 * 80));
    EXPECT_EQ(card()->arrowImageView()->image().name(), up);
    // The unfolding belongs to the group: a new position ahead of it leaves it unfolded one row
    // down, and the new single-order card is 122 high (the list's rows do not keep it).
    BVPSPositionModel single = group;
    single.orderType = QStringLiteral("2");
    single.list = {sheetOrder("B1", "XAUUSD")};
    single.list[0].orderType = QStringLiteral("2");
    BVPositionsStore::shared().positionList().accept({single, group});
    ASSERT_TRUE(bvtest::waitUntil([&] { return sheet->positionVC()->dataList().size() == 2; }));
    run();
    kit::CollectionViewCell* first = list->cellForItem(kit::IndexPath(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->frame().height(), scaledToWidth(122));
    auto* moved = dynamic_cast<BVPSPositionsCell*>(list->cellForItem(kit::IndexPath(0, 1)));
    ASSERT_NE(moved, nullptr);
    EXPECT_DOUBLE_EQ(moved->frame().height(), scaledToWidth(105 + 3 * 80));
    BVPositionsStore::shared().positionList().accept({group});
    ASSERT_TRUE(bvtest::waitUntil([&] { return sheet->positionVC()->dataList().size() == 1; }));
    run();
    tapHeader();
    EXPECT_DOUBLE_EQ(card()->frame().height(), scaledToWidth(105));
    EXPECT_EQ(card()->arrowImageView()->image().name(), down);
    EXPECT_TRUE(positions.empty()) << "folding opens nothing";
}

TEST_F(PositionsSheetTest, TheBadgesShowTheOpeningCountsAndFollowTheTabByTapOrSwipe) {
    BVTradeNumbersViewController* sheet = open(3, 0);
    EXPECT_EQ(sheet->titleLabel()->text(), "Gold");
    EXPECT_EQ(sheet->leftNumberLabel()->text(), "3");
    EXPECT_EQ(sheet->rightNumberLabel()->text(), "0");
    EXPECT_EQ(sheet->leftContentView()->backgroundColor(), kAccent);
    EXPECT_EQ(sheet->rightContentView()->backgroundColor(), QColor(153, 153, 153));
    // Each badge sits just after its own tab's title, inside that tab's half.
    const QRectF segment = sheet->segmentView()->frame();
    EXPECT_LT(sheet->leftContentView()->frame().right(), segment.center().x());
    EXPECT_GT(sheet->rightContentView()->frame().left(), segment.center().x());

    // A swipe to the second page selects "挂单" and turns its badge blue, the first the theme grey.
    kit::ScrollView* pages = sheet->contentScrollView();
    const double width = pages->bounds().width();
    swipe(pages, -width * 0.6);
    EXPECT_DOUBLE_EQ(pages->contentOffset().x(), width);
    EXPECT_EQ(sheet->segmentView()->selectedSegmentIndex(), 1);
    EXPECT_EQ(sheet->rightContentView()->backgroundColor(), kAccent);
    EXPECT_EQ(sheet->leftContentView()->backgroundColor(), QColor(255, 255, 255, 128));

    // A tap on the first tab brings its page back at once.
    bvtest::tap(window.get(), sheet->segmentView()->convertRect(QRectF(0, 0, segment.width() / 4, segment.height()), nullptr).center());
    run();
    EXPECT_EQ(sheet->segmentView()->selectedSegmentIndex(), 0);
    EXPECT_DOUBLE_EQ(pages->contentOffset().x(), 0);
    EXPECT_EQ(sheet->leftContentView()->backgroundColor(), kAccent);
    // The badges keep the opening's counts whatever the lists do afterwards.
    BVPositionsStore::shared().positionList().accept({});
    run();
    EXPECT_EQ(sheet->leftNumberLabel()->text(), "3");
}

TEST_F(PositionsSheetTest, APostedPositionTapIsHandedBackWithItsTextsOnceTheSheetHasClosed) {
    struct Case {
        QVariantMap userInfo;
        std::pair<QString, QString> handedBack;
    };
    const std::vector<Case> cases = {
        {{{"ordersn", "A1"}, {"futureId", "135"}}, {"A1", "135"}},
        {{{"ordersn", "A2"}}, {"A2", ""}},                       // no instrument id
        {{{"ordersn", "A3"}, {"futureId", 135}}, {"A3", ""}},     // an id that is not text
        {{{"futureId", "135"}}, {"", "135"}},                     // no order number
    };
    for (const Case& c : cases) {
        positions.clear();
        open(1, 0);
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::productDetailPositionClick, {}, c.userInfo);
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::productDetailPositionClick, {}, c.userInfo);
        EXPECT_TRUE(positions.empty()) << "not before the sheet has closed";
        run();
        flushDeletes();
        EXPECT_TRUE(closed());
        ASSERT_EQ(positions.size(), 1u) << c.handedBack.first.toStdString();  // the second tap came while closing
        EXPECT_EQ(positions[0], c.handedBack);
    }
    EXPECT_TRUE(orders.empty());
}

TEST_F(PositionsSheetTest, TheListsTapsReachTheOpenerThroughTheSheetAndTheCloseButtonHandsNothingBack) {
    BVPSPositionModel group;
    group.futureId = QStringLiteral("135");
    group.quoteCode = QStringLiteral("XAUUSD");
    group.orderType = QStringLiteral("1");
    group.list = {sheetOrder(QStringLiteral("P-7"), QStringLiteral("XAUUSD"))};
    BVPositionsStore::shared().positionList().accept({group});
    BVPositionsStore::shared().entrustOrderList().accept(
        {sheetOrder(QStringLiteral("E-1"), QStringLiteral("EURUSD")), sheetOrder(QStringLiteral("E-2"), QStringLiteral("XAUUSD"))});

    // A position card on the first page: the list, without a navigation controller, tells the sheet.
    BVTradeNumbersViewController* sheet = open(1, 1);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sheet->positionVC()->dataList().size() == 1; }));
    EXPECT_EQ(sheet->positionVC()->navigationController(), nullptr);
    sheet->positionVC()->selectCard(0);
    run();
    EXPECT_TRUE(closed());
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0], std::pair(QStringLiteral("P-7"), QString()));

    // A pending card on the second page: only this instrument's order, handed back after closing.
    sheet = open(1, 1);
    BVTradeNumberPendingView* pending = sheet->pendingVC()->listView();
    ASSERT_TRUE(bvtest::waitUntil([&] { return pending->rows().size() == 1; }));
    run();
    // The card's order number sits below its lots line, not across it.
    auto* card = qobject_cast<BVEntrustOrderCell*>(pending->collectionView()->cellForItem({0, 0}));
    ASSERT_NE(card, nullptr);
    EXPECT_GE(card->orderIDLabel()->frame().top(), card->effortLabel()->frame().bottom());
    pending->selectCard(0);
    EXPECT_TRUE(orders.empty());
    run();
    EXPECT_TRUE(closed());
    EXPECT_EQ(orders, std::vector<QString>{QStringLiteral("E-2")});

    // The close button closes without a hand-back.
    sheet = open(1, 1);
    bvtest::tapOn(window.get(), sheet->closeButton());
    run();
    EXPECT_TRUE(closed());
    EXPECT_EQ(positions.size(), 1u);
    EXPECT_EQ(orders.size(), 1u);
}

// The instrument page opens the sheet for its signed-in user and opens the detail of what was tapped
// there on its own navigation; signed out it opens the login page.
// The fold-out's tabs, like the sheet's, take the app's look, or the system's while the app follows it.
TEST(InstrumentPositionsSheet, FoldOutTabsTakeTheSystemsLookWhileTheAppFollowsIt) {
    kit::Application& application = kit::Application::shared();
    application.setFallbackAppearance(kit::Appearance::Light);
    kit::Theme::setIndex(0);
    const QColor white(Qt::white), dark(0x33, 0x33, 0x33);
    for (bool follow : {false, true}) {
        SCOPED_TRACE(follow);
        BVUserDefaults::set(follow, BVUserDefaultsKey::followSystem);
        BVTradePositionContentView tabs;
        kit::SegmentedControl* segments = tabs.segmentView();
        EXPECT_EQ(segments->titleColor(true), follow ? dark : white);
        application.setFallbackAppearance(kit::Appearance::Dark);
        EXPECT_EQ(segments->titleColor(false), white);
        application.setFallbackAppearance(kit::Appearance::Light);
    }
    application.setFallbackAppearance(kit::Appearance::Unspecified);
    BVUserDefaults::set(false, BVUserDefaultsKey::followSystem);
}

TEST(InstrumentPositionsSheet, TheInstrumentPageOpensTheTappedPositionsOrPendingOrdersDetail) {
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    BVRouteScreens::add<BVTradeNumbersViewController>(QStringLiteral("BVTradeNumbersViewController"));
    bvtest::presentRouteSheetsAsBottomSheets();
    auto opened = std::make_shared<std::vector<std::pair<QUrl, QObject*>>>();
    for (const char* route : {"bv://position/order/detail", "bv://pending/order/detail", "bv://user/login"})
        BVURLNavigator::shared().handle(QString::fromLatin1(route), [opened](const QUrl& url, const QVariantMap&, QObject* context) {
            opened->emplace_back(url, context);
            return true;
        });
    {
        InstrumentPageOnSimulator sim(QStringLiteral("137"));
        sim.signIn();
        account.demoAccount().accept(QStringLiteral("1"));
        bool loaded = false;
        BVTradeOrderPath::shared().reload(QStringLiteral("1"), [&loaded](bool) { loaded = true; });
        ASSERT_TRUE(bvtest::waitUntil([&] { return loaded; }));
        QString positionCode, pendingCode, positionNumber, pendingNumber;
        for (const BVPSPositionModel& group : positions.positionList().value())
            if (group.futureId == QLatin1String("137")) {
                positionCode = group.quoteCode;
                positionNumber = group.list.first().ordersn;
            }
        ASSERT_FALSE(positions.entrustOrderList().value().isEmpty());
        pendingCode = positions.entrustOrderList().value().first().quoteCode;
        pendingNumber = positions.entrustOrderList().value().first().ordersn;
        ASSERT_FALSE(positionCode.isEmpty());
        const auto shownSheet = [&] { return qobject_cast<BVTradeNumbersViewController*>(sim.page->navigationController()->presentedViewController()); };

        BVTradeBottomBar::openPositionsSheet(sim.page, positionCode, QStringLiteral("Instrument"), 1, 0);
        ASSERT_TRUE(bvtest::waitUntil([&] { return shownSheet() && shownSheet()->positionVC()->dataList().size() == 1; }));
        sim.time.settle(500);
        sim.window->layoutIfNeeded();
        const QString dir = bvtest::shotsFolder();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(sim.window.get(), 2), dir + QStringLiteral("/instrument-positions-sheet-phone.png")));
        shownSheet()->positionVC()->selectCard(0);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !opened->empty(); }));
        EXPECT_EQ(opened->back().first.toString(), QStringLiteral("bv://position/order/detail?a=") + positionNumber);
        EXPECT_EQ(opened->back().second, sim.page->navigationController());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !shownSheet(); }));

        BVTradeBottomBar::openPositionsSheet(sim.page, pendingCode, QStringLiteral("Instrument"), 0, 1);
        ASSERT_TRUE(bvtest::waitUntil([&] { return shownSheet() && shownSheet()->pendingVC()->listView()->rows().size() == 1; }));
        shownSheet()->pendingVC()->listView()->selectCard(0);
        ASSERT_TRUE(bvtest::waitUntil([&] { return opened->size() == 2; }));
        EXPECT_EQ(opened->back().first.toString(), QStringLiteral("bv://pending/order/detail?a=") + pendingNumber);
        EXPECT_EQ(opened->back().second, sim.page->navigationController());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !shownSheet(); }));

        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
        BVTradeBottomBar::openPositionsSheet(sim.page, positionCode, QStringLiteral("Instrument"), 1, 0);
        ASSERT_EQ(opened->size(), 3u);
        EXPECT_EQ(opened->back().first.toString(), QStringLiteral("bv://user/login"));
        EXPECT_EQ(shownSheet(), nullptr);
    }
    BVRouteScreens::reset();
    BVURLNavigator::shared().reset();
    positions.positionList().accept({});
    positions.entrustOrderList().accept({});
    funds.userBillInfo().accept(std::nullopt);
    account.demoAccount().accept(QString());
}

// An instrument without open positions shows the notice under the empty picture: on the sheet's
// page larger and higher up, in the fold-out smaller and closer under the picture. The positions
// tab's own card is not used for an instrument.
TEST_F(PositionsSheetTest, AnInstrumentWithoutPositionsShowsTheNoticeInTheSheetAndTheFoldOut) {
    BVTradeNumbersViewController* sheet = open(0, 1);
    auto* content = new BVTradePositionContentView;
    page->view()->addSubview(content);
    content->setFrame({0, 300, 375, 322});
    content->showInstrument(page, QStringLiteral("XAUUSD"));
    run();
    const struct {
        const char* place;
        BVPSPositionsViewController* list;
        double titleSize, spacing;
    } cases[] = {{"sheet", sheet->positionVC(), 14, 12}, {"fold-out", content->positionList(), 12, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        ASSERT_NE(c.list, nullptr);
        c.list->view()->layoutIfNeeded();
        kit::EmptyState* empty = kit::EmptyState::of(c.list->collectionView());
        ASSERT_TRUE(empty->isShown());
        EXPECT_EQ(empty->customView(), nullptr);
        EXPECT_EQ(empty->titleLabel()->text(), sys::localized(QStringLiteral("当前无持仓")));
        const kit::TextAttributes look = empty->titleLabel()->attributedText().attributesAt(0);
        EXPECT_EQ(look.color, QColor(GlobalPicker::emptyTextGrey()));
        EXPECT_EQ(look.font, appFont(scaledToWidth(c.titleSize), kit::FontWeight::Medium));
        EXPECT_FALSE(empty->imageView()->image().isNull());
        const QRectF image = empty->imageView()->frame(), title = empty->titleLabel()->frame();
        EXPECT_NEAR(title.top() - image.bottom(), c.spacing, 0.5);
    }
}

// In the fold-out under the bottom bar the positions list lies on the bar's colour and its cards on
// the page's, in both themes and after a switch; on the sheet's page the list keeps the page's.
TEST_F(PositionsSheetTest, TheFoldOutsPositionCardsLieOnTheBarsColour) {
    BVPSPositionModel single, group;
    single.futureId = group.futureId = QStringLiteral("135");
    single.quoteCode = group.quoteCode = QStringLiteral("XAUUSD");
    single.orderType = QStringLiteral("1");
    group.orderType = QStringLiteral("2");
    single.list = {sheetOrder("S1", "XAUUSD")};
    group.list = {sheetOrder("G1", "XAUUSD"), sheetOrder("G2", "XAUUSD")};
    BVPositionsStore::shared().positionList().accept({single, group});
    BVTradeNumbersViewController* sheet = open(2, 0);
    auto* content = new BVTradePositionContentView;
    page->view()->addSubview(content);
    content->setFrame({0, 300, 375, 322});
    content->showInstrument(page, QStringLiteral("XAUUSD"));
    BVPSPositionsViewController* foldOut = content->positionList();
    ASSERT_NE(foldOut, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return foldOut->dataList().size() == 2; }));
    const int before = kit::Theme::index();
    for (int theme : {0, 1, 0}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        run();
        kit::CollectionView* list = foldOut->collectionView();
        EXPECT_EQ(list->backgroundColor(), GlobalPicker::themeBackgroundBar().at(theme));
        for (int i = 0; i < 2; ++i) {
            kit::CollectionViewCell* card = list->cellForItem(kit::IndexPath(0, i));
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->backgroundColor(), GlobalPicker::themeBackgroundPage().at(theme)) << "card " << i;
        }
        EXPECT_EQ(sheet->positionVC()->collectionView()->backgroundColor(), GlobalPicker::themeBackgroundPage().at(theme));
    }
    kit::Theme::setIndex(before);
}

// The fold-out's strip: shown only while the instrument has orders, with their total; a tap
// unfolds it (arrow down, top corners curved) and tells the page, a second folds it again; the
// floating result is signed and coloured by direction.
TEST_F(PositionsSheetTest, TheFoldOutStripCountsTogglesByTapAndColoursTheResult) {
    auto* fold = new BVTradePositionBottomView;
    page->view()->addSubview(fold);
    fold->setFrame({0, 600, 375, 36});
    std::vector<bool> told;
    fold->expandStateDidChange = [&](bool expanded) { told.push_back(expanded); };
    const struct {
        int positions, pending;
        bool hidden;
        const char *total, *left, *right;
    } counts[] = {{0, 0, true, "0", "0", "0"}, {2, 0, false, "2", "2", "0"}, {0, 3, false, "3", "0", "3"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.total);
        fold->updateCounts(c.positions, c.pending);
        EXPECT_EQ(fold->isHidden(), c.hidden);
        EXPECT_EQ(fold->titleView()->numberLabel()->text(), c.total);
        EXPECT_EQ(fold->contentView()->leftNumberLabel()->text(), c.left);
        EXPECT_EQ(fold->contentView()->rightNumberLabel()->text(), c.right);
    }
    run();
    kit::View* strip = fold->titleView();
    for (bool expanded : {true, false}) {
        bvtest::tapOn(window.get(), strip);
        run();
        EXPECT_EQ(fold->isExpand(), expanded);
        EXPECT_EQ(fold->titleView()->arrowImageView()->image().name(), expanded ? "position_arrow_down" : "position_arrow_up");
        EXPECT_DOUBLE_EQ(strip->cornerRadius(), expanded ? 12 : 0);
    }
    EXPECT_EQ(told, std::vector<bool>({true, false}));

    const BVTradeColorManager& colours = BVTradeColorManager::shared();
    const struct {
        double value;
        const char* text;
        QColor colour;
    } results[] = {{1234.5, "USD +1,234.50", colours.selfUpColor()}, {-3.2, "USD -3.20", colours.selfDownColor()}, {0, "USD 0.00", QColor(137, 150, 170)}};
    for (const auto& r : results) {
        SCOPED_TRACE(r.text);
        fold->contentView()->totalProfitLoss.accept(r.value);
        EXPECT_EQ(fold->titleView()->valueLabel()->text(), r.text);
        EXPECT_EQ(fold->titleView()->valueLabel()->textColor(), r.colour);
    }
}

// The fold-out casts its faint shadow upwards over the page content laid out before it (the list
// above it is opaque), folded and unfolded, and the shadow takes no touches from that content.
TEST_F(PositionsSheetTest, TheFoldOutCastsItsShadowOverThePageAboveIt) {
    auto* content = new kit::View;
    content->setBackgroundColor(GlobalPicker::themeBackgroundPage().at(0));
    page->view()->addSubview(content);
    auto* fold = new BVTradePositionBottomView;
    page->view()->addSubview(fold);
    fold->updateCounts(1, 0);
    for (double height : {36.0, 358.0}) {
        SCOPED_TRACE(height);
        const double top = 700 - height;
        content->setFrame({0, 0, 375, top});
        fold->setFrame({0, top, 375, height});
        run();
        const QImage shot = kit::renderView(page->view(), 1);
        const QColor shaded = shot.pixelColor(187, int(top) - 2), plain = shot.pixelColor(187, int(top) - 40);
        EXPECT_EQ(plain, GlobalPicker::themeBackgroundPage().at(0));
        EXPECT_GT(shaded.red(), plain.red() + 2) << "the shadow's rose tint just above the strip";
        EXPECT_EQ(page->view()->hitTest(QPointF(187, top - 2)), content);
    }
    fold->updateCounts(0, 0);
    run();
    const double top = 700 - 358;
    EXPECT_EQ(kit::renderView(page->view(), 1).pixelColor(187, int(top) - 2), GlobalPicker::themeBackgroundPage().at(0))
        << "no shadow while the fold-out is hidden";
}
