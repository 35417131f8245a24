// The home page's news tab against the simulated broker in a phone window: the categories arrive
// with "all" in front, the first list loads its first page, and a tapped row opens the article.
#include "base/strip/BVSegmentedTitleView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/news/BVHomeNewsViewController.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/window/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorWindow.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QUrlQuery>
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
    EXPECT_EQ(tab->pageScrollView(), first->tableView());
    ASSERT_TRUE(bvtest::waitUntil([&] { return first->list().size() == BVHomeNewsListViewModel::pageSize; }));
    EXPECT_EQ(tab->madeList(1), nullptr);

    sim.window->layoutIfNeeded();
    kit::TableViewCell* row = first->tableView()->cellForRow({0, 2});
    ASSERT_NE(row, nullptr);
    bvtest::tap(sim.window.get(), row->convertRect(row->bounds(), nullptr).center());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(QUrlQuery(opened.first()).queryItemValue("a"), first->list().at(2).id);

    // A tapped title whose list is not made yet leaves the home page an empty stand-in until it is.
    tab->segmentedView()->onSelect(2);
    ASSERT_TRUE(bvtest::waitUntil([&] { return tab->madeList(2) != nullptr; }));
    EXPECT_EQ(tab->pageScrollView(), tab->madeList(2)->tableView());
    EXPECT_EQ(tab->madeList(2)->id, "2");

}
