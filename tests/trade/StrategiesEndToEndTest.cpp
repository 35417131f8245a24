// The strategy screens against the simulator on a loopback port: the strategy page's lists, the
// running strategy's detail with its order card, the ended strategy's detail and the instrument
// page's section, driven by taps where a user would tap (what opens, what is sent, what shows, and
// how failures show). Pictures for looking at go to $BV_SCREENSHOT_DIR (else the test's data
// folder) as strategy-<screen>-<device>-<theme>.png.
#include "base/alert/BVAlertView.h"
#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/orderform/BVInsufficientFundsAlertView.h"
#include "base/popup/BVFloatingEntry.h"
#include "base/popup/BVShowTradeMessage.h"
#include "base/display/ScreenMetrics.h"
#include "base/orderform/BVSelectLevelView.h"
#include "base/sheet/BVPanModal.h"
#include "base/strip/BVHomeSegmentedCell.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "chart/view/ChartView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/Touch.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/PacedTime.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Analytics.h"
#include "sys/BVServiceLog.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/bottombar/BVDetailOneClickEditView.h"
#include "trade/bottombar/UnitTextField.h"
#include "base/orderform/BVTradeTipView.h"
#include "trade/strategies/ai/BVAIStrategyCells.h"
#include "trade/strategies/order/BVAIStrategyDetailNowView.h"
#include "trade/strategies/order/BVAIStrategyLevelButton.h"
#include "trade/strategies/order/BVBaseRowView.h"
#include "trade/strategies/order/BVPendingRowView.h"
#include "trade/strategies/order/BVStopLossRowView.h"
#include "trade/strategies/order/BVTakeProfitRowView.h"
#include "trade/strategies/order/BVAIStrategyDetailViewController.h"
#include "trade/strategies/order/BVAIStrategyDetailTopView.h"
#include "trade/strategies/order/BVAIStrategyDetailFooterView.h"
#include "trade/strategies/analyst/BVStrategyDetailScroll.h"
#include "trade/strategies/ai/BVAIStrategyListPresenter.h"
#include "trade/strategies/ai/BVAIStrategyListScreenCore.h"
#include "trade/strategies/ai/BVAIStrategyListViewController.h"
#include "trade/strategies/ai/BVAIStrategyOverDetailViewController.h"
#include "trade/strategies/ai/BVAIStrategySubViewController.h"
#include "trade/strategies/ai/BVAIStrategyViewController.h"
#include "trade/strategies/BVStrategyView.h"
#include "trade/strategies/BVStrategyViews.h"
#include "shared/order/BVTradeOrderPath.h"
#include "trade/tab/BVTradeViewController.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

struct StrategiesOnSimulator {
    bvtest::PacedTime time;  // animations
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
    QStringList opened;

    // `prepare` runs on the simulator before the screen shows (faults of its first requests).
    explicit StrategiesOnSimulator(kit::ViewController* screen, const kit::DeviceProfile& profile = kit::DeviceProfile::phone(),
                                   const std::function<void(SimServer&)>& prepare = {}) {
        auto created = SimServer::create({1, QStringLiteral(":/sim/data"), 20});
        if (!created) ADD_FAILURE() << qPrintable(created.error());
        server = std::move(*created);
        if (!server->start(0)) ADD_FAILURE() << "the simulator does not listen";
        if (prepare) prepare(*server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(nullptr);
        QList<BVProductCategoryModel> categories;
        for (const QJsonValue& category : server->state().categories()) categories.append(BVProductCategoryModel(sys::JSON(category)));
        BVInstrumentStore::shared().productCategories() = categories;
        for (const char* route : {"bv://trade/ai/strategy/detail", "bv://trade/ai/strategy/over/detail", "bv://trade/ai/strategy/introduce",
                                  "bv://page/keywords", "bv://user/login", "bv://account/adjusting/assets"})
            appNavigator().handle(QLatin1String(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened.append(url.toString());
                return true;
            });
        window = std::make_unique<kit::Window>(profile);
        window->setRootViewController(new kit::NavigationController(screen));
        window->makeKeyAndVisible();
    }
    ~StrategiesOnSimulator() {
        window.reset();
        BVBaseURLManager::shared().setBaseURLs({});
        BVInstrumentStore::shared().productCategories().reset();
        appNavigator().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A finger on the middle of `view` (brought into its scroll view's sight first), once no loading
    // cover or blocking overlay lies there (while one is going away it takes the touch), then the
    // result settled.
    void tapOn(kit::View* view) {
        ASSERT_NE(view, nullptr);
        for (QWidget* up = view->parentWidget(); up; up = up->parentWidget())
            if (auto* scroll = qobject_cast<kit::ScrollView*>(up)) {
                scroll->scrollRectToVisible(view->convertRect(view->bounds(), scroll), false);
                break;
            }
        window->layoutIfNeeded();
        const QPointF centre = view->convertRect(view->bounds(), nullptr).center();
        ASSERT_TRUE(bvtest::waitUntil([&] {
            for (kit::View* v = window->rootView()->hitTest(centre); v; v = v->superview())
                if (v->tag() == BVLoading::coverTag || qobject_cast<BVProgressHUD*>(v)) return false;
            return true;
        })) << "a loading cover stays over the " << view->metaObject()->className();
        bvtest::tap(window.get(), centre);
        time.settle(600);
        window->layoutIfNeeded();
    }
    void picture(const QString& name, int theme) {
        const QString dir = bvtest::shotsFolder();
        const QString path = QStringLiteral("%1/strategy-%2-%3-%4.png")
                                 .arg(dir, name, window->profile().name, theme == 0 ? QStringLiteral("dark") : QStringLiteral("light"));
        time.settle(300);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), path)) << path.toStdString();
    }
};

BVAIStrategyListScreenCore* strategyList(BVAIStrategySubViewController* category, int index) {
    return dynamic_cast<BVAIStrategyListScreenCore*>(category ? category->list(index) : nullptr);
}

} // namespace

TEST(StrategiesEndToEnd, ThePageListsRunningAndEndedStrategiesPerCategory) {
    const int oldTheme = kit::Theme::index();
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        for (int theme : {0, 1}) {
            kit::Theme::setIndex(theme);
            auto* page = new BVAIStrategyViewController;
            StrategiesOnSimulator sim(page, profile);
            EXPECT_EQ(BVAIStrategyViewController::titles().first(), sys::localized(QStringLiteral("全部")));
            EXPECT_EQ(BVAIStrategyViewController::typeIds().size(), 6);
            BVAIStrategySubViewController* all = page->category(0);
            ASSERT_NE(all, nullptr);
            EXPECT_EQ(all->typeId, "1");  // the first category's id stands for all
            ASSERT_TRUE(bvtest::waitUntil([&] { return strategyList(all, 0)->presenter()->models().size() == 15; }));
            EXPECT_EQ(all->currentListView(), strategyList(all, 0)->collectionView());
            sim.picture(QStringLiteral("page"), theme);
            // The running/ended titles on their pills: the selected one blue on the blue pill.
            BVSegmentedTitleView* bar = all->segmentedView();
            const auto expectSelected = [&](int index) {
                EXPECT_EQ(bar->selectedIndex(), index);
                for (int i : {0, 1}) {
                    auto* cell = qobject_cast<BVHomeSegmentedCell*>(bar->collectionView()->cellForItem(kit::IndexPath::forItem(i, 0)));
                    ASSERT_NE(cell, nullptr);
                    const QColor other = theme == 0 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x33, 0x33, 0x33);
                    EXPECT_EQ(cell->titleLabel()->textColor(), i == index ? GlobalPicker::themeBlueColor() : other) << i;
                    if (i == index) { EXPECT_EQ(bar->indicator()->frame(), QRectF(cell->frame().x(), 0, cell->frame().width(), scaledToWidth(28))); }
                }
            };
            expectSelected(0);

            all->pagingView()->selectIndex(1, false);
            BVAIStrategyListScreenCore* ended = strategyList(all, 1);
            ASSERT_TRUE(bvtest::waitUntil([&] { return ended->presenter()->models().size() == 15; }));
            EXPECT_EQ(all->currentListView(), ended->collectionView());
            sim.window->layoutIfNeeded();
            expectSelected(1);
            sim.picture(QStringLiteral("page-ended"), theme);

            const BVAIStrategyModel first = ended->presenter()->models().first();
            ended->presenter()->didSelectItem(ended->collectionView(), kit::IndexPath(0, 0));
            EXPECT_EQ(sim.opened, QStringList({QStringLiteral("bv://trade/ai/strategy/over/detail?a=") + first.id}));
            // A tap on the running title goes back to the running list.
            bar->collectionView()->collectionDelegate()->didSelectItem(bar->collectionView(), kit::IndexPath::forItem(0, 0));
            BVAIStrategyListScreenCore* running = strategyList(all, 0);
            ASSERT_TRUE(bvtest::waitUntil([&] { return all->currentListView() == running->collectionView(); }));
            sim.window->layoutIfNeeded();
            expectSelected(0);
        }
    }
    kit::Theme::setIndex(oldTheme);
}

TEST(StrategiesEndToEnd, TheRunningDetailPricesTheOrderFromTheSimulator) {
    const int oldTheme = kit::Theme::index();
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()})
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        auto* screen = new BVAIStrategyDetailViewController;
        screen->setId(QStringLiteral("10101"));
        StrategiesOnSimulator sim(screen, profile);
        BVAIStrategyDetailNowView* card = screen->nowView();
        ASSERT_TRUE(bvtest::waitUntil([&] { return card->actionButton->title().contains(QLatin1Char('@')) && !card->levelButton->multis.isEmpty(); }));
        EXPECT_EQ(screen->title(), sys::localized(QStringLiteral("AI形态详情")));
        // The server's leverages reach the button in reverse order; the range reaches the tip and the lots.
        const QStringList server = QStringList(card->levelButton->multis.rbegin(), card->levelButton->multis.rend());
        ASSERT_GE(server.size(), 2);
        EXPECT_LT(server.first().toDouble(), server.last().toDouble());
        EXPECT_TRUE(card->tipView->content()->startsWith(sys::localized(QStringLiteral("可输入范围")) + QStringLiteral(": ")));
        EXPECT_EQ(card->editView->manuaValue.value(), "0.01");
        ASSERT_TRUE(bvtest::waitUntil([&] { return screen->topView()->chartView()->barCount() > 0; }));
        // The pending row's switch is the take-profit row's, in size and place, also where the
        // card is wide.
        sim.window->layoutIfNeeded();
        const QRectF pendingSwitch = card->pendingView->tpSwitch()->frame(), tpSwitch = card->tpView->tpSwitch()->frame();
        EXPECT_NEAR(pendingSwitch.width(), tpSwitch.width(), 0.5);
        EXPECT_NEAR(pendingSwitch.right(), tpSwitch.right(), 0.5);
        sim.picture(QStringLiteral("running-detail"), theme);

        sim.tapOn(card->pendingView->tpSwitch());
        ASSERT_TRUE(bvtest::waitUntil([&] { return card->actionButton->title().startsWith(sys::localized(QStringLiteral("挂单"))); }));
    }
    kit::Theme::setIndex(oldTheme);
}

// One of the instrument's records failing on every try: the basics and the prices show the error
// view; the order-entry facts, the contract details (app.future/info) and the margin levels fail
// quietly and leave the strategy shown on an unpriced card, whose button still names the side and
// follows the pending switch to the strategy's entry price.
TEST(StrategiesEndToEnd, AnInstrumentRecordThatFailsLeavesTheCardUnpriced) {
    struct Case {
        const char* path;
        bool showsError;
    };
    for (const Case& c : {Case{"app.future/base_detail", true}, {"app.future/price", true}, {"app.future/trade_info", false},
                          {"app.future/info", false}, {"app.index/get_trade_config", false}}) {
        SCOPED_TRACE(c.path);
        auto* screen = new BVAIStrategyDetailViewController;
        screen->setId(QStringLiteral("10101"));
        screen->view();
        BVErrorView* error = screen->errorView();
        StrategiesOnSimulator sim(screen, kit::DeviceProfile::phone(),
                                  [&](SimServer& server) { server.faults().add(QLatin1String(c.path), SimFault{1000, 400}); });
        BVAIStrategyDetailNowView* card = screen->nowView();
        BVAIStrategyCardHead& head = screen->topView()->head();
        ASSERT_TRUE(bvtest::waitUntil([&] {
            return sim.server->requestCount(QLatin1String(c.path)) >= 1 && !head.nameLabel->text().isEmpty() &&
                   !screen->view()->viewWithTag(BVLoading::coverTag);
        }));
        sim.time.settle(600);
        EXPECT_EQ(!error->isHidden(), c.showsError);
        EXPECT_TRUE(card->levelButton->multis.isEmpty());
        if (c.showsError) continue;
        const QString market = card->actionButton->title();
        EXPECT_TRUE(market.startsWith(sys::localized(QStringLiteral("市价单")) + QLatin1Char(' '))) << market.toStdString();
        EXPECT_TRUE(market.endsWith(QStringLiteral(" @ "))) << market.toStdString();  // no price to place at
        sim.tapOn(card->pendingView->tpSwitch());
        const QString pending = card->actionButton->title();
        EXPECT_TRUE(pending.startsWith(sys::localized(QStringLiteral("挂单")) + QLatin1Char(' '))) << pending.toStdString();
        EXPECT_FALSE(pending.section(QStringLiteral(" @ "), 1).isEmpty()) << pending.toStdString();
    }
}

TEST(StrategiesEndToEnd, TheEndedDetailShowsItsOutcome) {
    const int oldTheme = kit::Theme::index();
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()})
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        auto* screen = new BVAIStrategyOverDetailViewController;
        screen->setId(QStringLiteral("10103"));
        StrategiesOnSimulator sim(screen, profile);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !screen->topView()->strategyTimes().isEmpty(); }));
        EXPECT_GT(screen->topView()->strategyPrice(), 0);  // the exit price draws the dashed line
        EXPECT_TRUE(screen->footerView()->analysisContentLabel()->text().contains(QStringLiteral(" reached at ")));
        ASSERT_TRUE(bvtest::waitUntil([&] { return screen->topView()->chartView()->barCount() > 0; }));
        sim.picture(QStringLiteral("ended-detail"), theme);
    }
    kit::Theme::setIndex(oldTheme);
}

TEST(StrategiesEndToEnd, TheInstrumentSectionAndSheetFollowTheirStrategies) {
    kit::View page;
    auto& section = *new BVStrategyView;
    page.addSubview(&section);
    section.configure({});
    EXPECT_TRUE(section.isHidden());
    EXPECT_EQ(section.strategyHeight.value(), 0);
    BVAIStrategyModel one;
    one.id = QStringLiteral("42");
    section.configure({one, one, one});
    EXPECT_FALSE(section.isHidden());
    EXPECT_DOUBLE_EQ(section.strategyHeight.value(), scaledToWidth(264) + section.tipHeight());
    EXPECT_GT(section.tipHeight(), 0);
    EXPECT_EQ(section.aiStrategyView()->numberLabel()->text(), "3");
    EXPECT_EQ(section.aiStrategyView()->detailId(), "42");

    // The sheet grows with its strategies up to 20 below the status bar.
    EXPECT_DOUBLE_EQ(BVAIStrategyListViewController::topOffset(1),
                     screenHeight() - (scaledToWidth(48) + scaledToWidth(12) + scaledToWidth(240) + bottomSafeAreaInset()));
    EXPECT_DOUBLE_EQ(BVAIStrategyListViewController::topOffset(30), statusBarHeight() + 20);
}

// The card's period keeps the direction's colour through a switch of theme, on every card that
// shows a strategy's head.
TEST(StrategiesEndToEnd, APeriodKeepsItsDirectionsColourThroughAThemeSwitch) {
    const int oldTheme = kit::Theme::index();
    BVAIStrategyModel rising;
    rising.trend = QStringLiteral("1");
    rising.period = QStringLiteral("15m");
    BVAIStrategyModel falling = rising;
    falling.trend = QStringLiteral("2");
    for (const BVAIStrategyModel& model : {rising, falling}) {
        const QColor colour = model.trend == QLatin1String("1") ? BVTradeColorManager::shared().selfUpColor() : BVTradeColorManager::shared().selfDownColor();
        BVTradeAIStrategyView card;
        card.configure({model});
        BVAIStrategyOverCell ended;
        ended.configure(model);
        for (int theme : {1, 0, 1}) {
            kit::Theme::setIndex(theme);
            EXPECT_EQ(card.head().periodLabel->textColor(), colour) << "instrument card, theme " << theme;
            EXPECT_EQ(ended.head().periodLabel->textColor(), colour) << "ended card, theme " << theme;
        }
    }
    kit::Theme::setIndex(oldTheme);
}

namespace {
class StrategySheet : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    void SetUp() override {
        window->setRootViewController(page);
        run(0);
    }
    // Two strategies in the sheet, the second one tapped.
    BVAIStrategyListViewController* tapSecond(QStringList& picked) {
        BVAIStrategyModel a, b;
        a.id = QStringLiteral("41");
        b.id = QStringLiteral("42");
        auto* sheet = new BVAIStrategyListViewController({a, b});
        sheet->onSelectStrategy = [&picked](const BVAIStrategyModel& m) { picked.append(m.id); };
        presentPanModal(page, sheet);
        run();
        kit::CollectionViewCell* card = sheet->collectionView()->cellForItem(kit::IndexPath(0, 1));
        EXPECT_TRUE(card);
        if (card) bvtest::tapOn(window.get(), card);
        return sheet;
    }
};
} // namespace

// A tapped card closes the sheet and only then goes to the owner, once; a sheet released while it
// closes tells nothing.
TEST_F(StrategySheet, APickReachesTheOwnerOnceTheSheetHasClosedAndNotAfterItsRelease) {
    QStringList picked;
    tapSecond(picked);
    EXPECT_TRUE(picked.isEmpty()) << "not before the sheet has closed";
    run();
    EXPECT_EQ(picked, QStringList{"42"});
    EXPECT_EQ(page->presentedViewController(), nullptr);

    picked.clear();
    BVAIStrategyListViewController* sheet = tapSecond(picked);
    delete sheet;
    run();
    EXPECT_TRUE(picked.isEmpty());
}

// The categories' vertical scrolling goes along with the drags of the lists, never with the trade
// tab's page scroller (nor when neither is known) or the category bar's own drag.
TEST(StrategyPageGestures, TheVerticalScrollingSharesOnlyTheListsDrags) {
    BVAIStrategyViewController page;
    page.view();
    kit::ScrollView tradePager, list;
    QObject* bar = page.pagingView()->titleBar();
    struct Case { const char* name; bool tradePagerSet; BVPagingGesture main, other; bool together; };
    const Case cases[] = {
        {"the trade tab's pager", true, {page.pagingView(), true}, {&tradePager, true}, false},
        {"neither known", false, {page.pagingView(), true}, {nullptr, true}, false},
        {"the category bar's drag", true, {page.pagingView(), true}, {bar, true}, false},
        {"a list's drag", true, {page.pagingView(), true}, {&list, true}, true},
        {"a list's drag, no pager known", false, {page.pagingView(), true}, {&list, true}, true},
        {"a tap on a list", true, {page.pagingView(), true}, {&list, false}, false},
        {"no drag of its own", true, {page.pagingView(), false}, {&list, true}, false},
    };
    for (const Case& c : cases) {
        page.setNestContentScrollView(c.tradePagerSet ? &tradePager : nullptr);
        EXPECT_EQ(page.shouldRecognizeSimultaneously(c.main, c.other), c.together) << c.name;
        EXPECT_EQ(page.pagingView()->shouldRecognizeSimultaneously(c.main, c.other), c.together) << c.name;
    }
}

// On the trade tab: a vertical drag in a running list moves the banner away; swiping the lists or
// the trade tab's pages sideways, or dragging along the category titles, leaves it where it is.
TEST(StrategyPageGestures, OnlyTheListsDragsMoveTheBanner) {
    BVRouteScreens::add<BVAIStrategyViewController>(QStringLiteral("BVAIStrategyViewController"));
    auto* tab = new BVTradeViewController;
    StrategiesOnSimulator sim(tab);
    tab->pagingView()->selectIndex(2, false);
    auto* page = qobject_cast<BVAIStrategyViewController*>(tab->page(2));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->nestContentScrollView(), tab->pagingView()->pageScrollView());
    BVAIStrategySubViewController* all = page->category(0);
    ASSERT_TRUE(bvtest::waitUntil([&] { return strategyList(all, 0)->presenter()->models().size() == 15; }));
    sim.window->layoutIfNeeded();
    BVPagingListView* categories = page->pagingView();

    double t = 1000;
    const auto drag = [&](QPointF from, QPointF to) {
        kit::View* target = sim.window->hitTest(from);
        ASSERT_NE(target, nullptr);
        const auto touch = [&](kit::Touch::Phase phase, QPointF p) {
            kit::Touch touch;
            touch.phase = phase;
            touch.rootLocation = p;
            touch.view = target;
            touch.timestamp = t += 16;
            return touch;
        };
        target->touchesBegan(touch(kit::Touch::Phase::Began, from));
        for (int i = 1; i <= 20; ++i) target->touchesMoved(touch(kit::Touch::Phase::Moved, from + (to - from) * (i / 20.0)));
        for (int i = 0; i < 10; ++i) target->touchesMoved(touch(kit::Touch::Phase::Moved, to));
        target->touchesEnded(touch(kit::Touch::Phase::Ended, to));
    };
    const auto rootCentre = [&](kit::View* v) { return v->convertPoint(v->bounds().center(), nullptr); };

    kit::ScrollView* running = strategyList(all, 0)->collectionView();
    const QPointF inList = rootCentre(running);
    const QPointF onBar = rootCentre(categories->titleBar());
    struct Case { const char* name; QPointF from, to; bool moves; };
    const Case cases[] = {
        {"sideways across the list", inList, inList + QPointF(-150, -40), false},
        {"sideways across the titles", onBar + QPointF(60, 0), onBar + QPointF(-90, -12), false},
        {"up the titles", onBar, onBar + QPointF(10, -30), false},
        {"up the list", inList, inList + QPointF(0, -150), true},
    };
    for (const Case& c : cases) {
        categories->setHeaderOffset(0);
        tab->pagingView()->selectIndex(2, false);
        all->pagingView()->selectIndex(0, false);
        sim.window->layoutIfNeeded();
        drag(c.from, c.to);
        EXPECT_EQ(categories->headerOffset() > 0, c.moves) << c.name;
    }
    // The trade tab's pager offering its moves is refused outright.
    categories->setHeaderOffset(0);
    EXPECT_DOUBLE_EQ(categories->nestedPreScroll(tab->pagingView()->pageScrollView(), 30, 0), 0);
    EXPECT_DOUBLE_EQ(categories->headerOffset(), 0);
    EXPECT_DOUBLE_EQ(categories->nestedPreScroll(running, 30, 0), 30);
    BVRouteScreens::add(QStringLiteral("BVAIStrategyViewController"), nullptr);
}

namespace {

QString queryValue(const QString& url, const char* key) {
    return QUrlQuery(QUrl(url)).queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

} // namespace

// Both detail screens: a first load that fails shows the error view over empty cards; its retry
// asks again and fills them. Once loaded, the footer's guide link opens the pattern's introduction.
TEST(StrategyScreens, ADetailShowsItsFailureRetriesAndLinksToItsPatternsGuide) {
    struct Case {
        const char* name;
        const char* path;
        std::function<kit::ViewController*(BVAIStrategyCardHead*&, BVAIStrategyDetailFooterView*&, BVErrorView*&)> make;
    };
    const Case cases[] = {
        {"running", "app.call_ai/getAnalyzingDetail",
         [](BVAIStrategyCardHead*& head, BVAIStrategyDetailFooterView*& footer, BVErrorView*& error) -> kit::ViewController* {
             auto* screen = new BVAIStrategyDetailViewController;
             screen->setId(QStringLiteral("10101"));
             screen->view();
             head = &screen->topView()->head();
             footer = screen->footerView();
             error = screen->errorView();
             return screen;
         }},
        {"ended", "app.call_ai/getHitPatternDetail",
         [](BVAIStrategyCardHead*& head, BVAIStrategyDetailFooterView*& footer, BVErrorView*& error) -> kit::ViewController* {
             auto* screen = new BVAIStrategyOverDetailViewController;
             screen->setId(QStringLiteral("10103"));
             screen->view();
             head = &screen->topView()->head();
             footer = screen->footerView();
             error = screen->errorView();
             return screen;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QLatin1String(c.path);
        BVAIStrategyCardHead* head = nullptr;
        BVAIStrategyDetailFooterView* footer = nullptr;
        BVErrorView* error = nullptr;
        kit::ViewController* screen = c.make(head, footer, error);
        StrategiesOnSimulator sim(screen, kit::DeviceProfile::phone(), [&](SimServer& server) { server.faults().add(path, SimFault{1, 400}); });
        ASSERT_TRUE(bvtest::waitUntil([&] { return !error->isHidden(); }));
        EXPECT_TRUE(head->nameLabel->text().isEmpty());
        sim.tapOn(error->reloadButton());
        // The strategy's answer fills the cards; the loading cover stays over them, taking taps,
        // until the instrument's answers that follow it have come too.
        ASSERT_TRUE(bvtest::waitUntil([&] {
            return !head->nameLabel->text().isEmpty() && !screen->view()->viewWithTag(BVLoading::coverTag);
        }));
        EXPECT_TRUE(error->isHidden());
        EXPECT_EQ(sim.server->requestCount(path), 2);

        sim.tapOn(footer->guideButton());
        ASSERT_FALSE(sim.opened.isEmpty());
        EXPECT_EQ(sim.opened.last(), QStringLiteral("bv://trade/ai/strategy/introduce?a=") + footer->typeId());
    }
}

// Both lists of the strategy page: a first page that fails shows the failure state, a tap on it
// loads the page; a tap on a card opens that strategy's detail, and the cards follow a change of the
// rise and fall colours and a turn of the screen. The banner opens the introduction.
TEST(StrategyScreens, AListsFailureRetriesOnATapAndItsCardsOpenTheirDetail) {
    struct Case { int list; const char* path; const char* route; };
    const Case cases[] = {
        {0, "app.call_ai/getAnalyzingList", "bv://trade/ai/strategy/detail?a="},
        {1, "app.call_ai/getHitPatternList", "bv://trade/ai/strategy/over/detail?a="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QLatin1String(c.path);
        auto* page = new BVAIStrategyViewController;
        StrategiesOnSimulator sim(page, kit::DeviceProfile::phone(), [&](SimServer& server) { server.faults().add(path, SimFault{1, 400}); });
        BVAIStrategySubViewController* all = page->category(0);
        ASSERT_NE(all, nullptr);
        if (c.list == 1) {
            sim.window->layoutIfNeeded();
            sim.tapOn(all->segmentedView()->collectionView()->cellForItem(kit::IndexPath::forItem(1, 0)));
        }
        BVAIStrategyListScreenCore* list = strategyList(all, c.list);
        ASSERT_NE(list, nullptr);
        kit::EmptyState* failure = kit::EmptyState::of(list->collectionView());
        ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount(path) == 1 && failure->isShown(); }));
        EXPECT_TRUE(list->presenter()->models().isEmpty());
        sim.tapOn(failure->view());
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->presenter()->models().size() == 15; }));
        EXPECT_FALSE(failure->isShown());
        EXPECT_EQ(sim.server->requestCount(path), 2);

        sim.window->layoutIfNeeded();
        if (auto* ended = dynamic_cast<BVAIStrategyOverCell*>(list->collectionView()->cellForItem(kit::IndexPath(0, 0)))) {
            // The outcome rows keep their lines whole on the card; a long analysis gives up its
            // second line instead.
            const auto& rows = ended->rows();
            for (kit::Label* title : {rows.profitTitleLabel, rows.entryTitleLabel, rows.exitTitleLabel})
                EXPECT_GE(title->frame().height(), title->intrinsicContentSize().height() - 0.5) << title->text().toStdString();
            EXPECT_LE(rows.profitTitleLabel->frame().bottom(), rows.entryTitleLabel->frame().top() + 0.5);
            EXPECT_LE(ended->analysisLabel()->frame().bottom(), ended->contentView()->bounds().height() - scaledToWidth(12) + 0.5);
        }
        sim.tapOn(list->collectionView()->cellForItem(kit::IndexPath(0, 0)));
        ASSERT_FALSE(sim.opened.isEmpty());
        EXPECT_EQ(sim.opened.last(), QLatin1String(c.route) + list->presenter()->models().first().id);

        // New rise and fall colours reach the visible cards with the colour-switch notice.
        const auto periodColour = [&] {
            kit::CollectionViewCell* first = list->collectionView()->cellForItem(kit::IndexPath(0, 0));
            auto* running = dynamic_cast<BVAIStrategyNowCell*>(first);
            auto* ended = dynamic_cast<BVAIStrategyOverCell*>(first);
            return running ? running->head().periodLabel->textColor() : ended ? ended->head().periodLabel->textColor() : QColor();
        };
        const BVAIStrategyModel& shown = list->presenter()->models().first();
        const qint64 scheme = BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey);
        BVUserDefaults::set(scheme == 0 ? 1 : 0, BVUserDefaultsKey::tradeTypeKey);
        BVTradeColorManager::shared().reloadColors();
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchTradeColor);
        sim.window->layoutIfNeeded();
        EXPECT_EQ(periodColour(), shown.trend == QLatin1String("1") ? BVTradeColorManager::shared().selfUpColor()
                                                                    : BVTradeColorManager::shared().selfDownColor());
        BVUserDefaults::set(scheme, BVUserDefaultsKey::tradeTypeKey);
        BVTradeColorManager::shared().reloadColors();

        // Turned on its side, the cards take the new width.
        sim.window->setOrientation(kit::Orientation::Landscape);
        sim.time.settle(600);
        sim.window->layoutIfNeeded();
        kit::CollectionView* cards = list->collectionView();
        ASSERT_GT(cards->width(), sim.window->profile().portraitSize.width());
        kit::CollectionViewCell* turned = cards->cellForItem(kit::IndexPath(0, 0));
        ASSERT_NE(turned, nullptr);
        EXPECT_NEAR(turned->frame().width(), cards->width() - scaledToWidth(28), 0.5);
        sim.window->setOrientation(kit::Orientation::Portrait);
        sim.time.settle(600);
        sim.window->layoutIfNeeded();

        // The banner sits over the category titles.
        kit::View* titles = page->pagingView()->titleBar();
        const QRectF bar = titles->convertRect(titles->bounds(), nullptr);
        bvtest::tap(sim.window.get(), QPointF(bar.center().x(), bar.top() - scaledInt(96) / 2.0));
        sim.time.settle(600);
        EXPECT_EQ(sim.opened.last(), QStringLiteral("bv://trade/ai/strategy/introduce"));
    }
}

// The instrument page's section: its head opens the sheet of every strategy, whose tapped card
// opens that strategy; its body opens the first one; the warning sign, also tapped a little beside
// it, opens the AI disclaimer.
TEST(StrategyScreens, TheInstrumentSectionOpensItsSheetItsFirstStrategyAndItsDisclaimer) {
    auto* page = new kit::ViewController;
    StrategiesOnSimulator sim(page);
    auto* section = new BVStrategyView;
    page->view()->addSubview(section);
    section->setFrame({0, 120, double(sim.window->width()), scaledToWidth(264) + section->tipHeight()});
    QList<BVAIStrategyModel> models;
    for (const char* id : {"41", "42", "43"}) {
        BVAIStrategyModel model;
        model.id = QLatin1String(id);
        model.trend = QStringLiteral("1");
        model.period = QStringLiteral("15m");
        model.entryPrice = QStringLiteral("1.1040");
        models.append(model);
    }
    section->configure(models);
    sim.window->layoutIfNeeded();
    BVTradeAIStrategyView* card = section->aiStrategyView();
    EXPECT_EQ(card->numberLabel()->text(), "3");
    EXPECT_TRUE(card->numberArrowView()->image().flipsForRightToLeftLayoutDirection()) << "the count's arrow follows the reading direction";

    sim.tapOn(card->head().nameLabel);
    auto* sheet = qobject_cast<BVAIStrategyListViewController*>(page->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->models().size(), 3);
    EXPECT_EQ(sheet->titleLabel()->text(), sys::localized(QStringLiteral("AI策略")) + QStringLiteral("(3)"));
    EXPECT_FALSE(sheet->collectionView()->showsVerticalScrollIndicator());
    sim.tapOn(sheet->collectionView()->cellForItem(kit::IndexPath(0, 1)));
    sim.time.settle(600);
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(sim.opened, QStringList{QStringLiteral("bv://trade/ai/strategy/detail?a=42")});

    const QRectF body = card->convertRect(card->bounds(), nullptr);
    bvtest::tap(sim.window.get(), QPointF(body.center().x(), body.bottom() - scaledToWidth(60)));
    sim.time.settle(600);
    EXPECT_EQ(sim.opened.last(), QStringLiteral("bv://trade/ai/strategy/detail?a=41"));

    // The sign is small: a finger a little beside it counts too.
    kit::Button* warn = section->warnButton();
    const QPointF centre = warn->convertRect(warn->bounds(), nullptr).center();
    const double beyond = warn->width() / 2;
    for (const QPointF offset : {QPointF(0, 0), QPointF(0, -beyond - 8), QPointF(0, beyond + 8), QPointF(-beyond - 13, 0), QPointF(beyond + 13, 0)}) {
        const qsizetype before = sim.opened.size();
        bvtest::tap(sim.window.get(), centre + offset);
        sim.time.settle(600);
        EXPECT_EQ(sim.opened.size(), before + 1) << offset.x() << "," << offset.y();
    }
    ASSERT_TRUE(sim.opened.last().startsWith(QStringLiteral("bv://page/keywords")));
    EXPECT_EQ(queryValue(sim.opened.last(), "a"), sys::localized(QStringLiteral("免责声明")));
    EXPECT_EQ(queryValue(sim.opened.last(), "b"), sys::localized(QStringLiteral("AI免责声明")));
}

// The running strategy's order card by taps: signed out, the order button opens the sign-in and
// sends nothing; the leverage button closes the lots keyboard and opens the sheet of the
// instrument's multiples, and the one picked there comes back on the button.
TEST(StrategyScreens, TheOrderCardsButtonsAsTapped) {
    auto* screen = new BVAIStrategyDetailViewController;
    screen->setId(QStringLiteral("10101"));
    StrategiesOnSimulator sim(screen);
    BVAIStrategyDetailNowView* card = screen->nowView();
    ASSERT_TRUE(bvtest::waitUntil([&] { return card->actionButton->title().contains(QLatin1Char('@')) && card->levelButton->multis.size() >= 2; }));

    sim.tapOn(card->actionButton);
    EXPECT_EQ(sim.opened, QStringList{QStringLiteral("bv://user/login")});
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/create_order")), 0);

    // The lots being typed, the tap closes the keyboard before the sheet comes up.
    UnitTextField* lots = card->editView->editTextField();
    lots->becomeFirstResponder();
    ASSERT_TRUE(lots->isFirstResponder());
    sim.tapOn(card->levelButton);
    EXPECT_FALSE(lots->isFirstResponder());
    auto* sheet = qobject_cast<BVTradeLevelViewController*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->multis.value_or(QStringList()), card->levelButton->multis);
    auto* table = qobject_cast<kit::TableView*>(sheet->trackedScrollView());
    ASSERT_NE(table, nullptr);
    const QString picked = card->levelButton->multis.at(1);
    sim.tapOn(table->cellForRow(kit::IndexPath(0, 1)));
    ASSERT_TRUE(bvtest::waitUntil([&] { return card->levelButton->valueLabel()->text() == picked + QLatin1Char('X'); }));
    EXPECT_EQ(card->levelButton->selectIndex, 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

// The category titles start in the theme's strong text colour; once the theme switches, the chosen
// one turns to the accent blue and the others take the new theme's colour.
TEST(StrategyScreens, AThemeSwitchTurnsTheChosenCategoryBlue) {
    const int oldTheme = kit::Theme::index();
    kit::Theme::setIndex(0);
    auto* page = new BVAIStrategyViewController;
    StrategiesOnSimulator sim(page);
    sim.window->layoutIfNeeded();
    const auto titles = [&] {
        QList<kit::Button*> buttons;
        BVPagingTitleBar* bar = page->pagingView()->titleBar();
        for (int i = 0; bar->titleButton(i); ++i) buttons.append(bar->titleButton(i));
        return buttons;
    };
    ASSERT_GE(titles().size(), 2);
    EXPECT_EQ(titles().at(0)->titleColor(), GlobalPicker::themeTextStrong().at(0));
    kit::Theme::setIndex(1);
    sim.window->layoutIfNeeded();
    EXPECT_EQ(titles().at(0)->titleColor(), GlobalPicker::themeBlueColor());
    EXPECT_EQ(titles().at(1)->titleColor(), kit::withAlpha(GlobalPicker::themeTextStrong().at(1), 0.8));
    kit::Theme::setIndex(oldTheme);
}

// The category titles start at the bar's leading inset and keep their gaps: on a phone, where
// they are wider than the bar, they scroll, and a tap on the last one brings it in and shows its
// category; on a tablet, where they fit, they stay at the leading side.
// The page shown reports no screen view of its own; its first category page and that page's
// running list do, by their class names.
TEST(StrategyScreens, OnlyTheCategoryPagesAndListsReportTheirViews) {
    sys::Analytics::clear();
    auto* page = new BVAIStrategyViewController;
    StrategiesOnSimulator sim(page);
    sim.window->layoutIfNeeded();
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->category(0) && page->category(0)->currentListView(); }));
    sim.time.settle(300);
    QStringList viewed;
    for (const sys::Analytics::Event& e : sys::Analytics::recorded())
        if (e.name == QLatin1String("screen_view")) viewed << e.params.value(QStringLiteral("screen_class")).toString();
    EXPECT_FALSE(viewed.contains(QStringLiteral("BVAIStrategyViewController"))) << viewed.join(',').toStdString();
    EXPECT_TRUE(viewed.contains(QStringLiteral("BVAIStrategySubViewController"))) << viewed.join(',').toStdString();
    EXPECT_TRUE(viewed.contains(QStringLiteral("BVAIStrategyNowViewController"))) << viewed.join(',').toStdString();
}

TEST(StrategyScreens, TheCategoryTitlesKeepTheirInsetAndGapsAndScroll) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.name.toStdString());
        auto* page = new BVAIStrategyViewController;
        StrategiesOnSimulator sim(page, profile);
        sim.window->layoutIfNeeded();
        BVPagingTitleBar* bar = page->pagingView()->titleBar();
        QList<kit::Button*> titles;
        for (int i = 0; bar->titleButton(i); ++i) titles.append(bar->titleButton(i));
        ASSERT_GE(titles.size(), 3);
        EXPECT_NEAR(titles.first()->frame().x(), scaledToWidth(14), 0.5);
        for (int i = 1; i < titles.size(); ++i)
            EXPECT_NEAR(titles[i]->frame().x() - titles[i - 1]->frame().right(), scaledToWidth(20), 0.5) << i;
        const bool wide = titles.last()->frame().right() + scaledToWidth(14) > bar->width();
        EXPECT_EQ(wide, profile.name == kit::DeviceProfile::phone().name) << "seven categories overflow a phone only";
        if (!wide) continue;
        sim.tapOn(titles.last());
        EXPECT_EQ(page->pagingView()->selectedIndex(), titles.size() - 1);
        const QRectF shown = titles.last()->convertRect(titles.last()->bounds(), nullptr);
        EXPECT_LE(shown.right(), sim.window->width() + 0.5) << "the last title scrolled into view";
    }
}

namespace {
class StrategyRowTaps : public bvtest::RowWindowTest {
protected:
    QStringList opened;
    void SetUp() override {
        bvtest::RowWindowTest::SetUp();
        appNavigator().handle(QStringLiteral("bv://page/keywords"), [this](const QUrl& url, const QVariantMap&, QObject*) {
            opened.append(url.toString());
            return true;
        });
    }
    void TearDown() override {
        appNavigator().reset();
        bvtest::RowWindowTest::TearDown();
    }
};
} // namespace

// The order card's rows by taps: a take-profit or stop-loss row that may not be switched on turns
// back off, tells nothing and explains itself, as its warning sign does; a valid one tells each
// flip. The pending row's sign explains that the market takes only pending orders; locked, its
// switch does not move.
TEST_F(StrategyRowTaps, RowsExplainWhatTheyRefuse) {
    for (BVBaseRowView* row : std::initializer_list<BVBaseRowView*>{new BVTakeProfitRowView, new BVStopLossRowView}) {
        place(row);
        row->b = QStringLiteral("above 1.10");
        QList<bool> told;
        rx::DisposeBag bag;
        bag.insert(row->isOn.asObservable().subscribe([&told](bool on) { told.append(on); }));
        row->isValid = false;
        tap(row->tpSwitch());
        EXPECT_FALSE(row->tpSwitch()->isOn());
        EXPECT_TRUE(told.isEmpty());
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(queryValue(opened.last(), "a"), row->a);
        EXPECT_EQ(queryValue(opened.last(), "b"), QStringLiteral("above 1.10"));
        tap(row->warnButton());
        EXPECT_EQ(opened.size(), 2);

        row->isValid = true;
        tap(row->tpSwitch());
        tap(row->tpSwitch());
        EXPECT_EQ(told, (QList<bool>{true, false}));
        EXPECT_EQ(opened.size(), 2);
        opened.clear();
        row->removeFromSuperview();
        row->deleteLater();
    }

    auto* pending = place(new BVPendingRowView);
    QList<bool> told;
    rx::DisposeBag bag;
    bag.insert(pending->isOn.asObservable().subscribe([&told](bool on) { told.append(on); }));
    pending->setLocked(true);
    pending->tpSwitch()->setOn(true);
    tap(pending->tpSwitch());
    EXPECT_TRUE(pending->tpSwitch()->isOn());
    EXPECT_TRUE(told.isEmpty());
    tap(pending->warnButton());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(queryValue(opened.last(), "a"), sys::localized(QStringLiteral("温馨提示")));
    EXPECT_EQ(queryValue(opened.last(), "b"), sys::localized(QStringLiteral("市场关闭-仅接受挂单交易")));
    pending->setLocked(false);
    tap(pending->tpSwitch());
    EXPECT_EQ(told, QList<bool>{false});
}

namespace {

// A running strategy's detail on the simulator, signed in to the demo account.
struct SignedInRunningDetail {
    BVAIStrategyDetailViewController* screen = makeScreen();
    QString token;
    StrategiesOnSimulator sim{screen, kit::DeviceProfile::phone(), [this](SimServer& server) {
        token = server.state().login(QStringLiteral("demo@brisvale.example"), QString(), QStringLiteral("Demo1234!")).value_or(QString());
        BVUserDefaults::set(token, BVUserDefaultsKey::token);
    }};

    SignedInRunningDetail() { BVAccountStore::shared().demoAccount().accept(QStringLiteral("1")); }
    ~SignedInRunningDetail() {
        BVAlertView::hideAlert();
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        BVAccountStore::shared().demoAccount().accept(QString());
        BVPositionsStore& positions = BVPositionsStore::shared();
        BVFundsStore& funds = BVFundsStore::shared();
        funds.fundsPanel().accept(std::nullopt);
        positions.positionList().accept({});
        positions.entrustOrderList().accept({});
        funds.userBillInfo().accept(std::nullopt);
    }
    static BVAIStrategyDetailViewController* makeScreen() {
        auto* screen = new BVAIStrategyDetailViewController;
        screen->setId(QStringLiteral("10101"));
        return screen;
    }
    // The order card once the strategy and its instrument have loaded.
    BVAIStrategyDetailNowView* loadedCard() const {
        BVAIStrategyDetailNowView* card = screen->nowView();
        EXPECT_TRUE(bvtest::waitUntil([&] { return card->actionButton->title().contains(QLatin1Char('@')) && !card->levelButton->multis.isEmpty(); }));
        return card;
    }
};

} // namespace

// Signed in to the demo account with no free margin, the order button sends nothing and shows the
// insufficient-funds alert, whose action opens the demo account's funds adjustment.
TEST(StrategyScreens, ShortOfMarginTheOrderButtonOffersTheDemoFundsAdjustment) {
    SignedInRunningDetail detail;
    ASSERT_FALSE(detail.token.isEmpty());
    BVFundsStore::shared().fundsPanel().accept(FundsPanelModel{});
    BVAIStrategyDetailNowView* card = detail.loadedCard();

    detail.sim.tapOn(card->actionButton);
    auto* alert = qobject_cast<BVInsufficientFundsAlertView*>(BVAlertView::shared().showView());
    ASSERT_NE(alert, nullptr);
    kit::Button* adjust = nullptr;
    for (kit::Button* button : alert->findChildren<kit::Button*>())
        if (button->title() == sys::localized(QStringLiteral("调整资产"))) adjust = button;
    detail.sim.tapOn(adjust);
    EXPECT_EQ(detail.sim.opened, QStringList{QStringLiteral("bv://account/adjusting/assets")});
    EXPECT_EQ(detail.sim.server->requestCount(QStringLiteral("app.trading/create_order")), 0);
}

// Signed in with the demo account's funds, a tap on the order button sends one order and the
// banner of the placed order shows its side, lots and instrument.
TEST(StrategyScreens, ATappedOrderIsSentOnceAndItsBannerShows) {
    SignedInRunningDetail detail;
    ASSERT_FALSE(detail.token.isEmpty());
    BVTradeOrderPath::shared().reload(QStringLiteral("1"), {});
    ASSERT_TRUE(bvtest::waitUntil([] { return BVFundsStore::shared().fundsPanel().value().has_value(); }));
    BVAIStrategyDetailNowView* card = detail.loadedCard();
    const QString name = detail.screen->topView()->head().nameLabel->text();
    const bool pending = card->pendingView->tpSwitch()->isOn();
    const double marginBefore = BVFundsStore::shared().fundsPanel().value()->margin;

    BVServiceLog::clear();
    // The broker takes its time over the order, under the blocking overlay.
    SimFault slow;
    slow.delayMs = 1500;
    detail.sim.server->faults().add(QStringLiteral("app.trading/create_order"), slow);
    detail.sim.tapOn(card->actionButton);
    EXPECT_TRUE(BVProgressHUD::isShowNow()) << "the order runs under the blocking overlay";
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVTradeOpenSuccessView*>(BVFloatingEntry::current()) != nullptr; }));
    // The reload that follows the order lands here: the bill it stores holds the order's margin. Left
    // on its way, it would be sent again to the next test's broker and fill that test's store.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        const std::optional<FundsPanelModel> panel = BVFundsStore::shared().fundsPanel().value();
        return panel && panel->margin > marginBefore;
    }));
    EXPECT_TRUE(bvtest::waitUntil([] { return !BVProgressHUD::isShowNow(); })) << "the overlay goes once the lists are reloaded";
    EXPECT_EQ(detail.sim.server->requestCount(QStringLiteral("app.trading/create_order")), 1);
    // A demo order is counted under the demo account's event, with its lots.
    const QList<BVServiceLog::Call> events = BVServiceLog::calls(QStringLiteral("attribution"));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().arguments.value(0).toString(), QStringLiteral("p9ty5g"));
    EXPECT_EQ(events.first().arguments.value(1).toMap().value(QStringLiteral("number")).toString(), QStringLiteral("0.01"));
    auto* banner = qobject_cast<BVTradeOpenSuccessView*>(BVFloatingEntry::current());
    EXPECT_EQ(banner->titleLabel()->text(), sys::localized(pending ? QStringLiteral("挂单成功") : QStringLiteral("开仓成功")));
    EXPECT_EQ(banner->priceTitleLabel()->text(), sys::localized(pending ? QStringLiteral("挂单价") : QStringLiteral("成交价")));
    EXPECT_TRUE(banner->numberLabel()->text().startsWith(QStringLiteral("0.01")));
    EXPECT_EQ(banner->appNameLabel()->text(), name);
}
