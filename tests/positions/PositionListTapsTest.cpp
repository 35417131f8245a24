// The open-positions list by taps in its window: a group card folds out and back and its order rows
// open their orders, a single-order
// card opens its order's detail on the tab's navigation and clears its new mark in the store, and
// its close button asks for the close confirmation.
#include "PositionsPicturesFixture.h"
#include "support/RouteSheets.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSGroupTitleRow.h"
#include "positions/list/BVPSPositionsCell.h"
#include "positions/list/BVPSPositionsItemCell.h"
#include "positions/list/BVPSPositionsOneCell.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/list/BVPositionStateViews.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

using PositionListTaps = bvtest::PositionsPictures;
using bvtest::TabOnWindow;

QPointF centreOf(kit::View* view) { return view->convertRect(view->bounds(), nullptr).center(); }

TEST_F(PositionListTaps, AGroupFoldsAndASingleOrderOpensItsDetailAndItsCloseAsks) {
    BVRouteScreens::add<BVClosePositionAlertViewController>(QStringLiteral("BVClosePositionAlertViewController"));
    bvtest::presentRouteSheetsAsBottomSheets();
    bvtest::signIn("1", "1");
    TabOnWindow shown(kit::DeviceProfile::phone(), true, false);
    BVPSPositionsViewController* list = shown.tab->positionsPage();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->dataList().size(), 3);
    auto opened = std::make_shared<QList<std::pair<QUrl, QObject*>>>();
    BVURLNavigator::shared().handle(QStringLiteral("bv://position/order/detail"), [opened](const QUrl& url, const QVariantMap&, QObject* context) {
        opened->append({url, context});
        return true;
    });
    kit::CollectionView* cards = list->collectionView();

    // The three-order group: a tap on its summary row unfolds it, a second folds it again.
    auto* group = dynamic_cast<BVPSPositionsCell*>(cards->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_TRUE(group);
    EXPECT_DOUBLE_EQ(group->bounds().height(), scaledToWidth(105));
    for (const bool unfolded : {true, false}) {
        bvtest::tap(shown.window.get(), centreOf(group->effortLabel()));
        shown.settle();
        group = dynamic_cast<BVPSPositionsCell*>(cards->cellForItem(kit::IndexPath::forItem(0, 0)));
        ASSERT_TRUE(group);
        EXPECT_DOUBLE_EQ(group->bounds().height(), scaledToWidth(105) + (unfolded ? scaledToWidth(240) : 0)) << unfolded;
        EXPECT_EQ(group->arrowImageView()->image().name(), unfolded ? "position_arrow_up" : "position_arrow_down");
    }
    EXPECT_TRUE(opened->isEmpty());
    // Unfolded, an order row opens that order's detail.
    bvtest::tap(shown.window.get(), centreOf(group->effortLabel()));
    shown.settle();
    group = dynamic_cast<BVPSPositionsCell*>(cards->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_TRUE(group && group->itemCell(1));
    bvtest::tap(shown.window.get(), centreOf(group->itemCell(1)->orderView()->effortLabel()));
    ASSERT_EQ(opened->size(), 1);
    EXPECT_EQ(opened->at(0).first, QUrl(QStringLiteral("bv://position/order/detail?a=P1003")));
    opened->clear();

    // The new single gold order: its detail on the tab's navigation, its mark cleared first.
    ASSERT_TRUE(list->dataList().at(1).isNew);
    auto* single = dynamic_cast<BVPSPositionsOneCell*>(cards->cellForItem(kit::IndexPath::forItem(1, 0)));
    ASSERT_TRUE(single);
    EXPECT_DOUBLE_EQ(single->bounds().height(), scaledToWidth(122));
    EXPECT_FALSE(single->orderView()->newLabel()->isHidden());
    bvtest::tap(shown.window.get(), centreOf(single->titleRow()->titleLabel()));
    ASSERT_EQ(opened->size(), 1);
    EXPECT_EQ(opened->at(0).first, QUrl(QStringLiteral("bv://position/order/detail?a=P1001")));
    EXPECT_EQ(opened->at(0).second, list->navigationController());
    const BVPSPositionModel stored = shown.positions.positionList().value().at(1);
    EXPECT_FALSE(stored.isNew);
    EXPECT_EQ(stored.list.first().isNew, "0");
    shown.settle();
    single = dynamic_cast<BVPSPositionsOneCell*>(cards->cellForItem(kit::IndexPath::forItem(1, 0)));
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->orderView()->newLabel()->isHidden());

    // Its close button (quick close off) asks before anything is sent.
    bvtest::tap(shown.window.get(), centreOf(single->orderView()->closeButton()));
    shown.settle();
    auto* sheet = qobject_cast<BVClosePositionAlertViewController*>(list->presentedViewController());
    ASSERT_TRUE(sheet) << "no close confirmation";
    EXPECT_EQ(sheet->model ? sheet->model->ordersn : sheet->ordersn(), "P1001");
    EXPECT_EQ(opened->size(), 1) << "the close button's tap does not open the detail";
}

// A group of forty orders unfolded: only the order rows on screen have views; scrolled to its end,
// its last rows show the last orders and a tap opens the last one; folded, it keeps none on show.
TEST_F(PositionListTaps, ALongGroupMakesRowsOnlyForWhatShows) {
    bvtest::signIn("1", "1");
    TabOnWindow shown(kit::DeviceProfile::phone(), false, false);
    QJsonArray orders;
    for (int i = 0; i < 40; ++i) orders.append(bvtest::positionOrder(QStringLiteral("L%1").arg(i), "101", "1", "0.1", 1.08 + i * 0.0001));
    shown.positions.positionList().accept({BVPSPositionModel(sys::JSON(bvtest::positionGroup("1", orders, 1.0872, 1.0870)))});
    shown.settle();
    BVPSPositionsViewController* list = shown.tab->positionsPage();
    ASSERT_EQ(list->dataList().size(), 1);
    auto opened = std::make_shared<QStringList>();
    BVURLNavigator::shared().handle(QStringLiteral("bv://position/order/detail"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened->append(url.toString());
        return true;
    });
    kit::CollectionView* cards = list->collectionView();
    const auto group = [&] { return dynamic_cast<BVPSPositionsCell*>(cards->cellForItem(kit::IndexPath::forItem(0, 0))); };
    const auto shownRows = [&] {
        QList<int> rows;
        for (int row = 0; row < 40; ++row)
            if (BVPSPositionsItemCell* cell = group()->itemCell(row); cell && !cell->isHidden()) rows << row;
        return rows;
    };
    ASSERT_TRUE(group());
    EXPECT_TRUE(shownRows().isEmpty()) << "folded";
    EXPECT_EQ(group()->rowViewCount(), 0);

    bvtest::tap(shown.window.get(), centreOf(group()->effortLabel()));
    shown.settle();
    ASSERT_TRUE(group());
    EXPECT_DOUBLE_EQ(group()->bounds().height(), scaledToWidth(105 + 40 * 80));
    const QList<int> first = shownRows();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.first(), 0);
    EXPECT_LT(first.size(), 12) << "no more rows than a screen holds";
    EXPECT_EQ(group()->rowViewCount(), first.size());

    // Fingers push the list to its end: the rows there come, the first ones go.
    const QRectF area = cards->convertRect(QRectF(QPointF(), cards->frame().size()), nullptr).intersected(shown.window->bounds().adjusted(0, 0, 0, -120));
    for (int drag = 0; drag < 20 && !group()->itemCell(39); ++drag) {
        const double x = area.center().x(), from = area.bottom() - 20;
        bvtest::mouse(shown.window.get(), QEvent::MouseButtonPress, {x, from});
        for (double y = from; y >= area.top() + 20; y -= 10) {
            shown.time.settle(16);
            bvtest::mouse(shown.window.get(), QEvent::MouseMove, {x, y});
        }
        shown.time.settle(200);
        bvtest::mouse(shown.window.get(), QEvent::MouseButtonRelease, {x, area.top() + 20});
        shown.time.settle(400);
    }
    ASSERT_TRUE(group() && group()->itemCell(39)) << "the last row at the list's end";
    const QList<int> last = shownRows();
    EXPECT_EQ(last.last(), 39);
    EXPECT_FALSE(last.contains(0));
    EXPECT_LT(group()->rowViewCount(), 14) << "the rows that left are reused";
    bvtest::tap(shown.window.get(), centreOf(group()->itemCell(39)->orderView()->effortLabel()));
    ASSERT_EQ(opened->size(), 1);
    EXPECT_EQ(opened->first(), "bv://position/order/detail?a=L39");
}

// A group the user unfolded stays unfolded when a group above it closes and it moves up; the group
// that moves into its old place stays folded.
TEST_F(PositionListTaps, AnUnfoldedGroupKeepsItsFoldWhenAGroupAboveItCloses) {
    bvtest::signIn("1", "1");
    TabOnWindow shown(kit::DeviceProfile::phone(), false, false);
    const auto groups = [](std::initializer_list<const char*> ids) {
        QList<BVPSPositionModel> list;
        for (const char* id : ids) {
            const QString future = QString::fromLatin1(id);
            const QJsonArray orders{bvtest::positionOrder(future + "a", future, "1", "0.1", 1.08),
                                    bvtest::positionOrder(future + "b", future, "1", "0.1", 1.09)};
            list.append(BVPSPositionModel(sys::JSON(bvtest::positionGroup("1", orders, 1.0872, 1.0870))));
        }
        return list;
    };
    shown.positions.positionList().accept(groups({"201", "202", "203", "204"}));
    shown.settle();
    BVPSPositionsViewController* list = shown.tab->positionsPage();
    kit::CollectionView* cards = list->collectionView();
    const auto card = [&](int index) { return dynamic_cast<BVPSPositionsCell*>(cards->cellForItem(kit::IndexPath::forItem(index, 0))); };
    ASSERT_TRUE(card(2));
    bvtest::tap(shown.window.get(), centreOf(card(2)->effortLabel()));
    shown.settle();
    ASSERT_TRUE(card(2));
    EXPECT_DOUBLE_EQ(card(2)->bounds().height(), scaledToWidth(105 + 2 * 80));

    shown.positions.positionList().accept(groups({"202", "203", "204"}));  // the first group closed
    shown.settle();
    ASSERT_EQ(list->dataList().size(), 3);
    const struct { int index; const char* futureId; bool unfolded; } expected[] = {{0, "202", false}, {1, "203", true}, {2, "204", false}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.futureId);
        ASSERT_TRUE(card(e.index));
        EXPECT_EQ(list->dataList().at(e.index).futureId, e.futureId);
        EXPECT_DOUBLE_EQ(card(e.index)->bounds().height(), scaledToWidth(e.unfolded ? 105 + 2 * 80 : 105));
        EXPECT_EQ(card(e.index)->arrowImageView()->image().name(), e.unfolded ? "position_arrow_up" : "position_arrow_down");
    }
}

// With no open position the list shows no card but the empty card: as wide as a card and as high as
// the screen less 56 and the bar, its tip "当前无持仓", its top in sight.
TEST_F(PositionListTaps, AnEmptyListShowsThePageTallEmptyCard) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::phoneCompact(), kit::DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.name.toStdString());
        bvtest::signIn("1", "1");
        TabOnWindow shown(profile, false, false);
        shown.positions.positionList().accept({});
        shown.settle();
        BVPSPositionsViewController* list = shown.tab->positionsPage();
        kit::CollectionView* cards = list->collectionView();
        EXPECT_EQ(cards->numberOfItems(0), 0);
        auto* empty = cards->findChild<BVPositionEmptyView*>();
        ASSERT_NE(empty, nullptr);
        EXPECT_FALSE(empty->isHidden());
        EXPECT_EQ(empty->tipLabel()->text(), sys::localized(QStringLiteral("当前无持仓")));
        EXPECT_DOUBLE_EQ(empty->frame().width(), screenWidth() - scaledToWidth(32));
        EXPECT_DOUBLE_EQ(empty->frame().height(), screenHeight() - scaledToWidth(56) - navigationBarTotalHeight());
        const QRectF shownAt = empty->convertRect(empty->bounds(), nullptr);
        const QRectF listAt = cards->convertRect(cards->bounds(), nullptr);
        EXPECT_GE(shownAt.top(), listAt.top() - 0.5) << "its top shows";
    }
}

// A tap on a new order's row of an unfolded group marks that order seen in the store, and the
// group's red dot goes once it was the group's last new order; the row's "NEW" goes with it.
TEST_F(PositionListTaps, ATapOnANewOrderRowMarksItSeenAndTheLastOneTakesTheGroupsDot) {
    bvtest::signIn("1", "1");
    TabOnWindow shown(kit::DeviceProfile::phone(), false, false);
    BVURLNavigator::shared().handle(QStringLiteral("bv://position/order/detail"), [](const QUrl&, const QVariantMap&, QObject*) { return true; });
    QJsonObject fresh = bvtest::positionOrder("N1", "301", "2", "0.1", 1.08);
    fresh["is_new"] = "1";
    const QJsonArray orders{bvtest::positionOrder("N0", "301", "2", "0.1", 1.07), fresh};
    shown.positions.positionList().accept({BVPSPositionModel(sys::JSON(bvtest::positionGroup("2", orders, 1.0872, 1.0870)))});
    shown.settle();
    kit::CollectionView* cards = shown.tab->positionsPage()->collectionView();
    const auto group = [&] { return dynamic_cast<BVPSPositionsCell*>(cards->cellForItem(kit::IndexPath::forItem(0, 0))); };
    ASSERT_TRUE(group());
    EXPECT_FALSE(group()->newView()->isHidden()) << "a new order in the group";
    bvtest::tap(shown.window.get(), centreOf(group()->effortLabel()));
    shown.settle();
    ASSERT_TRUE(group() && group()->itemCell(1));
    EXPECT_FALSE(group()->itemCell(1)->orderView()->newLabel()->isHidden());
    EXPECT_TRUE(group()->itemCell(0)->orderView()->newLabel()->isHidden());

    bvtest::tap(shown.window.get(), centreOf(group()->itemCell(1)->orderView()->effortLabel()));
    shown.settle();
    const BVPSPositionModel stored = shown.positions.positionList().value().at(0);
    EXPECT_EQ(stored.list.at(1).isNew, "0");
    EXPECT_FALSE(stored.isNew);
    ASSERT_TRUE(group() && group()->itemCell(1));
    EXPECT_TRUE(group()->newView()->isHidden()) << "the group's dot goes with its last new order";
    EXPECT_TRUE(group()->itemCell(1)->orderView()->newLabel()->isHidden());
}

// A tablet turned sideways and back lays the cards out anew at the width of the screen it then has.
TEST_F(PositionListTaps, ATurnedTabletLaysTheCardsOutAtItsNewWidth) {
    bvtest::signIn("1", "1");
    TabOnWindow shown(kit::DeviceProfile::tablet(), true, false);
    kit::CollectionView* cards = shown.tab->positionsPage()->collectionView();
    for (const auto orientation : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        SCOPED_TRACE(int(orientation));
        shown.window->setOrientation(orientation);
        shown.settle();
        kit::CollectionViewCell* first = cards->cellForItem(kit::IndexPath::forItem(0, 0));
        ASSERT_TRUE(first);
        EXPECT_DOUBLE_EQ(first->bounds().width(), screenWidth() - scaledToWidth(32));
        EXPECT_DOUBLE_EQ(first->frame().left(), scaledToWidth(16));
    }
}

// The close buttons take taps beyond their frames: the single order's 30 before its leading edge
// (it reaches 36 there), the group's 12 above it (16 on every side); each asks for its confirmation.
TEST_F(PositionListTaps, CloseButtonsTakeTapsBeyondTheirFrames) {
    BVRouteScreens::add<BVClosePositionAlertViewController>(QStringLiteral("BVClosePositionAlertViewController"));
    BVRouteScreens::add<BVCloseGroupAlertViewController>(QStringLiteral("BVCloseGroupAlertViewController"));
    bvtest::presentRouteSheetsAsBottomSheets();
    bvtest::signIn("1", "1");
    TabOnWindow shown(kit::DeviceProfile::phone(), true, false);
    BVPSPositionsViewController* list = shown.tab->positionsPage();
    kit::CollectionView* cards = list->collectionView();
    auto* group = dynamic_cast<BVPSPositionsCell*>(cards->cellForItem(kit::IndexPath::forItem(0, 0)));
    auto* single = dynamic_cast<BVPSPositionsOneCell*>(cards->cellForItem(kit::IndexPath::forItem(1, 0)));
    ASSERT_TRUE(group && single);
    // Whether the sheet on show is of the type of `typed`; it is closed again either way.
    const auto closesWith = [&](auto* typed) {
        kit::ViewController* sheet = list->presentedViewController();
        const bool matches = sheet && qobject_cast<decltype(typed)>(sheet);
        if (sheet) {
            dismissPanModal(sheet, false);
            shown.settle();
        }
        return matches;
    };
    const QRectF singleClose = single->orderView()->closeButton()->convertRect(single->orderView()->closeButton()->bounds(), nullptr);
    bvtest::tap(shown.window.get(), {singleClose.left() - 30, singleClose.center().y()});
    shown.settle();
    EXPECT_TRUE(closesWith(static_cast<BVClosePositionAlertViewController*>(nullptr))) << "30 before the single order's close";
    const QRectF groupClose = group->closeButton()->convertRect(group->closeButton()->bounds(), nullptr);
    bvtest::tap(shown.window.get(), {groupClose.center().x(), groupClose.top() - 12});
    shown.settle();
    EXPECT_TRUE(closesWith(static_cast<BVCloseGroupAlertViewController*>(nullptr))) << "12 above the group's close";
}

// A long book of single-order cards and unfolded cards of three orders, in runs longer than a
// screen: scrolled through a screen at a time and back, twice, every card on screen shows its own
// group's name and its own orders' lots, not those of the group its reused card showed before.
TEST_F(PositionListTaps, ReusedCardsShowTheirNewGroupsValuesThroughAScroll) {
    bvtest::signIn("1", "1");
    TabOnWindow shown(kit::DeviceProfile::phone(), true, false);
    BVPSPositionsViewController* list = shown.tab->positionsPage();
    ASSERT_NE(list, nullptr);
    QList<BVPSPositionModel> groups;
    const auto lotsOf = [](int group, int order) { return QString::number(group * 3 + order + 1); };
    for (int g = 0; g < 36; ++g) {
        QJsonArray orders;
        const int count = (g / 6) % 2 ? 3 : 1;
        for (int k = 0; k < count; ++k)
            orders.append(bvtest::positionOrder(QStringLiteral("R%1-%2").arg(g).arg(k), QString::number(300 + g), "1", lotsOf(g, k), 1.1));
        QJsonObject group = bvtest::positionGroup("1", orders, 1.2, 1.19);
        group["name"] = QStringLiteral("G%1").arg(g);
        groups.append(BVPSPositionModel(sys::JSON(group)));
    }
    shown.positions.positionList().accept(groups);
    shown.settle();
    ASSERT_EQ(list->dataList().size(), 36);
    for (int i = 0; i < 36; ++i)
        if (list->dataList().at(i).list.size() > 1) list->selectCard(i);
    kit::CollectionView* cards = list->collectionView();
    int rowsSeen = 0;
    const auto expectOwnValues = [&](double y) {
        for (kit::CollectionViewCell* cell : cards->visibleCells()) {
            const int g = cards->indexPathForCell(cell)->item();
            SCOPED_TRACE(QStringLiteral("card %1 at %2").arg(g).arg(y).toStdString());
            if (auto* one = dynamic_cast<BVPSPositionsOneCell*>(cell)) {
                EXPECT_EQ(one->titleRow()->titleLabel()->text(), QStringLiteral("G%1").arg(g));
                EXPECT_TRUE(one->orderView()->effortLabel()->text().startsWith(lotsOf(g, 0) + QLatin1Char(' ')));
                continue;
            }
            auto* three = dynamic_cast<BVPSPositionsCell*>(cell);
            ASSERT_TRUE(three);
            EXPECT_EQ(three->titleRow()->titleLabel()->text(), QStringLiteral("G%1").arg(g));
            // The rows on screen have their views.
            for (int k = 0; k < 3; ++k)
                if (BVPSPositionsItemCell* row = three->itemCell(k)) {
                    ++rowsSeen;
                    EXPECT_TRUE(row->orderView()->effortLabel()->text().startsWith(lotsOf(g, k) + QLatin1Char(' ')))
                        << row->orderView()->effortLabel()->text().toStdString();
                }
        }
    };
    const double height = cards->frame().height();
    for (int pass = 0; pass < 2; ++pass) {
        for (double y = 0; y < cards->contentSize().height(); y += height) {
            cards->setContentOffset({0, std::min(y, cards->contentSize().height() - height)});
            shown.window->layoutIfNeeded();
            expectOwnValues(y);
        }
        cards->setContentOffset({0, 0});
        shown.window->layoutIfNeeded();
        expectOwnValues(0);
    }
    EXPECT_GT(rowsSeen, 3 * 6);
}

} // namespace
