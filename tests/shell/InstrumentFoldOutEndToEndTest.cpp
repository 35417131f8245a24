// One-click orders from the instrument page's bottom bar against the simulated broker: one order
// per tap run, the position in the fold-out with its count, and a quick close that empties it; the
// fold-out's pending tab with its card's detail, edit and cancel.
#include "network/keys/BVNetworkNotificationNames.h"
#include "trade/InstrumentPageFixture.h"

#include "base/progress/BVProgressHUD.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "rx/BehaviorRelay.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/NotificationCenter.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "base/display/ScreenMetrics.h"
#include "base/alert/BVAlertView.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/controller/NavigationController.h"
#include "kit/empty/EmptyState.h"
#include "positions/instrument/BVTradeNumberPendingView.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "positions/pending/BVEntrustDeleteAlertView.h"
#include "positions/pending/BVEntrustOrderCell.h"
#include "positions/pending/BVEntrustOrderEditViewController.h"
#include "positions/list/BVPSPositionsOneCell.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "network/BVApiManager.h"
#include "support/Hud.h"
#include "support/TestSupport.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/bottombar/BVDetailOneClickCashView.h"
#include "trade/bottombar/BVDetailOneClickOpenView.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "shared/order/BVTradeOrderPath.h"
#include "shell/services/BVInstrumentPositionsPiece.h"

#include <gtest/gtest.h>

namespace {
// Lays the window out first so the picture shows the current state, and draws it at twice its
// points. A picture that cannot be saved fails the test but does not stop it.
void picture(kit::Window* window, const QString& name) {
    const QString dir = bvtest::shotsFolder();
    window->layoutIfNeeded();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window, 2), dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}
} // namespace

TEST(InstrumentFoldOut, OneClickBuyFillsOnceShowsInTheFoldOutAndQuickCloseEmptiesIt) {
    // Both pieces are installed before the page is made, because the page is searched below for
    // the views they bring.
    BVTradeBottomBar::install();
    BVInstrumentPositionsPiece::install();
    BVSessionStore& session = BVSessionStore::shared();
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    // With these two settings on, the bar shows its one-click buttons and the card's close button
    // acts without a further step. They are stored for the whole process, so the end of the test
    // turns them off again.
    BVUserDefaults::set(true, BVUserDefaultsKey::quickOrder);
    BVUserDefaults::set(true, BVUserDefaultsKey::quickClose);
    {
        // The block ends the page and its simulated broker before the shared stores are emptied
        // below, so no living page reacts to the clearing.
        InstrumentPageOnSimulator sim(QStringLiteral("135"), kit::DeviceProfile::phone(), false);
        sim.signIn();
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
        BVUserModel user;
        user.isRealName = QStringLiteral("1");
        user.demoOpen = true;
        session.userModel().accept(user);
        // The same "1" is passed to the reload below, so the account shown and the order path
        // loaded belong together.
        account.demoAccount().accept(QStringLiteral("1"));
        bool loaded = false;
        // The callback notes that the reload ended and ignores its result. The wait also asks for
        // the funds, which arrive on their own.
        BVTradeOrderPath::shared().reload(QStringLiteral("1"), [&loaded](bool) { loaded = true; });
        ASSERT_TRUE(bvtest::waitUntil([&] { return loaded && funds.fundsPanel().value().has_value(); }));

        auto* bar = sim.page->view()->findChild<BVDetailBottomView*>();
        auto* fold = sim.page->view()->findChild<BVTradePositionBottomView*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(fold, nullptr);
        // The bar exists before its figures do. The wait lasts until the one-click view is shown,
        // the cash label no longer reads 0.22 and the buy button shows a price with a decimal
        // point, so the tap meets a filled bar.
        ASSERT_TRUE(bvtest::waitUntil([&] {
            return bar->showsOneClick() && bar->oneClickView()->cashView()->buyCashLabel()->text() != QLatin1String("0.22")
                && bar->buyButton()->valueLabel()->text().contains(QLatin1Char('.'));
        }));
        // There is no position or pending order in this instrument yet, so the strip has nothing
        // to show.
        EXPECT_TRUE(fold->isHidden());
        picture(sim.window.get(), QStringLiteral("instrument-bar-one-click-phone"));

        // A double tap places one order.
        sim.tap(bar->buyButton());
        // Follows the first tap with no wait between them, so it lands before the first order has
        // been seen to finish.
        sim.tap(bar->buyButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !positions.positionList().value().isEmpty(); }));
        // Counted at the broker after the position has arrived. The position list alone could not
        // tell one order from two that ended in a single position.
        EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/create_order")), 1);
        EXPECT_EQ(positions.positionList().value().first().futureId, "135");
        ASSERT_TRUE(bvtest::waitUntil([&] { return !fold->isHidden(); }));
        EXPECT_EQ(fold->titleView()->numberLabel()->text(), "1");

        // Unfolded, the card's close button closes the position at once. The order's loading cover
        // takes every tap until the order has run to its end; the opened card at the top does not
        // lie over the strip.
        ASSERT_TRUE(bvtest::waitUntil([&] { return !BVProgressHUD::isShowNow(); }));
        // The strip has just come out of hiding, so its frame has to be current before a tap is
        // aimed at it.
        sim.window->layoutIfNeeded();
        sim.tap(fold->titleView());
        EXPECT_TRUE(sim.page->positionsExpanded());
        sim.time.settle(300);  // the unfolding
        sim.window->layoutIfNeeded();
        // Looked up again on each turn of the wait, after a layout, since the list makes its cells
        // during layout and a card that exists may still be out of sight.
        BVPSPositionsOneCell* card = nullptr;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            sim.window->layoutIfNeeded();
            card = fold->findChild<BVPSPositionsOneCell*>();
            return card && card->isVisibleTo(sim.window.get());
        }));
        picture(sim.window.get(), QStringLiteral("instrument-fold-out-phone"));
        ASSERT_NE(card->orderView()->closeButton(), nullptr);
        sim.tap(card->orderView()->closeButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return positions.positionList().value().isEmpty(); }));
        // One request closed the position, and the tap on the card was enough to send it.
        EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/pingcang")), 1);
        // With its last position gone the strip hides and also drops the page's unfolded state, so
        // it would come back folded.
        ASSERT_TRUE(bvtest::waitUntil([&] { return fold->isHidden(); }));
        EXPECT_FALSE(sim.page->positionsExpanded());
    }
    // The slots, settings and stores outlive this test. They go back to empty or off so that the
    // next test does not start with this account's data.
    BVTradeDetailSlots::reset();
    BVUserDefaults::set(false, BVUserDefaultsKey::quickOrder);
    BVUserDefaults::set(false, BVUserDefaultsKey::quickClose);
    positions.positionList().accept({});
    positions.entrustOrderList().accept({});
    funds.userBillInfo().accept(std::nullopt);
    session.userModel().accept(std::nullopt);
    account.demoAccount().accept(QString());
}

// The fold-out's pending tab of an instrument with a pending order: a tap on the tab shows it, a
// tap on the card opens its detail on the page's navigation, the edit button opens the change
// screen for that order, and a confirmed cancel that the broker refuses keeps the card, while the
// next one withdraws the order.
TEST(InstrumentFoldOut, ThePendingTabOpensEditsAndCancelsTheInstrumentsOrder) {
    BVTradeBottomBar::install();
    BVInstrumentPositionsPiece::install();
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    // Declared outside the block because the route handler fills it by reference; the handler is
    // removed by the navigator's reset at the end.
    std::vector<QString> opened;
    // Records the address and claims it as handled, so the test can check what the card asks for
    // without a detail screen being pushed.
    BVURLNavigator::shared().handle(QStringLiteral("bv://pending/order/detail"), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened.push_back(url.toString());
        return true;
    });
    {
        InstrumentPageOnSimulator sim(QStringLiteral("139"));
        sim.signIn();
        account.demoAccount().accept(QStringLiteral("1"));
        bool loaded = false;
        BVTradeOrderPath::shared().reload(QStringLiteral("1"), [&loaded](bool) { loaded = true; });
        ASSERT_TRUE(bvtest::waitUntil([&] { return loaded; }));
        // Reads the broker's own book, not the app's copy of it. Comparing both sides later shows
        // whether a cancel really reached the broker or just left the list.
        const auto pendingOnServer = [&] {
            return sim.server->book().pendingOrders(QStringLiteral("10086"), QStringLiteral("1"), QStringLiteral("139")).size();
        };
        ASSERT_EQ(pendingOnServer(), 1);
        auto* fold = sim.page->view()->findChild<BVTradePositionBottomView*>();
        ASSERT_NE(fold, nullptr);
        // The pending order alone brings the strip out; this instrument has no open position.
        ASSERT_TRUE(bvtest::waitUntil([&] { return !fold->isHidden(); }));
        sim.window->layoutIfNeeded();
        // The strip unfolds from 36 to 358 over 0.25 s while the page above dims to black at 0.7,
        // and folds back the same way.
        kit::View* dimCover = sim.page->positionsCover();
        // The presentation frame is what is on screen in mid-animation, whereas the plain frame
        // may already hold the end value.
        const auto shownHeight = [&] { return fold->presentationFrame().height(); };
        const auto dimming = [&] { return dimCover->valueForKeyPath(QStringLiteral("backgroundColor")).value<QColor>().alphaF(); };
        {
            // While this object lives the animation moves by the settle calls alone, which makes
            // the half-way checks below repeatable.
            bvtest::PacedTime::Finger held(sim.time);
            sim.tap(fold->titleView());
            // The clock stands while the finger is held, so waiting here moves no animation on.
            ASSERT_TRUE(bvtest::waitUntil([&] { return sim.page->positionsExpanded(); })) << "the tap unfolds the strip";
            EXPECT_FALSE(dimCover->isHidden());
            // Half of the 0.25 s. The strip must be at least 20 points from either end, and the
            // cover between 0.1 and 0.6 on its way to 0.7.
            sim.time.settle(125);
            EXPECT_GT(shownHeight(), scaledToWidth(36) + 20);
            EXPECT_LT(shownHeight(), scaledToWidth(358) - 20);
            EXPECT_GT(dimming(), 0.1);
            EXPECT_LT(dimming(), 0.6);
            // 125 + 150 = 275 ms, just past the end, so the final height and dimming can be
            // checked closely.
            sim.time.settle(150);
            EXPECT_NEAR(shownHeight(), scaledToWidth(358), 0.5);
            EXPECT_NEAR(dimming(), 0.7, 0.01);
            // A second tap folds the strip again, and the same two steps of 125 and 150 ms are
            // checked in the other direction.
            sim.tap(fold->titleView());
            sim.time.settle(125);
            EXPECT_FALSE(dimCover->isHidden()) << "the cover clears before it goes";
            EXPECT_LT(dimming(), 0.6);
            EXPECT_LT(shownHeight(), scaledToWidth(358) - 20);
            sim.time.settle(150);
            EXPECT_TRUE(dimCover->isHidden());
            EXPECT_NEAR(shownHeight(), scaledToWidth(36), 0.5);
            // The third tap unfolds it once more, since the rest of the test works inside the open
            // strip.
            sim.tap(fold->titleView());
        }
        ASSERT_TRUE(sim.page->positionsExpanded());
        // Longer than the 0.25 s unfolding, so taps and frames below meet the strip at its full
        // height.
        sim.time.settle(300);
        sim.window->layoutIfNeeded();
        // No open position in this instrument: the positions tab says so.
        BVPSPositionsViewController* positions = fold->contentView()->positionList();
        // Inside this block the name positions now means the list's controller and hides the store
        // of the same name, which the clean-up after the block uses again.
        ASSERT_NE(positions, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] {
            sim.window->layoutIfNeeded();
            return kit::EmptyState::of(positions->collectionView())->isShown();
        }));
        EXPECT_TRUE(kit::EmptyState::of(positions->collectionView())->titleLabel()->isVisibleTo(sim.window.get()));
        // The notice stands inside the list's room, which the fold-out only gave it once unfolded.
        const auto inWindow = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr); };
        kit::EmptyState* empty = kit::EmptyState::of(positions->collectionView());
        // All three are taken in window coordinates; their own frames belong to different parents
        // and could not be compared.
        const QRectF room = inWindow(positions->collectionView()), cover = inWindow(empty->view()), notice = inWindow(empty->titleLabel());
        EXPECT_GT(notice.height(), 0);
        EXPECT_TRUE(room.contains(notice)) << notice.top() << " in " << room.top() << "-" << room.bottom();
        EXPECT_TRUE(cover.contains(notice)) << "the notice is drawn only within its cover, " << cover.top() << "-" << cover.bottom();
        picture(sim.window.get(), QStringLiteral("instrument-fold-out-empty-phone"));
        kit::SegmentedControl* tabs = fold->contentView()->segmentView();
        const QRectF tabsRect = tabs->convertRect(tabs->bounds(), nullptr);
        // The two tabs share the width, so three quarters across is the middle of the second one.
        // In a right-to-left layout the order is mirrored and its middle is at one quarter.
        bvtest::tap(sim.window.get(), QPointF(tabsRect.left() + tabsRect.width() * (tabs->layoutDirection() == Qt::RightToLeft ? 0.25 : 0.75),
                                              tabsRect.center().y()));
        BVTradeNumberPendingView* pending = fold->contentView()->pendingView();
        EXPECT_EQ(tabs->selectedSegmentIndex(), 1);
        EXPECT_FALSE(pending->isHidden());
        ASSERT_TRUE(bvtest::waitUntil([&] { return pending->rows().size() == 1; }));
        // Kept as a copy, because the rows change under live quotes and are empty after the
        // cancel.
        const BVPSPositionItemModel order = pending->rows().first();
        EXPECT_EQ(order.futureId, "139");
        // The card as the list shows it now: live quotes redraw the list and may hand the row a new cell.
        const auto shownCard = [&]() -> BVEntrustOrderCell* {
            BVEntrustOrderCell* card = nullptr;
            const bool shown = bvtest::waitUntil([&] {
                sim.window->layoutIfNeeded();
                card = qobject_cast<BVEntrustOrderCell*>(pending->collectionView()->cellForItem({0, 0}));
                return card && card->isVisibleTo(sim.window.get());
            });
            // A lambda that returns a value cannot use ASSERT, so the failure is noted here and
            // the null pointer makes the caller's own ASSERT stop.
            EXPECT_TRUE(shown);
            return shown ? card : nullptr;
        };
        BVEntrustOrderCell* card = shownCard();
        ASSERT_NE(card, nullptr);

        // The title is a part of the card away from its buttons, so this tap stands for one on the
        // card itself.
        sim.tap(card->titleLabel());
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.back(), QStringLiteral("bv://pending/order/detail?a=") + order.ordersn);

        kit::NavigationController* navigation = sim.page->navigationController();
        // Fetched again before each use, since a cell held from an earlier step may have been
        // replaced by a redraw.
        card = shownCard();
        ASSERT_NE(card, nullptr);
        sim.tap(card->editButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVEntrustOrderEditViewController*>(navigation->topViewController()); }));
        auto* edit = qobject_cast<BVEntrustOrderEditViewController*>(navigation->topViewController());
        ASSERT_TRUE(edit->positionModel.has_value());
        // The change screen must carry the tapped order, together with the trade and margin
        // figures checked next.
        EXPECT_EQ(edit->positionModel->id, order.id);
        EXPECT_TRUE(edit->tradeInfoModel.has_value());
        EXPECT_TRUE(edit->marginLevelModel.has_value());
        // Goes back without an animation, so the page is on top again before the cancel steps look
        // for its card.
        navigation->popViewController(false);
        sim.time.settle(500);
        sim.window->layoutIfNeeded();

        // A failed ASSERT in here leaves just this lambda, not the test; the waits after each call
        // then catch a cancel that did not go out.
        const auto confirmCancel = [&] {
            BVEntrustOrderCell* card = shownCard();
            ASSERT_NE(card, nullptr);
            sim.tap(card->deleteButton());
            sim.time.settle(500); // the notice has come up
            // Null if no notice is up or if it is of another kind, so the check covers both.
            auto* alert = qobject_cast<BVEntrustDeleteAlertView*>(BVAlertView::shared().showView());
            ASSERT_NE(alert, nullptr);
            sim.window->layoutIfNeeded();
            sim.tap(alert->sureButton());
            sim.time.settle(500);
            EXPECT_EQ(BVAlertView::shared().showView(), nullptr) << "the notice went with the confirmation";
        };
        // The failure serves one request: it is not taken away again, yet the second cancel below
        // is expected to succeed.
        SimFault refused;
        refused.status = 500;
        sim.server->faults().add(QStringLiteral("app.trading/del_pending_order"), refused);
        // The refusal's text comes up as the app shows it, once the answer came back.
        bvtest::showRequestToasts();
        confirmCancel();
        // Waits for the request first and for the text second, so a failure tells whether the
        // cancel was not sent or its refusal was not shown.
        ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount(QStringLiteral("app.trading/del_pending_order")) == 1; }));
        ASSERT_TRUE(bvtest::waitUntil([] { return bvtest::hudShows(QStringLiteral("Simulated failure")); }));
        // Takes the presenter away again, since it is shared and would go on showing texts in
        // later tests.
        BVApiManager::setToastPresenter({});
        sim.time.settle(500);
        // After the refusal the app and the broker must still agree: one row in the list, one
        // order in the book, and the strip still out.
        EXPECT_EQ(pending->rows().size(), 1);
        EXPECT_EQ(pendingOnServer(), 1);
        EXPECT_FALSE(fold->isHidden());

        confirmCancel();
        ASSERT_TRUE(bvtest::waitUntil([&] { return pending->rows().isEmpty(); }));
        // One refused and one accepted request, so the app did not repeat the refused one by
        // itself.
        EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.trading/del_pending_order")), 2);
        EXPECT_EQ(pendingOnServer(), 0);
    }
    // The page is gone by now, so emptying the shared slots, routes and stores reaches no living
    // view. The navigator's reset also drops the handler that refers to the local list.
    BVTradeDetailSlots::reset();
    BVURLNavigator::shared().reset();
    positions.positionList().accept({});
    positions.entrustOrderList().accept({});
    funds.userBillInfo().accept(std::nullopt);
    account.demoAccount().accept(QString());
}

// The unfolded strip dims the page but not its bar: the back button stays in front of the cover,
// and a tap on it goes back rather than folding the strip.
TEST(InstrumentFoldOut, WhileUnfoldedTheBarStaysInFrontAndItsBackGoesBack) {
    BVTradeBottomBar::install();
    BVInstrumentPositionsPiece::install();
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();
    {
        // This instrument starts with a pending order, as the test before shows, so the strip
        // comes out without placing one.
        InstrumentPageOnSimulator sim(QStringLiteral("139"));
        sim.signIn();
        account.demoAccount().accept(QStringLiteral("1"));
        bool loaded = false;
        BVTradeOrderPath::shared().reload(QStringLiteral("1"), [&loaded](bool) { loaded = true; });
        ASSERT_TRUE(bvtest::waitUntil([&] { return loaded; }));
        // Going back needs a screen to go back to; its pointer is also how the end of the test
        // recognises that the page was left.
        kit::ViewController* below = sim.putAScreenBelow();
        ASSERT_NE(below, nullptr);
        kit::NavigationController* navigation = sim.page->navigationController();
        auto* fold = sim.page->view()->findChild<BVTradePositionBottomView*>();
        ASSERT_NE(fold, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !fold->isHidden(); }));
        sim.window->layoutIfNeeded();
        sim.tap(fold->titleView());
        ASSERT_TRUE(bvtest::waitUntil([&] { return sim.page->positionsExpanded(); }));
        // Lets the unfolding end, so the cover is at its full extent when the bar is tested
        // against it.
        sim.time.settle(300);
        ASSERT_FALSE(sim.page->positionsCover()->isHidden());
        kit::Button* back = sim.page->navBar()->leftButton();
        const QPointF chevron = back->convertRect(back->bounds(), nullptr).center();
        // Asks the window which view would take a touch at that point. A label or picture inside
        // the button counts as the button; the cover there would mean that it lies over the bar.
        kit::View* hit = sim.window->hitTest(chevron);
        EXPECT_TRUE(hit == back || (hit && back->isAncestorOf(hit)));
        sim.tap(back);
        // Had the cover taken the tap, the strip would fold and this page would stay on top, so
        // the wait would run out.
        ASSERT_TRUE(bvtest::waitUntil([&] { return navigation->topViewController() == below; })) << "the tap folded the strip instead";
    }
    // The same clean-up as in the other tests, run once the page is gone. The two quick settings
    // were not turned on here and need no reset.
    BVTradeDetailSlots::reset();
    positions.positionList().accept({});
    positions.entrustOrderList().accept({});
    funds.userBillInfo().accept(std::nullopt);
    account.demoAccount().accept(QString());
}
