// The strategy screens against the simulator on a loopback port: the strategy page's lists, the
// running strategy's detail with its order card, the ended strategy's detail and the instrument
// page's section. Pictures for looking at go to $BV_SCREENSHOT_DIR (else the test's data folder)
// as strategy-<screen>-<device>-<theme>.png.
#include "base/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/strip/BVHomeSegmentedCell.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "chart/view/ChartView.h"
#include "foundation/records/BVProductModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/GlobalPicker.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/Label.h"
#include "kit/Touch.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/window/Screenshot.h"
#include "kit/window/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/PacedTime.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "trade/bottombar/BVDetailOneClickViews.h"
#include "base/orderform/BVTradeTipView.h"
#include "trade/strategies/BVAIStrategyCells.h"
#include "trade/strategies/BVAIStrategyDetailNowView.h"
#include "trade/strategies/BVAIStrategyDetailViewController.h"
#include "trade/strategies/BVAIStrategyDetailViews.h"
#include "trade/strategies/BVAIStrategyListPresenter.h"
#include "trade/strategies/BVAIStrategyListScreens.h"
#include "trade/strategies/BVAIStrategyOverDetailViewController.h"
#include "trade/strategies/BVAIStrategyViewController.h"
#include "trade/strategies/BVStrategyView.h"
#include "trade/tab/BVTradeViewController.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct StrategiesOnSimulator {
    bvtest::PacedTime time;  // animations
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
    QStringList opened;

    explicit StrategiesOnSimulator(kit::ViewController* screen, const kit::DeviceProfile& profile = kit::DeviceProfile::phone()) {
        auto created = SimServer::create({1, QStringLiteral(":/sim/data"), 20});
        if (!created) ADD_FAILURE() << qPrintable(created.error());
        server = std::move(*created);
        if (!server->start(0)) ADD_FAILURE() << "the simulator does not listen";
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(nullptr);
        QList<BVProductCategoryModel> categories;
        for (const QJsonValue& category : server->state().categories()) categories.append(BVProductCategoryModel(sys::JSON(category)));
        BVInstrumentStore::shared().productCategorys() = categories;
        for (const char* route : {"bv://trade/ai/strategy/detail", "bv://trade/ai/strategy/over/detail"})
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
        BVInstrumentStore::shared().productCategorys().reset();
        appNavigator().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

        card->pendingView->tpSwitch()->setOn(true);
        card->pendingView->isOn.onNext(true);
        ASSERT_TRUE(bvtest::waitUntil([&] { return card->actionButton->title().startsWith(sys::localized(QStringLiteral("挂单"))); }));
    }
    kit::Theme::setIndex(oldTheme);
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
        if (card) bvtest::tap(window.get(), card->convertRect(card->bounds(), nullptr).center());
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
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyViewController"), [] { return new BVAIStrategyViewController; });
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
    BVRouteScreens::registerScreen(QStringLiteral("BVAIStrategyViewController"), nullptr);
}
