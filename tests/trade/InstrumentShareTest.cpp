// The instrument page's share flow in a window against the simulator: the bottom bar's share
// button, the share screen's chips and pages, its swipe back, and the share bar of the sheet whose
// save writes a picture that another reader takes in, QR code and all.
#include "InstrumentPageFixture.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "base/share/BVShareButton.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "kit/scroll/ScrollView.h"
#include "kit/text/Label.h"
#include "support/QrReader.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"
#include "sys/PhotoLibrary.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/instrument/share/BVTradeShareButtonViewController.h"
#include "trade/instrument/share/BVTradeShareImageViewController.h"

#include <QImageReader>
#include <gtest/gtest.h>

namespace {

// A finger from `fromX` to `toX` across the middle of the screen, one step a frame, held still
// before letting go.
void dragAcross(InstrumentPageOnSimulator& sim, double fromX, double toX) {
    const double y = 400, step = (toX - fromX) / 12;
    bvtest::mouse(sim.window.get(), QEvent::MouseButtonPress, {fromX, y});
    for (int i = 1; i <= 12; ++i) {
        sim.time.settle(16);
        bvtest::mouse(sim.window.get(), QEvent::MouseMove, {fromX + step * i, y});
    }
    sim.time.settle(200);
    bvtest::mouse(sim.window.get(), QEvent::MouseButtonRelease, {toX, y});
    sim.time.settle(1000);
}

} // namespace

TEST(InstrumentShare, ChipsPageTheSwipeBackWaitsForTheFirstAndTheSavedPictureReadsElsewhere) {
    BVTradeBottomBar::install();
    struct Forget {
        ~Forget() { BVTradeDetailSlots::reset(); }
    } forget;
    InstrumentPageOnSimulator sim("101");
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.name() == "Euro / US Dollar"; }));
    sim.signIn();
    const auto token = BVUserDefaults::string(BVUserDefaultsKey::token);
    const QString userId = sim.server->state().userIdForToken(token).value_or(QString());
    const BVUserModel user(sys::JSON(sim.server->state().userRecord(userId)));
    ASSERT_FALSE(user.recomUrl.isEmpty());
    BVSessionStore::shared().userModel().accept(user);
    kit::ViewController* below = sim.putAScreenBelow();
    sim.time.settle(300);

    auto* bar = sim.window->findChild<BVDetailBottomView*>();
    ASSERT_NE(bar, nullptr);
    sim.tap(bar->shareButton());
    kit::NavigationController* navigation = sim.page->navigationController();
    BVTradeShareImageViewController* screen = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (screen = qobject_cast<BVTradeShareImageViewController*>(navigation->topViewController())) != nullptr; }));
    sim.time.settle(700);
    EXPECT_EQ(screen->current(), 0);
    EXPECT_EQ(screen->bottomView()->selectIndex(), 0);

    // The long picture's chip moves the pages to it; from there a drag from the leading edge pages
    // back instead of leaving the screen.
    sim.tap(screen->bottomView()->chipAt(1));
    sim.time.settle(600);
    EXPECT_EQ(screen->current(), 1);
    EXPECT_DOUBLE_EQ(screen->listContainerView()->contentOffset().x(), screen->listContainerView()->frame().width());
    dragAcross(sim, 4, 320);
    EXPECT_EQ(navigation->topViewController(), screen) << "a swipe back from the long picture";
    EXPECT_EQ(screen->current(), 0);
    EXPECT_EQ(screen->bottomView()->selectIndex(), 0);

    // The share button opens the sheet of the picture on screen: the share bar under its title.
    sim.tap(screen->bottomView()->shareButton());
    BVTradeShareButtonViewController* sheet = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (sheet = qobject_cast<BVTradeShareButtonViewController*>(screen->presentedViewController())) != nullptr; }));
    sim.time.settle(800);
    auto* shareBar = sheet->view()->findChild<BVCalendarShareV2BottomView*>();
    ASSERT_NE(shareBar, nullptr);
    EXPECT_EQ(shareBar->titleLabel()->text(), sys::localized(QStringLiteral("分享图片")));
    EXPECT_FALSE(shareBar->saveButton()->isHidden());
    EXPECT_FALSE(shareBar->shareButton()->isHidden());
    EXPECT_NEAR(shareBar->frame().height(), BVCalendarShareV2BottomView::barHeight(), 0.5);

    // Save writes the screenshot picture to the album as a PNG that another reader decodes, its
    // invite code included.
    const qsizetype pictures = sys::PhotoLibrary::imagePaths().size();
    sim.tap(shareBar->saveButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sys::PhotoLibrary::imagePaths().size() == pictures + 1; }));
    const QString path = sys::PhotoLibrary::imagePaths().last();
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png");
    const QImage saved = reader.read();
    ASSERT_FALSE(saved.isNull()) << qPrintable(reader.errorString());
    EXPECT_EQ(saved.size(), screen->image1.size());
    EXPECT_EQ(bvtest::readQrCodes(saved), QStringList{user.recomUrl});

    // The bar's own cancel closes the sheet; from the first picture a swipe back leaves the screen.
    sim.tap(shareBar->disButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return screen->presentedViewController() == nullptr; }));
    sim.time.settle(600);
    dragAcross(sim, 4, 320);
    EXPECT_EQ(navigation->topViewController(), sim.page);
    EXPECT_NE(below, nullptr);
}
