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
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSGroupTitleRow.h"
#include "positions/list/BVPSPositionsCell.h"
#include "positions/list/BVPSPositionsItemCell.h"
#include "positions/list/BVPSPositionsOneCell.h"
#include "positions/list/BVPSPositionsViewController.h"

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

} // namespace
