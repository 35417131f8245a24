// The flash-news list and detail against the simulated broker in a phone window: the list loads a
// page of items, a tap opens the item, whose commentary is asked for by the item's id and typed out.
#include "home/news/BVHomeBreakingViewController.h"
#include "kit/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/window/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(FlashScreens, ATapOpensTheItemAndItsCommentaryTypesOut) {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    auto window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
    window->setLanguage(QStringLiteral("en"));
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(time.clock);
    auto* list = new BVHomeBreakingViewController;
    auto* navigation = new kit::NavigationController(list);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();

    ASSERT_TRUE(bvtest::waitUntil([&] { return list->list().size() == BVHomeBreakingViewModel::pageSize; }));
    EXPECT_FALSE(list->list().first().isImportant());
    EXPECT_TRUE(list->list().at(3).isImportant());  // every fourth item
    window->layoutIfNeeded();
    kit::TableViewCell* row = list->tableView()->cellForRow({0, 1});
    ASSERT_NE(row, nullptr);
    // The time stands over the text on a line of its own.
    auto* flashRow = static_cast<BVHomeBreakingCell*>(row);
    EXPECT_FALSE(flashRow->timeLabel()->text().isEmpty());
    EXPECT_GT(flashRow->timeLabel()->frame().height(), 0);
    EXPECT_GE(flashRow->titleLabel()->frame().top(), flashRow->timeLabel()->frame().bottom());
    bvtest::tap(window.get(), row->convertRect(row->bounds(), nullptr).center());
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVHomeBreakingDetailViewController*>(navigation->topViewController()) != nullptr; }));
    auto* detail = qobject_cast<BVHomeBreakingDetailViewController*>(navigation->topViewController());
    ASSERT_TRUE(detail->model.has_value());
    EXPECT_EQ(detail->model->id, list->list().at(1).id);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->aiNarrate().isEmpty(); }));
    EXPECT_EQ(server->requestCount("app.flash_news/falsh_detail"), 1);
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->narrateLabel()->text() == detail->aiNarrate(); }, 20000));

    window.reset();
    BVApiManager::shared().setScheduler(nullptr);
    BVBaseURLManager::shared().setBaseURLs({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
