// The position history against the simulated broker, the demo user signed in: its filters, paging,
// delete, detail, share card and profit explanation; pictures of it and of the pending orders on a
// tablet, in the light theme and in Arabic.
#include "PendingHistoryBrokerFixture.h"
#include "base/alert/BVErrorView.h"
#include "base/model/BVListRefresh.h"
#include "base/recordfilter/BVDetailBreedFilterView.h"
#include "base/recordfilter/BVDetailBreedSearchView.h"
#include "base/recordfilter/BVDetailTimeFilterView.h"
#include "base/recordfilter/BVRecordFilterViews.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/collection/CollectionView.h"
#include "kit/empty/EmptyState.h"
#include "kit/text/Label.h"
#include "kit/control/TextField.h"
#include "positions/history/BVPSHistoryViewModel.h"
#include "simulator/books/SimOrderBook.h"
#include "simulator/SimServer.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/ContextMenuOverlay.h"
#include "kit/theme/Theme.h"
#include "kit/list/TableView.h"
#include "positions/detail/BVPLExplainViewController.h"
#include "positions/detail/BVPositionDetailCell.h"
#include "positions/history/BVPSHistoryCells.h"
#include "positions/history/BVPSHistoryDetailViewController.h"
#include "positions/history/BVPSHistoryFilterViews.h"
#include "positions/history/BVPSHistoryHeaderView.h"
#include "positions/history/BVPSHistoryViewController.h"
#include "positions/pending/BVEntrustOrderViewController.h"
#include "positions/share/BVOrderShareViewController.h"
#include "sys/Localization.h"
#include "support/Taps.h"

#include <QDateTime>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using bvtest::BrokerOnWindow;

TEST(HistoryEndToEnd, FiltersPagingDeleteAndDetail) {
    // The steps build on each other: the order filter leaves only cancelled records, which the
    // long press needs, and the delete leaves 2 of those 3 for the detail. Moving a step changes
    // the counts that the later ones expect.
    auto* history = new BVPSHistoryViewController;
    BrokerOnWindow broker(history);
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 20; }));
    broker.picture(QStringLiteral("history-phone-dark"));
    // The first page holds 20 records and the footer's refresh appends the remaining 10, which
    // makes the 30 awaited next.
    history->viewModel().refreshInputs.beginFooterRefresh.onNext(rx::Unit());
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 30; }));

    // The order filter by taps: its button opens the panel, "已撤销" and the confirm button narrow
    // the list and name the choice on the button.
    const auto tapOn = [&](kit::View* view) {
        // A tap goes to a position in the window, so pending layout must be applied first or it
        // would land where the view used to be.
        broker.window->layoutIfNeeded();
        bvtest::tapOn(broker.window.get(), view);
    };
    BVPSHistoryOrderFilterView* orders = history->orderFilter();
    tapOn(history->headerView()->orderButton());
    // The panel stops being hidden before it has slid in from above. Waiting until the confirm
    // button's top is inside the window keeps the following taps from missing it.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !orders->isHidden() && orders->buttonView()->convertRect(orders->buttonView()->bounds(), nullptr).top() > 0; }));
    broker.picture(QStringLiteral("history-order-panel-phone-dark"));
    // Option 2 of the first group is the cancelled state, which the records carry as status "-1".
    tapOn(orders->selectView()->optionButton(0, 2));
    tapOn(orders->buttonView()->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 3; }));
    for (const BVPSPositionItemModel& row : history->listData()) EXPECT_EQ(row.status, "-1");
    EXPECT_EQ(history->headerView()->orderButton()->title(), sys::localized("已筛选"));
    EXPECT_TRUE(bvtest::waitUntil([&] { return orders->isHidden(); }));
    // Opened without animation just for the picture. The second call closes it again, as an open
    // panel would lie over the row pressed below.
    history->toggleTimeFilter(false);
    broker.picture(QStringLiteral("history-time-panel-phone-dark"));
    history->toggleTimeFilter(false);

    // The rows are dequeued by their kinds' identifiers.
    broker.window->layoutIfNeeded();
    auto* firstRow = history->collectionView()->cellForItem(kit::IndexPath(0, 0));
    ASSERT_NE(firstRow, nullptr);
    EXPECT_EQ(firstRow->reuseIdentifier(), "HistroyCell");
    EXPECT_NE(dynamic_cast<BVPSHistoryCell*>(firstRow), nullptr);

    // A long press on a cancelled record offers the delete menu; its action deletes that record.
    const BVPSPositionItemModel gone = history->listData().first();
    // The press and the release use the same window point, worked out before the menu opens, so
    // the hold counts as a press without movement.
    const QPointF pressed = firstRow->convertRect(firstRow->bounds(), nullptr).center();
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonPress, pressed);
    // Holding for 700 ms of virtual time makes this a long press; a release straight away would be
    // a tap on the row.
    broker.time.settle(700);
    bvtest::mouse(broker.window.get(), QEvent::MouseButtonRelease, pressed);
    kit::ContextMenuOverlay* menu = nullptr;
    // The window may also hold an overlay that is hidden, so the visible one is picked.
    for (auto* open : broker.window->findChildren<kit::ContextMenuOverlay*>())
        if (!open->isHidden()) menu = open;
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->actionImageView(0), nullptr);
    EXPECT_EQ(menu->actionImageView(0)->image().name(), "trash");
    EXPECT_FALSE(menu->actionImageView(0)->image().isPlaceholder());
    broker.picture(QStringLiteral("history-delete-menu-phone-dark"));
    menu->triggerAction(0);
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 2; }));
    // The list dropping from 3 to 2 shows only the screen's side. The broker's book going from 30
    // to 29 shows that the record was deleted there too.
    EXPECT_EQ(broker.server->book().history(QStringLiteral("10086"), QStringLiteral("1")).size(), 29);
    for (const BVPSPositionItemModel& row : history->listData()) EXPECT_NE(row.id, gone.id);

    auto* detail = new BVPSHistoryDetailViewController;
    // The order filter is still on, so the first record left is a cancelled one. Its detail has 7
    // rows, against 13 for a closed record.
    detail->setOrdersn(history->listData().first().ordersn);
    broker.navigation->pushViewController(detail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rows().size() == 7; }));
    EXPECT_TRUE(detail->isCancel());
    broker.picture(QStringLiteral("history-detail-cancelled-phone-dark"));
    broker.navigation->popViewController(false);

    // Taken from the broker's book because the list on screen is still narrowed to cancelled
    // records and holds no closed one.
    const QString closed = broker.server->book().history(QStringLiteral("10086"), QStringLiteral("1")).first().ordersn;
    auto* closedDetail = new BVPSHistoryDetailViewController;
    closedDetail->setOrdersn(closed);
    broker.navigation->pushViewController(closedDetail, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return closedDetail->rows().size() == 13; }));
    EXPECT_FALSE(closedDetail->isCancel());
    broker.picture(QStringLiteral("history-detail-phone-dark"));

    // The share button loads the prices up to the close and opens the share card of this order.
    bvtest::tapOn(broker.window.get(), closedDetail->contentView()->shareButton());
    // The card is presented only after the prices have loaded, so the test waits for the presented
    // screen instead of expecting it right after the tap.
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVOrderShareViewController*>(closedDetail->presentedViewController()); }));
    auto* card = qobject_cast<BVOrderShareViewController*>(closedDetail->presentedViewController());
    EXPECT_EQ(card->model->ordersn, closed);
    EXPECT_FALSE(card->lineData.empty());
    broker.picture(QStringLiteral("history-share-phone-dark"));
    // The card has to go before the next step, which waits for another screen presented by the
    // same detail.
    card->dismiss(false);

    // The profit row's button explains the gross result (a tap beside it counts).
    closedDetail->listTableView()->scrollToRow(kit::IndexPath(0, 8), kit::ScrollPosition::Middle, false);
    // Row 8 of 13 can lie outside the visible part, where the table has no cell for it. The layout
    // after the scroll creates the cell that is fetched next.
    broker.window->layoutIfNeeded();
    auto* plRow = dynamic_cast<BVPositionDetailCell*>(closedDetail->listTableView()->cellForRow(kit::IndexPath(0, 8)));
    ASSERT_TRUE(plRow);
    const QRectF infoButton = plRow->infoButton()->convertRect(plRow->infoButton()->bounds(), nullptr);
    // The point lies 10 left of the button's edge and 5 above its centre, so it is outside the
    // button's own bounds and passes only if the touch area is wider than the picture.
    bvtest::tap(broker.window.get(), QPointF(infoButton.left() - 10, infoButton.center().y() - 5));
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVPLExplainViewController*>(closedDetail->presentedViewController()); }));
    auto* explanation = qobject_cast<BVPLExplainViewController*>(closedDetail->presentedViewController());
    EXPECT_FALSE(closedDetail->pLModel().isEmpty());
    // The explanation may fill in after it is presented, so its values are awaited: one for each
    // entry of the detail's model.
    EXPECT_TRUE(bvtest::waitUntil([&] { return explanation->values().size() == closedDetail->pLModel().size(); }));
    broker.picture(QStringLiteral("history-detail-explain-phone-dark"));
}

TEST(HistoryEndToEnd, PicturesOnTabletLightAndInArabic) {
    struct Look { kit::DeviceProfile profile; int theme; QString language; QString name; };
    // Theme index 1 is the light look and 0 the dark one. An empty language leaves the window's
    // language as it is, so only the last look switches to Arabic.
    for (const Look& look : {Look{kit::DeviceProfile::tablet(), 1, QString(), QStringLiteral("tablet-light")},
                             Look{kit::DeviceProfile::tablet(), 0, QString(), QStringLiteral("tablet-dark")},
                             Look{kit::DeviceProfile::phone(), 0, QStringLiteral("ar"), QStringLiteral("phone-dark-ar")}}) {
        // Set before the pages are built, so that they are created in the look's theme. Each page
        // then gets a block of its own, and the first broker and window are gone before the second
        // ones open.
        kit::Theme::setIndex(look.theme);
        {
            auto* pending = new BVEntrustOrderViewController;
            BrokerOnWindow broker(pending, look.profile);
            if (!look.language.isEmpty()) broker.window->setLanguage(look.language);
            broker.loadPending();
            ASSERT_TRUE(bvtest::waitUntil([&] { return pending->dataSource().size() == 2; }));
            broker.picture(QStringLiteral("pending-") + look.name);
        }
        {
            auto* history = new BVPSHistoryViewController;
            BrokerOnWindow broker(history, look.profile);
            if (!look.language.isEmpty()) broker.window->setLanguage(look.language);
            ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 20; }));
            broker.picture(QStringLiteral("history-") + look.name);
        }
    }
    // The theme is shared by the whole process, so the dark one is put back for the tests that run
    // after this one.
    kit::Theme::setIndex(0);
}

// The other two filters and a row by taps: the week preset confirmed asks the broker for the week's
// records only, an instrument found by its code narrows the list to it, and a row opens its
// record's detail route.
TEST(HistoryEndToEnd, TheTimeAndInstrumentFiltersNarrowTheListAndARowOpensItsDetail) {
    auto* history = new BVPSHistoryViewController;
    BrokerOnWindow broker(history);
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 20; }));
    const auto tapOn = [&](kit::View* view) {
        // Lets a sliding panel come to rest, so that the tap meets the view at its final place.
        broker.time.settle(400);
        broker.window->layoutIfNeeded();
        bvtest::tapOn(broker.window.get(), view);
    };
    // The expected number is worked out from the broker's own book and not written down, so it
    // follows whatever records the book holds.
    const QList<SimOrderBook::Order> all = broker.server->book().history(QStringLiteral("10086"), QStringLiteral("1"));
    // Seven days are 604800 seconds; a record closed exactly that long ago still counts as inside
    // the week.
    const qint64 weekAgo = QDateTime::currentSecsSinceEpoch() - 7 * 24 * 3600;
    const auto inWeek = std::ranges::count_if(all, [weekAgo](const SimOrderBook::Order& o) { return o.endTime >= weekAgo; });
    // The unfiltered list already shows 20 rows. With 20 or more records in the week, the first
    // page would be just as long and the size check below could not tell the two apart.
    ASSERT_LT(inWeek, 20) << "the book must hold records older than a week for the preset to show";

    const QString list = QStringLiteral("app.trading/finalOrder");
    const int asked = broker.server->requestCount(list);
    BVPSHistoryTimeFilterView* time = history->timeFilter();
    tapOn(history->headerView()->timeButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !time->isHidden(); }));
    tapOn(time->selectView()->optionButton(0, 0));
    tapOn(time->affirmView()->sureButton());
    // Both conditions are needed: the count shows that the broker was asked again, and the size
    // shows that its answer has reached the list.
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(list) > asked && history->listData().size() == inWeek; }));
    EXPECT_TRUE(bvtest::waitUntil([&] { return time->isHidden(); }));
    EXPECT_EQ(history->headerView()->timeButton()->title(), time->viewModel().pending().title());

    // Back to all of the three months, then one instrument by its code.
    tapOn(history->headerView()->timeButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !time->isHidden(); }));
    // Option 2 is the three month range. Since the week held fewer than 20 records, seeing 20
    // again proves that the narrower range was lifted.
    tapOn(time->selectView()->optionButton(0, 2));
    tapOn(time->affirmView()->sureButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 20; }));
    // The code comes from a record on screen, so the search and the narrowed list both have
    // something to find.
    const QString productCode = history->listData().first().productCode;
    BVDetailBreedFilterView* breed = history->breedFilter();
    tapOn(history->headerView()->breedButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !breed->isHidden(); }));
    broker.time.settle(400);
    // The keys go to the line edit inside the text field, so the search starts from typing as it
    // does for a user and not from a text set by code.
    QTest::keyClicks(breed->searchView()->textField()->lineEdit(), productCode);
    broker.time.settle(400);  // past the search's pause
    ASSERT_TRUE(bvtest::waitUntil([&] { return !breed->rows().isEmpty(); }));
    EXPECT_EQ(breed->rows().first().productCode, productCode);
    tapOn(breed->tableView()->cellForRow({0, 0}));
    // all_of is true for an empty list, so without the first check a list emptied during the
    // reload would pass.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        return !history->listData().isEmpty() && std::ranges::all_of(history->listData(), [&](const BVPSPositionItemModel& r) { return r.productCode == productCode; });
    }));
    EXPECT_TRUE(bvtest::waitUntil([&] { return breed->isHidden(); }));
    EXPECT_EQ(history->headerView()->breedButton()->title(), productCode);

    // The navigator is shared and can outlive this test. The handler therefore holds the list of
    // routes by a shared pointer of its own and not by a reference to a local.
    auto opened = std::make_shared<QStringList>();
    BVURLNavigator::shared().handle(QStringLiteral("bv://position/history/detail"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened->append(url.toString());
        return true;
    });
    broker.time.settle(400);
    broker.window->layoutIfNeeded();
    kit::View* row = history->collectionView()->cellForItem(kit::IndexPath(0, 0));
    ASSERT_NE(row, nullptr);
    tapOn(row);
    // Comparing the whole list checks the route and also that one tap opened it just once.
    EXPECT_EQ(*opened, QStringList{QStringLiteral("bv://position/history/detail?a=") + history->listData().first().ordersn});
}

// A detail whose load fails shows the error view under the bar; its retry button hides it and
// asks again for the same order, whose rows then show.
TEST(HistoryEndToEnd, AFailedDetailShowsTheErrorViewAndItsRetryLoadsTheOrder) {
    // A plain screen comes first so that the broker exists and its fault is in place before the
    // detail is pushed and sends its request.
    auto* placeholder = new kit::ViewController;
    BrokerOnWindow broker(placeholder);
    const QString closed = broker.server->book().history(QStringLiteral("10086"), QStringLiteral("1")).first().ordersn;
    const QString path = QStringLiteral("app.trading/order_detail");
    // The fault covers one request: the first load fails with 400 and the retry gets a normal
    // answer.
    broker.server->faults().add(path, SimFault{1, 400});
    auto* detail = new BVPSHistoryDetailViewController;
    detail->setOrdersn(closed);
    broker.navigation->pushViewController(detail, false);
    BVErrorView* error = broker.shownErrorView(detail, path);
    ASSERT_NE(error, nullptr) << "the failure shows the error view";
    EXPECT_TRUE(detail->rows().isEmpty());
    broker.time.settle(600);
    broker.window->layoutIfNeeded();
    bvtest::tapOn(broker.window.get(), error->reloadButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return detail->rows().size() == 13; }, 15000));
    EXPECT_TRUE(error->isHidden());
    // Two requests in all, the failed one and the retry, so the detail did not ask again by itself
    // in between.
    EXPECT_EQ(broker.server->requestCount(path), 2);
}

// The list's first page failing shows the failure in place of the rows; a tap on it asks again
// and the rows show. A filter whose load then fails keeps the rows and shows no failure.
TEST(HistoryEndToEnd, AFailedFirstPageOffersARetryAndAFailedFilterKeepsTheList) {
    auto* history = new BVPSHistoryViewController;
    const QString path = QStringLiteral("app.trading/finalOrder");
    // The broker starts on a plain screen because the list asks for its first page once it is
    // shown, and the fault has to be set by then.
    BrokerOnWindow broker(new kit::ViewController);
    broker.server->faults().add(path, SimFault{1, 400});
    broker.navigation->pushViewController(history, false);
    const auto tapOn = [&](kit::View* view) {
        broker.window->layoutIfNeeded();
        bvtest::tapOn(broker.window.get(), view);
    };
    // The request count alone would be true before the failure arrives, so the list's state and
    // the visible message are awaited as well. The layout runs on each check because the message
    // is placed by it.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        broker.window->layoutIfNeeded();
        return broker.server->requestCount(path) == 1 && history->listState() == BVListState::Failed && history->emptyState()->isShown();
    }, 15000)) << "requests: " << broker.server->requestCount(path);
    EXPECT_TRUE(history->listData().isEmpty());
    // A failed load and a list without records share the same view; their titles tell them apart.
    EXPECT_NE(history->emptyState()->titleLabel()->text(), history->emptyDataSetTitle()) << "the failure, not the empty list, is shown";

    broker.time.settle(600);
    tapOn(history->emptyState()->view());
    ASSERT_TRUE(bvtest::waitUntil([&] { return history->listData().size() == 20; }, 15000));
    broker.window->layoutIfNeeded();
    EXPECT_FALSE(history->emptyState()->isShown());
    EXPECT_EQ(broker.server->requestCount(path), 2);

    // Set only after the retry has succeeded, so it hits the next request, the filter's, which is
    // the third in all.
    broker.server->faults().add(path, SimFault{1, 400});
    BVPSHistoryOrderFilterView* orders = history->orderFilter();
    tapOn(history->headerView()->orderButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !orders->isHidden(); }));
    broker.time.settle(400);
    tapOn(orders->selectView()->optionButton(0, 2));
    tapOn(orders->buttonView()->sureButton());
    // The rows are expected to stay as they are, so there is no change in the list to wait for.
    // The test waits for the request to be counted and then gives its failure 600 ms to arrive.
    ASSERT_TRUE(bvtest::waitUntil([&] { return broker.server->requestCount(path) == 3; }, 15000));
    broker.time.settle(600);
    broker.window->layoutIfNeeded();
    // All 20 rows of the earlier load remain, not an empty list and not a narrowed one. With rows
    // on screen the failure stays out of the list's state too.
    EXPECT_EQ(history->listData().size(), 20);
    EXPECT_FALSE(history->emptyState()->isShown());
    EXPECT_NE(history->listState(), BVListState::Failed);
}
