// My vouchers' title bar in a phone window fed by the simulator: the block behind the selected
// title, a little wider than a title until the window changes size and then, 0.1 s later, as wide; the titles'
// colours and the pages' background before and after a theme switch; the service button in the bar;
// the cards as wide as the screen less 32 after each rotation.
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "base/strip/BVPagingListView.h"
#include "home/vouchers/BVGiftCouponsSubViewController.h"
#include "home/vouchers/BVGiftCouponsViewController.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "support/SimulatorWindow.h"

#include <gtest/gtest.h>

namespace {

QColor titleColour(kit::Button* button) { return button->titleLabel()->textColor(); }

} // namespace

TEST(VoucherTitleBar, TheBlockTheTitlesColoursAndTheServiceButton) {
    kit::Theme::setIndex(1);
    bvtest::SimulatorWindow broker;
    broker.show();
    broker.signIn();
    QStringList opened;
    BVURLNavigator::shared().handle(QStringLiteral("bv://account/customer/service"), [&](const QUrl& url, const QVariantMap&, QObject*) {
        opened << url.toString();
        return true;
    });
    auto* screen = new BVGiftCouponsViewController;
    broker.navigation->pushViewController(screen, false);
    broker.window->layoutIfNeeded();

    // Until the window changes size the block is (width - 28) / 3 wide, 8/3 wider than a title,
    // and stands centred behind the selected one.
    const auto blockFits = [&](double extra) {
        for (int i : {0, 2}) {
            bvtest::tapOn(broker.window.get(), screen->titleButtons().at(i));
            broker.time.settle(300);
            broker.window->layoutIfNeeded();
            const QRectF title = screen->titleButtons().at(i)->frame();
            const QRectF block = screen->indicator()->frame();
            EXPECT_NEAR(block.width() - title.width(), extra, 0.01) << i;
            EXPECT_NEAR(block.center().x(), title.center().x(), 0.01) << i;
        }
    };
    blockFits(scaledToWidth(8) / 3);
    // After a size change the bar follows at once, its titles and block 0.1 s later: then each
    // title and the block are (width - 36) / 3 wide.
    for (const kit::Orientation orientation : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        const QRectF title = screen->titleButtons().at(2)->frame(), block = screen->indicator()->frame();
        broker.window->setOrientation(orientation);
        broker.window->layoutIfNeeded();
        const double width = screen->view()->bounds().width();
        EXPECT_NEAR(screen->segmentedView()->frame().width(), width - scaledToWidth(32), 0.01);
        EXPECT_NEAR(screen->titleButtons().at(2)->frame().width(), title.width(), 0.01);
        EXPECT_NEAR(screen->indicator()->frame().width(), block.width(), 0.01);
        broker.time.settle(150);
        broker.window->layoutIfNeeded();
        EXPECT_NEAR(screen->titleButtons().at(2)->frame().width(), (width - scaledToWidth(36)) / 3, 0.01);
        blockFits(0);
        // The cards follow the new screen width.
        auto* page = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(2));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !page->list().isEmpty(); }));
        broker.window->layoutIfNeeded();
        kit::CollectionViewCell* card = page->collectionView()->cellForItem({0, 0});
        ASSERT_NE(card, nullptr);
        EXPECT_NEAR(card->frame().width(), screenWidth() - scaledToWidth(32), 0.01);
    }

    // Light at first: the titles in the dark grey; after switching to dark and back, black.
    bvtest::tapOn(broker.window.get(), screen->titleButtons().at(0));
    broker.time.settle(300);
    EXPECT_EQ(titleColour(screen->titleButtons().at(0)), QColor(51, 51, 51));
    EXPECT_EQ(titleColour(screen->titleButtons().at(1)), QColor(51, 51, 51, 153));
    // Behind the pages: white in the light theme, the page's own dark in the dark theme.
    EXPECT_EQ(screen->listContainerView()->backgroundColor(), QColor(255, 255, 255));
    kit::Theme::setIndex(0);
    EXPECT_EQ(titleColour(screen->titleButtons().at(0)), QColor(255, 255, 255));
    EXPECT_EQ(screen->listContainerView()->backgroundColor(), QColor(0x15, 0x1A, 0x20));
    kit::Theme::setIndex(1);
    EXPECT_EQ(titleColour(screen->titleButtons().at(0)), QColor(0, 0, 0));
    EXPECT_EQ(titleColour(screen->titleButtons().at(2)), QColor(0, 0, 0, 153));

    broker.tapOn(screen->serviceButton());
    EXPECT_EQ(opened, QStringList{"bv://account/customer/service"});
}
