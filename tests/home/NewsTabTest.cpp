// The home page's news tab against the simulated broker in a phone window: the categories arrive
// with "all" in front, the first list loads its first page, and a tapped row opens the article.
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "base/strip/BVSegmentedTitleCell.h"
#include "kit/collection/CollectionView.h"
#include "base/text/AppFont.h"
#include "base/palette/BasePalette.h"
#include "kit/theme/Theme.h"
#include "network/BVAPI.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "base/refresh/BVRefreshFooter.h"
#include "kit/scroll/ScrollView.h"
#include "home/news/BVHomeNewsModel.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/news/BVHomeBreakingViewController.h"
#include "home/news/BVHomeNewsCell.h"
#include "home/news/BVHomeNewsDetailsViewController.h"
#include "home/news/BVHomeNewsListViewController.h"
#include "home/news/BVHomeNewsViewController.h"
#include "home/home/BVHomeViewController.h"
#include "home/home/BVHomeViewModel.h"
#include "base/strip/BVPagingListView.h"
#include "kit/controller/TabBarController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "base/progress/BVProgressHUD.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/ContextMenu.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/empty/EmptyState.h"
#include "kit/collection/CollectionViewLayout.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "support/FakeRequests.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>
#include <functional>
#include <string>
#include <gtest/gtest.h>

TEST(NewsTab, LoadsCategoriesAndFirstPageAndARowOpensTheArticle) {
    bvtest::SimulatorWindow sim;
    QList<QUrl> opened;
    BVURLNavigator::shared().handle(QStringLiteral("bv://home/news/detail"), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened << url;
        return true;
    });
    auto* tab = new BVHomeNewsViewController;
    sim.show(tab);

    ASSERT_TRUE(bvtest::waitUntil([&] { return tab->ids().size() == 4; }));
    EXPECT_EQ(tab->ids(), (QStringList{QString(), "1", "2", "3"}));
    EXPECT_EQ(tab->segmentedView()->dataSource().titles.first(), "All");
    EXPECT_EQ(sim.server->requestCount("app.flash_news/news_cate"), 1);
    BVHomeNewsListViewController* first = tab->madeList(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(tab->pageScrollView(), first->collectionView());
    ASSERT_TRUE(bvtest::waitUntil([&] { return first->list().size() == BVHomeNewsListViewModel::pageSize; }));
    EXPECT_EQ(tab->madeList(1), nullptr);

    sim.window->layoutIfNeeded();
    // The rows stand as one card: the first rounds its top, the article's picture at the trailing
    // side, its source and relative time under the headline.
    auto* top = static_cast<BVHomeNewsCell*>(first->collectionView()->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_NE(top, nullptr);
    const BVHomeNewsModel& article = first->list().first();
    EXPECT_DOUBLE_EQ(top->bounds().height(), scaledToWidth(88));
    EXPECT_NEAR(top->bounds().width(), sim.window->width() - scaledToWidth(28), 0.5);
    EXPECT_NEAR(top->frame().left(), scaledToWidth(14), 0.5);
    EXPECT_DOUBLE_EQ(top->contentView()->cornerRadius(), 14);
    EXPECT_EQ(top->contentView()->maskedCorners(), unsigned(kit::TopCorners));
    EXPECT_FALSE(top->lineView()->isHidden());
    EXPECT_EQ(top->titleLabel()->text(), article.title);
    EXPECT_EQ(top->tagLabel()->text(), article.source);
    EXPECT_EQ(top->timeLabel()->text(), newsTimeText(article.time, QDateTime::currentDateTime()));
    EXPECT_FALSE(top->timeLabel()->text().isEmpty());
    const QRectF picture = top->showImageView()->frame();
    EXPECT_NEAR(picture.right(), top->contentView()->bounds().width() - scaledToWidth(14), 0.5);
    EXPECT_NEAR(picture.width(), scaledToWidth(97.08), 0.5);
    EXPECT_LE(top->titleLabel()->frame().right(), picture.left() - scaledToWidth(10) + 0.5);
    EXPECT_NEAR(top->tagLabel()->frame().bottom(), picture.bottom(), 0.5);
    EXPECT_EQ(top->showImageView()->imageUrl(), QUrl(article.thumbnail));
    auto* middle = static_cast<BVHomeNewsCell*>(first->collectionView()->cellForItem(kit::IndexPath::forItem(1, 0)));
    ASSERT_NE(middle, nullptr);
    EXPECT_DOUBLE_EQ(middle->contentView()->cornerRadius(), 0);
    kit::CollectionViewCell* row = first->collectionView()->cellForItem(kit::IndexPath::forItem(2, 0));
    ASSERT_NE(row, nullptr);
    bvtest::tapOn(sim.window.get(), row);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(QUrlQuery(opened.first()).queryItemValue("a"), first->list().at(2).id);

    // A tapped title whose list is not made yet leaves the home page an empty stand-in until it is.
    sim.tapOn(tab->segmentedView()->collectionView()->cellForItem(kit::IndexPath::forItem(2, 0)));
    ASSERT_TRUE(bvtest::waitUntil([&] { return tab->madeList(2) != nullptr; }));
    EXPECT_EQ(tab->pageScrollView(), tab->madeList(2)->collectionView());
    EXPECT_EQ(tab->madeList(2)->id, "2");

}

// An article list and the flash-news list whose first page failed: the list shows the failure
// picture over "加载失败，请点击屏幕重试!", 20 apart, and no load-more footer. A tap anywhere on it
// (here well below the text) loads page 1 once, however often it is tapped before the answer, and
// so does a finger pulling the failure state down; either shows the rows. Both lists keep room
// under their card and stay clear of the tab bar.
TEST(NewsTab, AFailedFirstPageRetriesFromATapOrAPullOnTheFailureStateAndTheListsClearTheTabBar) {
    struct Case {
        const char* what;
        const char* path;
        std::function<BVBaseCollectionControllerCore*()> make;
        std::function<int(BVBaseCollectionControllerCore*)> rows;
        double cardBottom;
    };
    const Case cases[] = {
        {"articles", "app.flash_news/news", [] { return new BVHomeNewsListViewController; },
         [](BVBaseCollectionControllerCore* list) { return int(static_cast<BVHomeNewsListViewController*>(list)->list().size()); }, 12},
        {"flash news", "app.flash_news/falsh", [] { return new BVHomeBreakingViewController; },
         [](BVBaseCollectionControllerCore* list) { return int(static_cast<BVHomeBreakingViewController*>(list)->list().size()); }, 16},
    };
    for (const Case& c : cases) {
        for (const bool pull : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (pull ? ", pulled" : ", tapped"));
            bvtest::SimulatorWindow sim;
            // Every try of the first loads fails (a read is tried again on its own).
            sim.server->faults().add(QString::fromLatin1(c.path), SimFault{1000, 500});
            BVBaseCollectionControllerCore* list = c.make();
            sim.show(list);
            kit::CollectionView* collection = list->collectionView();
            kit::EmptyState* state = list->emptyState();
            ASSERT_TRUE(bvtest::waitUntil([&] { return state->isShown() && list->isError.value() && !BVProgressHUD::isShowNow(); }));
            sim.time.settle(500);
            sim.window->layoutIfNeeded();
            EXPECT_EQ(c.rows(list), 0);
            EXPECT_EQ(state->titleLabel()->text(), sys::localized(QStringLiteral("加载失败，请点击屏幕重试!")));
            EXPECT_EQ(state->imageView()->image().name(), kit::Theme::index() == 0 ? "position_unverified_lt" : "position_unverified");
            EXPECT_NEAR(state->titleLabel()->frame().top() - state->imageView()->frame().bottom(), scaledToWidth(20), 0.01);
            EXPECT_FALSE(list->refreshFooter()->isVisibleTo(sim.window.get()));
            sim.server->faults().reset();
            const int asked = sim.server->requestCount(QString::fromLatin1(c.path));
            const QRectF room = state->view()->convertRect(state->view()->bounds(), nullptr);
            const QPointF below(room.center().x(), room.bottom() - 20);
            ASSERT_GT(below.y(), state->titleLabel()->convertRect(state->titleLabel()->bounds(), nullptr).bottom() + 20);
            if (pull) {
                const QPointF from(room.center().x(), room.top() + 40);
                const bvtest::PacedTime::Finger finger(sim.time);
                bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, from);
                for (int i = 1; i <= 30; ++i) {
                    sim.time.settle(16);
                    bvtest::mouse(sim.window.get(), QEvent::MouseMove, from + QPointF(0, 10 * i));
                }
                sim.time.settle(200);
                bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, from + QPointF(0, 300));
            } else {
                bvtest::tap(sim.window.get(), below);
                bvtest::tap(sim.window.get(), below);
            }
            ASSERT_TRUE(bvtest::waitUntil([&] { return c.rows(list) == 20; }));
            EXPECT_EQ(sim.server->requestCount(QString::fromLatin1(c.path)), asked + 1) << "one reload";
            sim.window->layoutIfNeeded();
            // The card ends its own room above the list's end; the load-more footer adds its room to
            // the list's bottom inset.
            const std::optional<kit::CollectionViewLayoutAttributes> last = collection->layoutAttributesForItem(kit::IndexPath::forItem(19, 0));
            ASSERT_TRUE(last.has_value());
            EXPECT_NEAR(collection->contentSize().height() - last->frame.bottom(), scaledToWidth(c.cardBottom), 0.01);
            EXPECT_GE(collection->contentInset().bottom, tabBarTotalHeight() + scaledToWidth(36) - 0.01);
        }
    }
}

// A long press on an article row previews its article page, with no actions; committing the
// preview opens the same article.
TEST(NewsTab, ALongPressPreviewsTheArticleAndTheCommitOpensIt) {
    bvtest::SimulatorWindow sim;
    QList<QUrl> opened;
    BVURLNavigator::shared().handle(QStringLiteral("bv://home/news/detail"), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened << url;
        return true;
    });
    auto* list = new BVHomeNewsListViewController;
    list->id = QStringLiteral("1");
    sim.show(list);
    ASSERT_TRUE(bvtest::waitUntil([&] { return list->list().size() == BVHomeNewsListViewModel::pageSize; }));
    sim.window->layoutIfNeeded();
    kit::CollectionViewCell* row = list->collectionView()->cellForItem(kit::IndexPath::forItem(1, 0));
    ASSERT_NE(row, nullptr);
    sim.longPressOn(row);
    kit::ContextMenuOverlay* menu = kit::ContextMenuOverlay::find(sim.window.get());
    ASSERT_NE(menu, nullptr);
    auto* preview = qobject_cast<BVHomeNewsDetailsViewController*>(menu->previewController());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->id, list->list().at(1).id);
    EXPECT_TRUE(menu->configuration().actions.empty());
    EXPECT_TRUE(opened.isEmpty());
    sim.tapOn(menu->previewView());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(QUrlQuery(opened.first()).queryItemValue("a"), list->list().at(1).id);
}

// The category bar: 40 high on the page colour, the selected title semibold in the accent colour
// on its pill (6 narrower than the title), the others regular at 0.8 of the theme's strong text,
// recoloured by a switch of theme without reloading a list. A tapped title brings its list to the
// front for the home page; a swipe to a list made before leaves the one reported last; the lists'
// scrolls reach the home page's callback.
TEST(NewsTab, TheTitleBarStylesItsTitlesAndTheHomePageGetsTheListInFront) {
    bvtest::SimulatorWindow sim;
    auto* tab = new BVHomeNewsViewController;
    QList<kit::ScrollView*> scrolled;
    tab->setListViewDidScrollCallback([&scrolled](kit::ScrollView* view) { scrolled << view; });
    sim.show(tab);
    ASSERT_TRUE(bvtest::waitUntil([&] { return tab->ids().size() == 4 && tab->madeList(0) && tab->madeList(0)->list().size() == BVHomeNewsListViewModel::pageSize; }));
    sim.window->layoutIfNeeded();
    BVSegmentedTitleView* bar = tab->segmentedView();
    EXPECT_DOUBLE_EQ(bar->frame().height(), scaledToWidth(40));
    EXPECT_DOUBLE_EQ(bar->frame().top(), 0);
    const int savedTheme = kit::Theme::index();
    const auto title = [&](int i) {
        auto* cell = static_cast<BVSegmentedTitleCell*>(bar->collectionView()->cellForItem(kit::IndexPath::forItem(i, 0)));
        return cell;
    };
    const auto checkTitles = [&](int selected, int theme) {
        EXPECT_EQ(bar->backgroundColor(), GlobalPicker::themeBackgroundPage().at(theme));
        EXPECT_EQ(bar->dataSource().titleNormalColor, GlobalPicker::themeTextSegmentIdle().at(theme));
        EXPECT_EQ(bar->dataSource().titleSelectedColor, GlobalPicker::themeBlueColor());
        for (int i = 0; i < 4; ++i) {
            BVSegmentedTitleCell* cell = title(i);
            ASSERT_NE(cell, nullptr) << i;
            const bool on = i == selected;
            // The title cell shows an unselected title in the theme's text colour over the source's
            // idle colour, which a switch of theme sets again.
            EXPECT_EQ(cell->titleLabel()->textColor(), on ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().at(theme)) << i;
            EXPECT_EQ(cell->titleLabel()->font(), appFont(scaledToWidth(13), on ? kit::FontWeight::Semibold : kit::FontWeight::Regular)) << i;
        }
        const QRectF pill = bar->indicator()->frame();
        EXPECT_NEAR(pill.width(), title(selected)->frame().width() - scaledToWidth(6), 0.01);
        EXPECT_NEAR(pill.center().x(), title(selected)->frame().center().x(), 0.01);
        EXPECT_EQ(bar->indicator()->backgroundColor(), GlobalPicker::segmentedPill());
    };
    checkTitles(0, savedTheme);

    // The list's scrolls reach the home page.
    BVHomeNewsListViewController* all = tab->madeList(0);
    {
        const QPointF from = sim.centre(all->collectionView());
        const bvtest::PacedTime::Finger finger(sim.time);
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 8; ++i) {
            sim.time.settle(16);
            bvtest::mouse(sim.window.get(), QEvent::MouseMove, from - QPointF(0, 20 * i));
        }
        bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, from - QPointF(0, 160));
        sim.time.settle(1000);
    }
    ASSERT_FALSE(scrolled.isEmpty());
    EXPECT_EQ(scrolled.last(), all->collectionView());

    // A tapped title: its list is made and is the one in front, not the list its slide passed.
    sim.tapOn(title(2));
    ASSERT_TRUE(bvtest::waitUntil([&] { return tab->madeList(2) != nullptr; }));
    sim.time.settle(1000);
    ASSERT_NE(tab->madeList(1), nullptr) << "made on the way";
    EXPECT_EQ(tab->pageScrollView(), tab->madeList(2)->collectionView());
    EXPECT_EQ(bar->selectedIndex(), 2);
    // Back to "all" by a tap; a swipe to the next list, made on the way before, leaves the home
    // page with the list reported last, and so does a swipe back.
    sim.tapOn(title(0));
    sim.time.settle(1000);
    EXPECT_EQ(tab->pageScrollView(), all->collectionView());
    const QPointF middle = sim.centre(all->collectionView());
    sim.dragSideways(middle, -250);
    sim.time.settle(1000);
    ASSERT_TRUE(bvtest::waitUntil([&] { return bar->selectedIndex() == 1; }));
    EXPECT_EQ(tab->pageScrollView(), all->collectionView());
    sim.dragSideways(middle, 250);
    sim.time.settle(1000);
    ASSERT_TRUE(bvtest::waitUntil([&] { return bar->selectedIndex() == 0; }));
    EXPECT_EQ(tab->pageScrollView(), all->collectionView());

    // A switch of theme recolours the titles; no list asks again.
    const int asked = sim.server->requestCount("app.flash_news/news");
    kit::Theme::setIndex(1 - savedTheme);
    sim.window->layoutIfNeeded();
    checkTitles(0, 1 - savedTheme);
    EXPECT_EQ(tab->madeList(0), all);
    EXPECT_EQ(sim.server->requestCount("app.flash_news/news"), asked);
    EXPECT_EQ(sim.server->requestCount("app.flash_news/news_cate"), 1);
    kit::Theme::setIndex(savedTheme);
}

// No categories from the server: the bar holds "all" alone, over one list that asks for every
// category (an empty id).
TEST(NewsTab, WithoutCategoriesTheBarHoldsAllOverOneList) {
    bvtest::SimulatorWindow sim;
    sim.server->faults().add(QStringLiteral("app.flash_news/news_cate"),
                             SimFault{1, 200, 0, false, QByteArray(R"({"code":200,"message":"","response":[],"time":0})")});
    auto* tab = new BVHomeNewsViewController;
    sim.show(tab);
    ASSERT_TRUE(bvtest::waitUntil([&] { return tab->ids().size() == 1 && tab->madeList(0) && !tab->madeList(0)->list().isEmpty(); }));
    EXPECT_EQ(tab->ids(), QStringList{QString()});
    EXPECT_EQ(tab->segmentedView()->dataSource().titles, QStringList{"All"});
    EXPECT_EQ(tab->madeList(0)->id, QString());
    EXPECT_EQ(tab->pageScrollView(), tab->madeList(0)->collectionView());
}

// On the home page itself: an article category and the flash news whose first page failed while
// the header was half gone show, once the header has gone, their failure picture and text whole
// inside what the user sees of the list, above the tab bar, and a tap on the text loads the page.
// Articles: the first category and one made later on a tapped title.
TEST(NewsTab, OnTheHomePageAFailedListShowsItsWholeFailureStateAndATapOnItLoads) {
    struct Page {
        const char* what;
        int page;
        const char* path;
        int category;  // of the news tab; -1 for the flash list
    };
    const Page pages[] = {{"all articles", 1, "app.flash_news/news", 0}, {"a category's articles", 1, "app.flash_news/news", 1},
                          {"flash news", 2, "app.flash_news/falsh", -1}};
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::phoneCompact(), kit::DeviceProfile::tablet()}) {
        for (const Page& p : pages) {
            SCOPED_TRACE(profile.name.toStdString() + ", " + p.what);
            BVRouteScreens::add<BVHomeNewsViewController>(BVScreenName::homeNewsList);
            BVRouteScreens::add<BVHomeBreakingViewController>(BVScreenName::homeBreakingList);
            {
                bvtest::SimulatorWindow sim(profile);
                sim.server->faults().add(QString::fromLatin1(p.path), SimFault{1000, 500});
                auto* tabs = new kit::TabBarController;
                auto* home = new BVHomeViewController(BVHomeServices::live());
                tabs->setViewControllers({new kit::NavigationController(home), new kit::NavigationController(new kit::ViewController)});
                sim.window->setRootViewController(tabs);
                sim.window->makeKeyAndVisible();
                sim.time.settle(1000);
                sim.window->layoutIfNeeded();
                // The header half gone: the titles stand in the lower half of the page.
                const double collapsed = std::floor(home->headerHeight());
                home->mainScrollView()->setContentOffset({0, std::max(0.0, collapsed - sim.window->height() / 2)});
                sim.time.settle(100);
                bvtest::tapOn(sim.window.get(), home->pagingView()->titleBar()->titleButton(p.page));
                BVBaseCollectionControllerCore* list = nullptr;
                std::function<int()> rows;
                if (p.category >= 0) {
                    BVHomeNewsViewController* news = nullptr;
                    ASSERT_TRUE(bvtest::waitUntil([&] {
                        for (kit::ViewController* child : home->children())
                            if (auto* tab = qobject_cast<BVHomeNewsViewController*>(child)) news = tab;
                        return news && news->ids().size() == 4 && news->madeList(0) && news->madeList(0)->isError.value() &&
                               !BVProgressHUD::isShowNow();
                    }));
                    if (p.category > 0) sim.tapOn(news->segmentedView()->collectionView()->cellForItem(kit::IndexPath::forItem(p.category, 0)));
                    ASSERT_TRUE(bvtest::waitUntil([&] { return news->madeList(p.category) != nullptr; }));
                    BVHomeNewsListViewController* articles = news->madeList(p.category);
                    list = articles;
                    rows = [articles] { return int(articles->list().size()); };
                } else {
                    BVHomeBreakingViewController* flash = nullptr;
                    for (kit::ViewController* child : home->children())
                        if (auto* screen = qobject_cast<BVHomeBreakingViewController*>(child)) flash = screen;
                    ASSERT_NE(flash, nullptr);
                    list = flash;
                    rows = [flash] { return int(flash->list().size()); };
                }
                kit::EmptyState* state = list->emptyState();
                ASSERT_TRUE(bvtest::waitUntil([&] {
                    return state->isShown() && list->isError.value() && state->view()->isVisibleTo(sim.window.get()) && !BVProgressHUD::isShowNow();
                }));
                // The header goes the rest of the way.
                home->mainScrollView()->setContentOffset({0, collapsed});
                sim.time.settle(500);
                sim.window->layoutIfNeeded();
                const double tabBarTop = tabs->tabBar()->convertRect(tabs->tabBar()->bounds(), nullptr).top();
                kit::ScrollView* collection = list->collectionView();
                for (kit::View* part : {static_cast<kit::View*>(state->imageView()), static_cast<kit::View*>(state->titleLabel())}) {
                    // What each view on the way up to the list leaves of it, above the tab bar.
                    const QRectF at = part->convertRect(part->bounds(), nullptr);
                    QRectF seen(0, 0, sim.window->width(), tabBarTop);
                    for (kit::View* up = part->superview(); up; up = up == collection ? nullptr : up->superview())
                        seen = seen.intersected(up->convertRect(up->bounds(), nullptr));
                    EXPECT_TRUE(seen.contains(at)) << part->metaObject()->className() << " at " << at.top() << ".." << at.bottom()
                                                   << ", seen " << seen.top() << ".." << seen.bottom();
                }
                EXPECT_EQ(state->titleLabel()->text(), sys::localized(QStringLiteral("加载失败，请点击屏幕重试!")));
                sim.server->faults().reset();
                sim.tapOn(state->titleLabel());
                EXPECT_TRUE(bvtest::waitUntil([&] { return rows() == 20; })) << "the retry loaded the first page";
            }
            BVRouteScreens::add(BVScreenName::homeNewsList, [] { return static_cast<QObject*>(nullptr); });
            BVRouteScreens::add(BVScreenName::homeBreakingList, [] { return static_cast<QObject*>(nullptr); });
        }
    }
}

// The card's rows as the list grows and the screen turns: a lone article rounds all four corners
// and shows no separator; of two, the first rounds the top and keeps its separator, the last rounds
// the bottom without one. The page a pull past the end loads squares the former last row and gives
// it its separator back. Turning the tablet gives every row the new width less 28, 88 high.
TEST(NewsTab, TheCardsCornersAndSeparatorsFollowItsRowsAndTheScreensWidth) {
    const auto page = [](int first, int count) {
        QJsonArray rows;
        for (int i = first; i < first + count; ++i)
            rows.append(QJsonObject{{"id", QString::number(i)}, {"title", QStringLiteral("Article %1").arg(i)}, {"source", "Desk"}});
        return sys::JSON(QJsonObject{{"list", rows}});
    };
    struct Row {
        double radius;
        unsigned corners;
        bool separator;
    };
    const auto rowsAre = [](BVHomeNewsListViewController* list, const std::vector<Row>& expected) {
        ASSERT_EQ(list->list().size(), qsizetype(expected.size()));
        for (int i = 0; i < int(expected.size()); ++i) {
            SCOPED_TRACE(i);
            auto* cell = static_cast<BVHomeNewsCell*>(list->collectionView()->cellForItem(kit::IndexPath::forItem(i, 0)));
            ASSERT_NE(cell, nullptr);
            EXPECT_DOUBLE_EQ(cell->contentView()->cornerRadius(), expected[i].radius);
            if (expected[i].radius > 0) {
                EXPECT_EQ(cell->contentView()->maskedCorners(), expected[i].corners);
            }
            EXPECT_EQ(!cell->lineView()->isHidden(), expected[i].separator);
        }
    };
    const Row lone{14, unsigned(kit::AllCorners), false}, top{14, unsigned(kit::TopCorners), true},
        middle{0, 0, true}, bottom{14, unsigned(kit::BottomCorners), false};
    for (const int firstPage : {1, 2}) {
        SCOPED_TRACE(firstPage);
        bvtest::SimulatorWindow sim(kit::DeviceProfile::tablet());
        auto requests = std::make_shared<bvtest::FakeRequests>();
        requests->respond = [&](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
            const int n = api.body().value_or(QJsonObject()).value("page").toInt();
            return rx::Single<sys::JSON>::just(n == 1 ? page(1, firstPage) : page(10 * n, 1));
        };
        auto* list = new BVHomeNewsListViewController;
        list->id = QStringLiteral("1");
        list->setViewModel(std::make_shared<BVHomeNewsListViewModel>(BVHomeNewsListViewModel::Services{requests, rx::never<rx::Unit>()}));
        sim.show(list);
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->list().size() == firstPage; }));
        sim.window->layoutIfNeeded();
        if (firstPage == 1) {
            rowsAre(list, {lone});
        } else {
            rowsAre(list, {top, bottom});
        }
        // A finger pulls the short list up past its end and lets go.
        {
            const bvtest::PacedTime::Finger finger(sim.time);
            const QPointF from = sim.centre(list->collectionView());
            bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, from);
            for (int i = 1; i <= 15; ++i) {
                sim.time.settle(16);
                bvtest::mouse(sim.window.get(), QEvent::MouseMove, from - QPointF(0, 12 * i));
            }
            sim.time.settle(200);
            bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, from - QPointF(0, 180));
        }
        ASSERT_TRUE(bvtest::waitUntil([&] { return list->list().size() == firstPage + 1; }));
        EXPECT_EQ(requests->lastBody("app.flash_news/news").value("page").toInt(), 2);
        sim.time.settle(600);
        sim.window->layoutIfNeeded();
        if (firstPage == 1) {
            rowsAre(list, {top, bottom});
        } else {
            rowsAre(list, {top, middle, bottom});
        }
        sim.window->setOrientation(kit::Orientation::Landscape);
        sim.window->layoutIfNeeded();
        const double width = list->view()->bounds().width();
        EXPECT_DOUBLE_EQ(width, 1024);
        for (int i = 0; i < int(list->list().size()); ++i) {
            kit::CollectionViewCell* cell = list->collectionView()->cellForItem(kit::IndexPath::forItem(i, 0));
            ASSERT_NE(cell, nullptr);
            EXPECT_NEAR(cell->bounds().width(), width - scaledToWidth(28), 0.5) << i;
            EXPECT_NEAR(cell->bounds().height(), scaledToWidth(88), 0.5) << i;
        }
        sim.window->setOrientation(kit::Orientation::Portrait);
    }
}
