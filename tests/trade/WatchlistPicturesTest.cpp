// Pictures of the watchlist's add and edit screens against the simulator, to be looked at: the
// add screen with its recent searches and the hot page, its search results, and the edit screen
// with a marked row, on a phone and a tablet, in both themes and once in Arabic; and the watchlist
// and market pages of the trade tab in each of the four list styles, on a phone and a tablet in
// both themes, and once with the market page's header scrolled away. Not compared.
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/SignedInSimulator.h"
#include "base/navbar/BVNavigationLoadView.h"
#include "base/screen/BVTradeSearchNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "kit/text/Label.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/app/Application.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "simulator/SimServer.h"
#include "support/RunningSimulator.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/NotificationCenter.h"
#include "trade/market/BVLiveListHost.h"
#include "trade/market/BVMarketListPresenter.h"
#include "shared/market/BVMarketListRows.h"
#include "trade/market/BVTradeMarketHotViewController.h"
#include "trade/market/BVTradeMarketViewController.h"
#include "trade/market/BVTradeNavigationBar.h"
#include "trade/tab/BVTradeViewController.h"
#include "trade/watchlist/BVSearchHistory.h"
#include "trade/watchlist/BVTradeAddRows.h"
#include "trade/watchlist/BVTradeAddSubViewController.h"
#include "trade/watchlist/BVTradeAddViewController.h"
#include "trade/watchlist/BVTradeEditBottomView.h"
#include "trade/watchlist/BVTradeEditTableViewCell.h"
#include "trade/watchlist/BVTradeEditViewController.h"
#include "trade/watchlist/BVTradeOptionalChildAllViewController.h"
#include "trade/watchlist/BVTradeOptionalViewController.h"
#include "base/palette/BasePalette.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QString watchlistPictureFolder() {
    const QString folder = qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR") ? qEnvironmentVariable("BV_SCREENSHOT_DIR")
                                                                          : QDir::currentPath() + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

// The first title of a paging list's bar.
kit::Button* firstTitle(BVPagingListView* paging) { return paging->titleBar()->findChildren<kit::Button*>().at(0); }

// How far the accent line under the first title stands above its bar's bottom, in points, in a
// picture of the window at twice the points; -1 without a line.
double lineBottomGap(const QImage& shot, BVPagingListView* paging) {
    const QRectF bar = paging->titleBar()->convertRect(paging->titleBar()->bounds(), nullptr);
    const QRectF title = firstTitle(paging)->convertRect(firstTitle(paging)->bounds(), nullptr);
    const int x = int(title.center().x() * 2);
    int last = -1;
    for (int y = int(bar.top() * 2); y < int(bar.bottom() * 2); ++y) {
        const QColor c = shot.pixelColor(x, y);
        if (std::abs(c.red() - 0x57) < 12 && std::abs(c.green() - 0x71) < 12 && std::abs(c.blue() - 0xF9) < 12) last = y;
    }
    return last < 0 ? -1.0 : bar.bottom() - (last + 1) / 2.0;
}

class WatchlistPictures : public bvtest::WindowTest {
protected:
    bvtest::SignedInSimulator sim;

    void SetUp() override {
        ASSERT_TRUE(sim.start());
        BVInstrumentStore::shared().userProductList().accept(sim.watchlistRecords());
        BVSearchHistory::clear();
        for (const char* text : {"Gold", "Apple", "EUR", "Brent oil", "NAS100", "Tesla"}) BVSearchHistory::remember(text);
    }
    void TearDown() override {
        sim.stop();
        BVSearchHistory::clear();
        kit::Theme::setIndex(0);
        window->setLanguage("en");
        BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
        WindowTest::TearDown();
    }
    void open(kit::ViewController* screen) {
        auto* navigation = new kit::NavigationController(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        run(500);
    }
    void save(const QString& name) {
        run(1000);
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get()), watchlistPictureFolder() + "/" + name + ".png"));
    }
};

TEST_F(WatchlistPictures, AddAndEditScreens) {
    struct Case { kit::DeviceProfile profile; const char* device; int theme; const char* language; };
    const Case cases[] = {{kit::DeviceProfile::phone(), "phone", 0, "en"}, {kit::DeviceProfile::phone(), "phone", 1, "en"},
                          {kit::DeviceProfile::tablet(), "tablet", 0, "en"}, {kit::DeviceProfile::tablet(), "tablet", 1, "en"},
                          {kit::DeviceProfile::phone(), "phone", 0, "ar"}};
    for (const Case& c : cases) {
        kit::Theme::setIndex(c.theme);
        window->setLanguage(c.language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        window->setProfile(c.profile);
        const QString suffix = QStringLiteral("%1-%2%3").arg(c.device, c.theme == 0 ? "dark" : "light",
                                                              QString(c.language) == "en" ? "" : QStringLiteral("-") + c.language);

        auto* add = new BVTradeAddViewController;
        open(add);
        BVTradeAddSubViewController* hot = add->page(0);
        ASSERT_TRUE(bvtest::waitUntil([hot] { return !hot->rows()->rows().isEmpty(); }));
        save("watchlist-add-" + suffix);
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchClick, {}, {{QStringLiteral("value"), "US"}});
        ASSERT_TRUE(bvtest::waitUntil([add] { return !add->results()->rows().isEmpty(); }));
        save("watchlist-add-results-" + suffix);

        auto* edit = new BVTradeEditViewController;
        open(edit);
        ASSERT_NE(edit->tableView()->cellForRow({0, 1}), nullptr);
        tap(static_cast<BVTradeEditTableViewCell*>(edit->tableView()->cellForRow({0, 1}))->iconImageView());
        // The tapped row shows its mark.
        ASSERT_TRUE(edit->dataList().at(1).isSelect);
        EXPECT_EQ(static_cast<BVTradeEditTableViewCell*>(edit->tableView()->cellForRow({0, 1}))->iconImageView()->image().name(), "authen_check");
        save("watchlist-edit-" + suffix);
    }
}

// An empty watchlist opens the edit screen on its empty state (the theme's picture over the text,
// above the middle) without the bottom bar.
TEST_F(WatchlistPictures, EditingAnEmptyWatchlistShowsTheEmptyState) {
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        BVInstrumentStore::shared().userProductList().accept({});
        auto* edit = new BVTradeEditViewController;
        open(edit);
        kit::View* empty = edit->emptyView();
        ASSERT_FALSE(empty->isHidden()) << theme;
        EXPECT_TRUE(edit->bottomView()->isHidden()) << theme;
        const QRectF frame = empty->frame();
        EXPECT_GT(frame.width(), 100) << theme;
        EXPECT_GT(frame.height(), 100) << theme;
        EXPECT_NEAR(frame.center().y(), edit->view()->bounds().center().y() - scaledToWidth(60), 1) << theme;
        const auto pictures = empty->findChildren<kit::ImageView*>();
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_EQ(pictures.front()->image().name(), theme == 0 ? "bv_empty_lt" : "bv_empty");
        EXPECT_GT(pictures.front()->frame().width(), 0);
        save(QStringLiteral("watchlist-edit-empty-%1").arg(theme == 0 ? "dark" : "light"));
    }
}

TEST_F(WatchlistPictures, BothPagesInTheFourListStyles) {
    struct Case { kit::DeviceProfile profile; const char* device; int theme; };
    const Case cases[] = {{kit::DeviceProfile::phone(), "phone", 0}, {kit::DeviceProfile::phone(), "phone", 1},
                          {kit::DeviceProfile::tablet(), "tablet", 0}, {kit::DeviceProfile::tablet(), "tablet", 1}};
    for (const Case& c : cases) {
        kit::Theme::setIndex(c.theme);
        window->setProfile(c.profile);
        const QString suffix = QStringLiteral("%1-%2").arg(c.device, c.theme == 0 ? "dark" : "light");
        for (int style = 0; style < 4; ++style) {
            BVUserDefaults::set(style, BVUserDefaultsKey::tradeDisplayTypeKey);
            auto* tab = new BVTradeViewController;
            open(tab);
            auto* watchlist = static_cast<BVTradeOptionalViewController*>(tab->page(0));
            auto* list = static_cast<BVTradeOptionalChildAllViewController*>(watchlist->page(0));
            ASSERT_TRUE(bvtest::waitUntil([list] { return !list->host()->presenter()->rows().isEmpty(); }));
            save(QStringLiteral("watchlist-style%1-%2").arg(style).arg(suffix));
            tab->pagingView()->selectIndex(1, false);
            auto* market = static_cast<BVTradeMarketViewController*>(tab->page(1));
            auto* hot = static_cast<BVTradeMarketHotViewController*>(market->page(0));
            ASSERT_TRUE(bvtest::waitUntil([hot] { return !hot->host()->presenter()->rows().isEmpty(); }));
            save(QStringLiteral("market-style%1-%2").arg(style).arg(suffix));
            if (style == 2 && c.theme == 0) {
                // With the header scrolled away the titles stay on top of the list.
                market->pagingView()->setHeaderOffset(1000);
                save(QStringLiteral("market-header-away-%1").arg(suffix));
            }
        }
    }
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::tradeDisplayTypeKey);
}

TEST_F(WatchlistPictures, TradeTabStartsItsPopupChainOnceAndPlacesTheSwitcherOnTheLaunchTab) {
    int chains = 0, panels = 0;
    BVRouteScreens::add(QStringLiteral("BVTradePopupManager"), [&chains] {
        ++chains;
        return new QObject;
    });
    BVRouteScreens::add(QStringLiteral("BVTradeBalanceSelectView"), [&panels] {
        ++panels;
        return new kit::View;
    });
    for (int launchTab : {0, 1}) {
        SCOPED_TRACE(launchTab);
        chains = panels = 0;
        BVUserDefaults::set(launchTab, BVUserDefaultsKey::tabBarIndex);
        auto* tab = new BVTradeViewController;
        open(tab);
        EXPECT_EQ(chains, 1);
        EXPECT_TRUE(tab->isShowAdPopup());
        EXPECT_TRUE(tab->navBar()->loadView()->isSpinning());
        // Leaving and coming back starts nothing more; the bar's spinner stops and turns again.
        auto* other = new kit::ViewController;
        tab->navigationController()->pushViewController(other, false);
        run(500);
        EXPECT_FALSE(tab->navBar()->loadView()->isSpinning());
        tab->navigationController()->popViewController(false);
        run(500);
        EXPECT_EQ(chains, 1);
        EXPECT_TRUE(tab->navBar()->loadView()->isSpinning());
        // Another title, tapped or swiped to, closes the balance panel.
        std::vector<QVariant> states;
        rx::DisposeBag notes;
        sys::NotificationCenter::defaultCenter().addObserver(QStringLiteral("balanceInfo"), [&states](const sys::Notification& note) {
            states.push_back(note.userInfo.value(QStringLiteral("state")));
        }, notes);
        tab->pagingView()->titleBar()->onSelect(2);
        run(500);
        EXPECT_EQ(states, std::vector<QVariant>{QVariant(false)});
        EXPECT_EQ(panels, launchTab == 1 ? 1 : 0);
        auto* panel = qobject_cast<kit::View*>(tab->selectView());
        EXPECT_EQ(panel != nullptr, launchTab == 1);
        if (panel) {
            EXPECT_EQ(panel->superview(), window.get());
            EXPECT_DOUBLE_EQ(panel->frame().top(), navigationBarTotalHeight());
        }
    }
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::tabBarIndex);
    BVRouteScreens::add(QStringLiteral("BVTradePopupManager"), nullptr);
    BVRouteScreens::add(QStringLiteral("BVTradeBalanceSelectView"), nullptr);
}

// The trade tab shows only the pages in view: a title tap slides to its page and hides the one it
// left once the slide is over; pages moved part way show both, and the page they come to rest on
// is the one left shown.
TEST_F(WatchlistPictures, TheTradeTabShowsThePagesInView) {
    window->setProfile(kit::DeviceProfile::phone());
    auto* tab = new BVTradeViewController;
    open(tab);
    const auto shown = [&](int index) { return tab->page(index)->view()->isVisibleTo(window.get()); };
    ASSERT_TRUE(shown(0));
    auto* list = static_cast<BVTradeOptionalChildAllViewController*>(static_cast<BVTradeOptionalViewController*>(tab->page(0))->page(0));
    ASSERT_TRUE(bvtest::waitUntil([list] { return !list->host()->presenter()->rows().isEmpty(); }));
    bvtest::tapOn(window.get(), tab->pagingView()->titleBar()->titleButton(1));
    run(1000);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    // Hidden by the pager, the watchlist still reports the rows it shows when its rows come anew,
    // as it does whenever its tab is shown.
    std::vector<QList<int>> reports;
    rx::DisposeBag bag;
    bag.insert(list->host()->scrollDidEnd.asObservable().subscribe([&reports](const QList<int>& rows) { reports.push_back(rows); }));
    BVInstrumentStore::shared().userProductList().accept(BVInstrumentStore::shared().userProductList().value());
    run(500);
    ASSERT_FALSE(reports.empty());
    EXPECT_FALSE(reports.back().isEmpty());

    // Half way back to the first page, as a swipe moves the pages, and on to it.
    kit::ScrollView* pages = tab->pagingView()->pageScrollView();
    const double width = pages->bounds().width();
    pages->setContentOffset({width * 0.5, 0}, false);
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    pages->setContentOffset({0, 0}, true);
    run(1000);
    EXPECT_EQ(tab->pagingView()->selectedIndex(), 0);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
}

// A finger that drags the pages part way and holds sees the next page coming in beside the one it
// leaves, and the two titles part way between their colours, in either theme; let go past half
// way, the next page is the one shown and its title takes the selected colour alone.
TEST_F(WatchlistPictures, ATradeTabSwipeHeldPartWayShowsBothPagesAndBlendsTheirTitles) {
    for (const int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        window->setProfile(kit::DeviceProfile::phone());
        auto* tab = new BVTradeViewController;
        open(tab);
        ASSERT_EQ(tab->pagingView()->selectedIndex(), 0);
        const QColor selected = GlobalPicker::themeTextStrong().current(), idle = GlobalPicker::themePagingTitleIdle().current();
        BVPagingTitleBar* titles = tab->pagingView()->titleBar();
        ASSERT_EQ(titles->titleButton(0)->titleColor(), selected);
        ASSERT_EQ(titles->titleButton(1)->titleColor(), idle);
        const auto shown = [&](int index) { return tab->page(index) && tab->page(index)->view()->isVisibleTo(window.get()); };
        // A page swiped to closes the balance panel; a swipe that comes back to its page does not.
        std::vector<QVariant> states;
        rx::DisposeBag notes;
        sys::NotificationCenter::defaultCenter().addObserver(QStringLiteral("balanceInfo"), [&states](const sys::Notification& note) {
            states.push_back(note.userInfo.value(QStringLiteral("state")));
        }, notes);
        // On the watchlist's search row, away from its own tabs and lists.
        const QRectF pages = tab->pagingView()->convertRect(tab->pagingView()->bounds(), nullptr);
        const double y = pages.top() + 16;
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {300, y});
        for (double x = 290; x >= 100; x -= 10) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
        }
        run(300);
        const double moved = tab->pagingView()->pageScrollView()->contentOffset().x() / pages.width();
        ASSERT_GT(moved, 0.3) << theme;
        ASSERT_LT(moved, 0.7) << theme;
        EXPECT_TRUE(shown(0)) << theme;
        EXPECT_TRUE(shown(1)) << theme;
        for (int index : {0, 1}) {
            const QColor c = titles->titleButton(index)->titleColor();
            EXPECT_NE(c, selected) << theme << " title " << index;
            EXPECT_NE(c, idle) << theme << " title " << index;
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {100, y});
        run(1000);
        EXPECT_EQ(tab->pagingView()->selectedIndex(), 1) << theme;
        EXPECT_EQ(states, std::vector<QVariant>{QVariant(false)}) << theme;
        EXPECT_FALSE(shown(0)) << theme;
        EXPECT_TRUE(shown(1)) << theme;
        EXPECT_EQ(titles->titleButton(0)->titleColor(), idle) << theme;
        EXPECT_EQ(titles->titleButton(1)->titleColor(), selected) << theme;

        // Back a little way and held: the watchlist, hidden while the pages rested, comes in again;
        // let go short of half way, the market page stays.
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {100, y});
        for (double x = 110; x <= 200; x += 10) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
        }
        run(300);
        EXPECT_TRUE(shown(0)) << theme;
        EXPECT_TRUE(shown(1)) << theme;
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {200, y});
        run(1000);
        EXPECT_EQ(tab->pagingView()->selectedIndex(), 1) << theme;
        EXPECT_EQ(states.size(), 1u) << theme;
        EXPECT_FALSE(shown(0)) << theme;

        // The other theme recolours the titles.
        kit::Theme::setIndex(1 - theme);
        run(100);
        EXPECT_EQ(titles->titleButton(0)->titleColor(), GlobalPicker::themePagingTitleIdle().current()) << theme;
        EXPECT_EQ(titles->titleButton(1)->titleColor(), GlobalPicker::themeTextStrong().current()) << theme;
    }
}

// Under a tab bar, the watchlist reports the rows it shows when its rows come anew only while the
// trade tab is the one shown: another tab tapped, it reports nothing, and back on the trade tab on
// another of its pages, it reports again.
TEST_F(WatchlistPictures, TheWatchlistReportsItsRowsOnlyWhileTheTradeTabIsShown) {
    window->setProfile(kit::DeviceProfile::phone());
    auto* tabs = new kit::TabBarController;
    auto* tab = new BVTradeViewController;
    tabs->setViewControllers({new kit::NavigationController(tab), new kit::NavigationController(new kit::ViewController)});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    run(500);
    auto* list = static_cast<BVTradeOptionalChildAllViewController*>(static_cast<BVTradeOptionalViewController*>(tab->page(0))->page(0));
    ASSERT_TRUE(bvtest::waitUntil([list] { return !list->host()->presenter()->rows().isEmpty(); }));
    bvtest::tapOn(window.get(), tab->pagingView()->titleBar()->titleButton(1));
    run(1000);
    std::vector<QList<int>> reports;
    rx::DisposeBag bag;
    bag.insert(list->host()->scrollDidEnd.asObservable().subscribe([&reports](const QList<int>& rows) { reports.push_back(rows); }));
    const auto rowsComeAnew = [this] {
        BVInstrumentStore::shared().userProductList().accept(BVInstrumentStore::shared().userProductList().value());
        run(500);
    };
    bvtest::tapSegment(window.get(), tabs->tabBar(), 1, 2);
    run(500);
    ASSERT_EQ(tabs->selectedIndex(), 1);
    rowsComeAnew();
    EXPECT_TRUE(reports.empty());
    bvtest::tapSegment(window.get(), tabs->tabBar(), 0, 2);
    run(500);
    ASSERT_EQ(tabs->selectedIndex(), 0);
    rowsComeAnew();
    ASSERT_FALSE(reports.empty());
    EXPECT_FALSE(reports.back().isEmpty());
}

// After a theme change the trade tab asks for the theme's look unless the app follows the system.
TEST_F(WatchlistPictures, TradeTabFollowsTheThemeOrTheSystem) {
    window->setProfile(kit::DeviceProfile::phone());
    auto* tab = new BVTradeViewController;
    open(tab);
    EXPECT_EQ(tab->overrideUserInterfaceStyle(), kit::Appearance::Unspecified);
    BVUserDefaults::set(false, BVUserDefaultsKey::followSystem);
    kit::Theme::setIndex(1);
    EXPECT_EQ(tab->overrideUserInterfaceStyle(), kit::Appearance::Light);
    kit::Theme::setIndex(0);
    EXPECT_EQ(tab->overrideUserInterfaceStyle(), kit::Appearance::Dark);
    BVUserDefaults::set(true, BVUserDefaultsKey::followSystem);
    kit::Theme::setIndex(1);
    EXPECT_EQ(tab->overrideUserInterfaceStyle(), kit::Appearance::Unspecified) << "following the system";
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::followSystem);
}

// The trade tab's surfaces are the plain page white of the light theme (not the grey of other
// screens), and the header's icons take the theme's text colour.
TEST_F(WatchlistPictures, InTheLightThemeTheTradeTabIsWhiteAndItsIconsTakeTheTextColour) {
    window->setProfile(kit::DeviceProfile::phone());
    BVUserDefaults::set(0, BVUserDefaultsKey::tradeDisplayTypeKey);
    for (int theme : {1, 0}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        const QColor page = theme ? QColor("#FFFFFF") : QColor("#151A20");
        const QColor text = theme ? QColor("#333333") : QColor("#FFFFFF");
        auto* tab = new BVTradeViewController;
        open(tab);
        auto* watchlist = static_cast<BVTradeOptionalViewController*>(tab->page(0));
        auto* list = static_cast<BVTradeOptionalChildAllViewController*>(watchlist->page(0));
        ASSERT_TRUE(bvtest::waitUntil([list] { return !list->host()->presenter()->rows().isEmpty(); }));
        run(1000);
        const auto colourAt = [this](const QImage& picture, kit::View* view, QPointF p) {
            return picture.pixelColor((view->convertRect(QRectF(p, QSizeF(1, 1)), nullptr).topLeft() * 2).toPoint());
        };
        // The icon's most coloured pixel: the one farthest from the page colour.
        const auto iconColour = [&](const QImage& picture, kit::View* button) {
            const QRect box = button->convertRect(button->bounds(), nullptr).toRect();
            QColor far = page;
            int best = -1;
            for (int y = box.top() * 2; y < box.bottom() * 2; ++y)
                for (int x = box.left() * 2; x < box.right() * 2; ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    const int d = std::abs(c.red() - page.red()) + std::abs(c.green() - page.green()) + std::abs(c.blue() - page.blue());
                    if (d > best) best = d, far = c;
                }
            return far;
        };
        const auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
        };
        const double icon = scaledToWidth(18);
        const auto headerIcons = [icon](kit::ViewController* screen) {
            std::vector<kit::Button*> found;
            for (kit::Button* b : screen->view()->findChildren<kit::Button*>())
                if (std::abs(b->bounds().width() - icon) < 0.5 && std::abs(b->bounds().height() - icon) < 0.5 && b->title().isEmpty())
                    found.push_back(b);
            return found;
        };
        QImage picture = kit::renderView(window.get());
        EXPECT_EQ(colourAt(picture, tab->navBar(), {2, 2}), page) << "the navigation bar";
        EXPECT_NEAR(lineBottomGap(picture, tab->pagingView()), 9, 0.5) << "the trade tab's titles";
        EXPECT_EQ(colourAt(picture, watchlist->pagingView(), {4, 4}), page) << "the watchlist's header";
        EXPECT_EQ(colourAt(picture, list->view(), {4, list->view()->bounds().height() / 2}), page) << "the list beside its tiles";
        const std::vector<kit::Button*> watchlistIcons = headerIcons(watchlist);
        ASSERT_EQ(watchlistIcons.size(), 2u) << "the edit and list-style buttons";
        for (kit::Button* b : watchlistIcons) EXPECT_TRUE(near(iconColour(picture, b), text)) << iconColour(picture, b).name().toStdString();
        // The chosen tab's title: the accent colour, semibold (the market page's: medium).
        EXPECT_EQ(firstTitle(watchlist->pagingView())->titleColor(), GlobalPicker::themeBlueColor());
        EXPECT_EQ(firstTitle(watchlist->pagingView())->titleLabel()->font().weight(), appFont(14, kit::FontWeight::Semibold).weight());
        EXPECT_NEAR(lineBottomGap(picture, watchlist->pagingView()), scaledToWidth(5), 0.5);

        tab->pagingView()->selectIndex(1, false);
        auto* market = static_cast<BVTradeMarketViewController*>(tab->page(1));
        auto* hot = static_cast<BVTradeMarketHotViewController*>(market->page(0));
        ASSERT_TRUE(bvtest::waitUntil([hot] { return !hot->host()->presenter()->rows().isEmpty(); }));
        run(1000);
        picture = kit::renderView(window.get());
        EXPECT_EQ(colourAt(picture, market->pagingView(), {4, 4}), page) << "the market page's header";
        EXPECT_EQ(colourAt(picture, hot->view(), {4, hot->view()->bounds().height() / 2}), page) << "the hot list beside its tiles";
        EXPECT_EQ(firstTitle(market->pagingView())->titleColor(), GlobalPicker::themeBlueColor());
        EXPECT_EQ(firstTitle(market->pagingView())->titleLabel()->font().weight(), appFont(14, kit::FontWeight::Medium).weight());
        EXPECT_NEAR(lineBottomGap(picture, market->pagingView()), 9, 0.5);
        const std::vector<kit::Button*> marketIcons = headerIcons(market);
        ASSERT_EQ(marketIcons.size(), 1u) << "the list-style button";
        EXPECT_TRUE(near(iconColour(picture, marketIcons.front()), text)) << iconColour(picture, marketIcons.front()).name().toStdString();
    }
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::tradeDisplayTypeKey);
}

// The add screen's category titles: the chosen one's line 9 points above the bar's bottom.
TEST_F(WatchlistPictures, TheAddScreensChosenCategoryLineStandsNineAboveTheBarsBottom) {
    window->setProfile(kit::DeviceProfile::phone());
    auto* add = new BVTradeAddViewController;
    open(add);
    ASSERT_TRUE(bvtest::waitUntil([add] { return !add->page(0)->rows()->rows().isEmpty(); }));
    run(1000);
    EXPECT_NEAR(lineBottomGap(kit::renderView(window.get()), add->pagingView()), 9, 0.5);
}

// The watchlist header's edit and list-style buttons answer taps a little beyond their icons: the
// edit button 14 before and 7 after, 6 above and below; the list-style button 7 before.
TEST_F(WatchlistPictures, TheWatchlistHeaderButtonsAnswerTapsBeyondTheirIcons) {
    window->setProfile(kit::DeviceProfile::phone());
    auto opened = std::make_shared<QStringList>();
    appNavigator().handle(QStringLiteral("bv://trade/edit"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened->append(url.toString());
        return true;
    });
    auto* tab = new BVTradeViewController;
    open(tab);
    auto* watchlist = static_cast<BVTradeOptionalViewController*>(tab->page(0));
    run(1000);
    const double icon = scaledToWidth(18);
    std::vector<kit::Button*> buttons;
    for (kit::Button* b : watchlist->view()->findChildren<kit::Button*>())
        if (std::abs(b->bounds().width() - icon) < 0.5 && b->title().isEmpty()) buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 2u);
    std::sort(buttons.begin(), buttons.end(), [](kit::Button* a, kit::Button* b) {
        return a->convertRect(a->bounds(), nullptr).left() < b->convertRect(b->bounds(), nullptr).left();
    });
    const QRectF edit = buttons[0]->convertRect(buttons[0]->bounds(), nullptr);
    for (QPointF p : {QPointF(edit.left() - scaledToWidth(12), edit.center().y()), QPointF(edit.center().x(), edit.top() - scaledToWidth(5))}) {
        opened->clear();
        bvtest::tap(window.get(), p);
        run(500);
        EXPECT_EQ(*opened, QStringList{"bv://trade/edit"}) << p.x() << "," << p.y();
    }
}

} // namespace
