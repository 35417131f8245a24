// The two lists of the rebates page in a window: a card of column titles over one card of
// one-line rows; a tap opens the row's route, a long press on a rebate previews the friend's trade.
#include "account/endpoints/BVAccountEndpoints.h"
#include "support/FakeRequests.h"
#include "support/WindowTest.h"
#include "support/Taps.h"

#include "account/rebates/BVEarningsDetailViewController.h"
#include "account/rebates/BVRebateListViewControllers.h"
#include "base/display/ScreenMetrics.h"
#include "base/progress/BVLoading.h"
#include "foundation/formatting/DateText.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/ImageView.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Shows a list screen inside a navigation controller in a test window, answers its requests from a
// fake and checks what appears and which routes open. A test first stores or holds an answer, then
// calls show(), which lets the first load run. Taps and presses go through the window, and the
// route handlers append to opened, so its order is the order of navigation. The fake requests are
// shared with the view model, which lets a test change an answer while the screen is up.
class RebateLists : public bvtest::WindowTest {
protected:
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    kit::NavigationController* navigation = nullptr;
    QStringList opened;

    void SetUp() override {
        for (const char* route : {"bv://account/earnings/detail", "bv://account/commission/detail"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject* context) {
                // The suffix makes a comparison with the plain address fail when a route is opened
                // from a context other than the current navigation controller.
                opened << url.toString() + (context == navigation ? QString() : QStringLiteral(" (elsewhere)"));
                return true;
            });
    }
    void TearDown() override {
        // The handlers capture this fixture and sit in a shared navigator, so they must go before
        // the fixture does.
        BVURLNavigator::shared().reset();
        bvtest::WindowTest::TearDown();
    }
    template <class Screen, class VM>
    Screen* show() {
        // The view model is set before the screen enters the window, and navigation is assigned
        // before a row can be tapped, since the handlers compare against it.
        auto* screen = new Screen;
        screen->setViewModel(std::make_shared<VM>(requests));
        navigation = new kit::NavigationController(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        run();
        return screen;
    }
    // The total equals the number of rows given and is sent as text, so a page built here is the
    // whole list.
    static sys::JSON page(const QJsonArray& rows) { return sys::JSON(QJsonObject{{"total", QString::number(rows.size())}, {"list", rows}}); }
    // The texts of the title card, leading to trailing, that show.
    static QStringList headerTitles(BVRebateTableCore* list) {
        QStringList shown;
        kit::View* header = list->tableView()->headerView(0);
        if (!header) return shown;
        // The search returns labels in the order of the object tree, which need not be the order
        // on screen, hence the sort by horizontal position. Hidden and empty labels are dropped
        // first, and a list without a header gives no titles.
        QList<kit::Label*> labels;
        for (kit::Label* label : header->findChildren<kit::Label*>())
            if (label->isVisibleTo(header) && !label->text().isEmpty()) labels << label;
        std::sort(labels.begin(), labels.end(), [](kit::Label* a, kit::Label* b) { return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x(); });
        for (kit::Label* label : labels) shown << label->text();
        return shown;
    }
    void tapRow(BVRebateTableCore* list, int row) {
        // A failed assertion leaves this helper but not the calling test, which then fails on the
        // missing route.
        kit::TableViewCell* cell = list->tableView()->cellForRow({0, row});
        ASSERT_NE(cell, nullptr);
        bvtest::tapOn(window.get(), cell);
        run();
    }
};

TEST_F(RebateLists, RebatesShowTheFriendTheAmountAndTheTimeUnderTheirColumnTitles) {
    requests->answers.insert_or_assign(
        BVCase::inviteEarnings,
        page({QJsonObject{{"id", "71"}, {"fromuid", "100234"}, {"price", "1234.5"}, {"createtime", "1700000000"}, {"status", "1"}},
              QJsonObject{{"id", "72"}, {"fromuid", "100235"}, {"price", "2"}, {"createtime", "1700000100"}, {"status", "3"}}}));
    auto* list = show<BVEarningsViewController, BVEarningsViewModel>();
    ASSERT_EQ(list->rows().size(), 2);
    EXPECT_EQ(headerTitles(list), (QStringList{sys::localized("推荐会员"), sys::localized("奖励明细"), sys::localized("时间")}));
    // The header scales with the screen width, whereas the rebate rows below keep a fixed height
    // of 44.
    EXPECT_DOUBLE_EQ(list->tableView()->rectForHeader(0).height(), scaledToWidth(54));
    // One line each, 44 high: the friend's id, the amount without a sign, the time.
    EXPECT_EQ(list->shownTexts(0), (QStringList{"100234", "1,234.50", timestampDateTimeText("1700000000")}));
    EXPECT_DOUBLE_EQ(list->tableView()->cellForRow({0, 0})->height(), 44);
    kit::Label* amount = list->shownAmount(0);
    ASSERT_NE(amount, nullptr);
    kit::TableViewCell* cell = list->tableView()->cellForRow({0, 0});
    // The label's bounds are converted to the cell's coordinates first, because the label may be
    // nested in other views.
    EXPECT_NEAR(amount->convertRect(amount->bounds(), cell).center().x(), cell->width() / 2, 1) << "the amount stands in the middle";
    // A voided rebate is struck through.
    EXPECT_TRUE(list->shownAmount(1)->font().strikeOut());
    EXPECT_FALSE(amount->font().strikeOut());

    tapRow(list, 0);
    EXPECT_EQ(opened, QStringList{"bv://account/earnings/detail?a=71"});

    // A long press previews the friend's trade; a tap on the preview opens it as the tap did.
    requests->answers.insert_or_assign(BVCase::inviteEarningsDetail, sys::JSON(QJsonObject{{"id", "72"}, {"price", "2"}}));
    kit::TableViewCell* voided = list->tableView()->cellForRow({0, 1});
    // Taken in window coordinates, as the mouse events are sent to the window and not to the cell.
    const QPointF row = voided->convertRect(voided->bounds(), nullptr).center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, row);
    // The button stays down for 700 ms before the release, long enough to count as a long press
    // instead of a tap.
    run(700);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, row);
    run();
    kit::ContextMenuOverlay* menu = nullptr;
    // An overlay may exist while hidden, so the one that is showing is picked.
    for (auto* open : window->findChildren<kit::ContextMenuOverlay*>())
        if (!open->isHidden()) menu = open;
    ASSERT_NE(menu, nullptr);
    auto* preview = qobject_cast<BVEarningsDetailViewController*>(menu->previewController());
    ASSERT_NE(preview, nullptr);
    // The id proves that the preview belongs to the pressed second row, not to the first row
    // tapped earlier.
    EXPECT_EQ(preview->id, "72");
    tap(menu->previewView());
    run();
    // Two entries in all: the long press itself opened no route, only the tap on the row and the
    // tap on the preview did.
    EXPECT_EQ(opened, (QStringList{"bv://account/earnings/detail?a=71", "bv://account/earnings/detail?a=72"}));
}

TEST_F(RebateLists, TransfersShowTheAmountInDollarsAndTheTimeBesideAnArrow) {
    requests->answers.insert_or_assign(BVCase::withdrawCommissionHistory,
                                       page({QJsonObject{{"id", "9"}, {"amount", "1234.5"}, {"createtime", "1700000000"}},
                                             QJsonObject{{"id", "10"}, {"amount", "abc"}, {"createtime", "soon"}}}));
    auto* list = show<BVCommissionViewController, BVCommissionDetailViewModel>();
    ASSERT_EQ(list->rows().size(), 2);
    EXPECT_EQ(headerTitles(list), (QStringList{sys::localized("划转金额"), sys::localized("时间")}));
    EXPECT_EQ(list->shownTexts(0), (QStringList{"$1,234.50", timestampDateTimeText("1700000000")}));
    // An unreadable amount is shown as zero dollars, but an unreadable time is left blank.
    EXPECT_EQ(list->shownTexts(1), (QStringList{"$0.00", ""}));
    kit::TableViewCell* cell = list->tableView()->cellForRow({0, 0});
    EXPECT_NEAR(cell->height(), scaledToWidth(40), 0.5);
    kit::ImageView* arrow = nullptr;
    // The cell may hold other images, so the arrow is found by its image name and must be visible.
    for (kit::ImageView* image : cell->findChildren<kit::ImageView*>())
        if (image->image().name() == "activity_right" && image->isVisibleTo(cell)) arrow = image;
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(arrow->convertRect(arrow->bounds(), cell).right(), cell->width() - scaledToWidth(32), 1);
    // A turned screen rescales the rows.
    for (const kit::Orientation turn : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        // The expected height is computed again after each turn, because scaledToWidth follows the
        // current screen. The cell is fetched again as well, since the turn may have replaced it.
        // Portrait comes last, so the tap below happens in the starting orientation.
        window->setOrientation(turn);
        run();
        ASSERT_NE(list->tableView()->cellForRow({0, 0}), nullptr);
        EXPECT_NEAR(list->tableView()->cellForRow({0, 0})->height(), scaledToWidth(40), 0.5) << int(turn);
    }
    tapRow(list, 0);
    EXPECT_EQ(opened, QStringList{"bv://account/commission/detail?a=9"});
}

// The loading cover stands over the rebates' first load only: a pull-down keeps the rows in view.
TEST_F(RebateLists, TheRebatesLoadingCoverHidesAFirstLoadButNotAPull) {
    const QJsonArray rows{QJsonObject{{"id", "71"}, {"fromuid", "100234"}, {"price", "3"}, {"createtime", "1700000000"}}};
    // Held before the screen is shown, so the first load stays unanswered and the cover can be
    // observed.
    requests->hold(BVCase::inviteEarnings);
    auto* list = show<BVEarningsViewController, BVEarningsViewModel>();
    EXPECT_NE(list->view()->viewWithTag(BVLoading::coverTag), nullptr) << "the first load is covered";
    // Ends the holding and hands back the function that answers the waiting request; the cover
    // must go once that answer arrives.
    const auto answer = requests->stopHolding(BVCase::inviteEarnings);
    answer(page(rows));
    run();
    EXPECT_EQ(list->view()->viewWithTag(BVLoading::coverTag), nullptr);
    ASSERT_EQ(list->rows().size(), 1);

    // Held again so that the checks below run while the pull is still waiting for its answer.
    requests->hold(BVCase::inviteEarnings);
    const QRectF table = list->tableView()->convertRect(list->tableView()->bounds(), nullptr);
    bvtest::pullDown(window.get(), table, [&](int ms) { run(ms); });
    // One request from the first load and one from the pull.
    ASSERT_EQ(requests->count(BVCase::inviteEarnings), 2) << "the pull asks again";
    EXPECT_EQ(list->view()->viewWithTag(BVLoading::coverTag), nullptr) << "a pull-down keeps the rows in view";
    EXPECT_EQ(list->shownTexts(0).value(0), "100234");
    // Answers the waiting pull so that it is settled before the test ends.
    requests->release(BVCase::inviteEarnings, page(rows));
    run();
}

TEST_F(RebateLists, NoRecordsShowTheEmptyStateUnderTheTitles) {
    requests->answers.insert_or_assign(BVCase::inviteEarnings, page({}));
    auto* list = show<BVEarningsViewController, BVEarningsViewModel>();
    EXPECT_TRUE(list->rows().isEmpty());
    // The three column titles stay although there are no rows.
    EXPECT_EQ(headerTitles(list).size(), 3);
    ASSERT_TRUE(list->emptyState()->isShown());
    EXPECT_EQ(list->emptyState()->titleLabel()->text(), sys::localized("没有数据"));
}

} // namespace
