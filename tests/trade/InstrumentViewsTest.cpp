/*
 * Checks sizes of the instrument page's menu, bottom bar and share picture page on phone and
 * tablet profiles, and how that last page scrolls. The menu and bar sizes come from static
 * functions that take no window, so each test first makes a window of the wanted device key. The
 * bar's height also depends on stored user settings, which its test writes before every
 * measurement. The picture page is laid out in a real window and dragged with mouse events.
 */
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/controller/Window.h"
#include "support/VirtualTime.h"
#include "support/TestSupport.h"
#include "trade/instrument/menu/TranslucentPopupViewController.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/instrument/share/BVTradeScreenshotViewController.h"
#include "foundation/keys/BVUserDefaults.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(InstrumentViews, MenuPanelWidths) {
    kit::Window phone(kit::DeviceProfile::phone());
    phone.makeKey();
    EXPECT_DOUBLE_EQ(TranslucentPopupViewController::panelWidth(), 375 - 90);  // a strip of 90 to tap beside
    // The phone window still exists here; making the tablet key is what switches the measurements
    // over.
    kit::Window tablet(kit::DeviceProfile::tablet());
    tablet.makeKey();
    EXPECT_DOUBLE_EQ(TranslucentPopupViewController::panelWidth(), scaledToWidth(360));
}

// The extra 66 needs quick order on, a signed-in user and an open market together. The other three
// cases each change one of these and lose it.
TEST(InstrumentViews, BottomBarHeightByQuickOrderMarketAndSignIn) {
    kit::Window phone(kit::DeviceProfile::phone());
    phone.makeKey();
    // The inset is added as it is; only the 56 is scaled.
    const double base = scaledToWidth(56) + bottomSafeAreaInset();
    struct Case { bool quick, signedIn, closed; double extra; };
    for (const Case c : {Case{true, true, false, 66}, Case{true, false, false, 0}, Case{true, true, true, 0}, Case{false, true, false, 0}}) {
        BVUserDefaults::set(c.quick, BVUserDefaultsKey::quickOrder);
        BVUserDefaults::set(c.signedIn ? QStringLiteral("token") : QString(), BVUserDefaultsKey::token);
        EXPECT_DOUBLE_EQ(BVTradeDetailsViewController::bottomBarHeight(c.closed), base + scaledToWidth(c.extra))
            << c.quick << c.signedIn << c.closed;
    }
}

// A page of the share screen shows its whole picture at the page's width, with 16 of margin on a
// phone and 60 on a tablet; a drag scrolls a long picture up and never sideways, and leaves a wide
// one where it is.
TEST(InstrumentViews, SharePicturePageFitsTheWidthAndScrollsOnlyALongPicture) {
    struct Case {
        const char* device;
        QSize picture;
        double margin;
        bool scrolls;
    };
    // At a scale of 1 the phone leaves 375 - 2 × 16 = 343 for the picture: 600 × 300 becomes 171.5
    // high and fits, 300 × 3000 becomes 3430 and has to scroll.
    for (const Case& c : {Case{"phone", {600, 300}, 16, false}, Case{"phone", {300, 3000}, 16, true},
                          Case{"tablet", {300, 3000}, 60, true}}) {
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.picture.height()));
        // Declared before the window, so the clock outlives it.
        bvtest::VirtualTime time;
        kit::Window window(std::string(c.device) == "tablet" ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        auto* page = new BVTradeScreenshotViewController;
        page->image = QImage(c.picture, QImage::Format_RGB32);
        // A QImage of a given size starts with undefined pixels.
        page->image.fill(Qt::gray);
        window.setRootViewController(page);
        window.makeKeyAndVisible();
        window.layoutIfNeeded();
        kit::ScrollView* scroll = page->bgScrollView();
        const double side = scaledToWidth(c.margin);
        const QRectF frame = scroll->convertRect(scroll->bounds(), nullptr);
        EXPECT_NEAR(frame.left(), side, 0.5);
        EXPECT_NEAR(window.bounds().width() - frame.right(), side, 0.5);
        EXPECT_NEAR(frame.bottom(), window.bounds().height() - scaledToWidth(12), 0.5);
        const QRectF picture = static_cast<kit::View*>(page->centerImageView())->frame();
        EXPECT_NEAR(picture.width(), frame.width(), 0.5);
        EXPECT_NEAR(picture.height(), frame.width() * c.picture.height() / c.picture.width(), 0.5);

        // The drag runs 80 to the left and 200 up, so a page that could move sideways would show
        // it.
        const QPointF from = frame.center() + QPointF(40, 100);
        const QPointF to = frame.center() + QPointF(-40, -100);
        bvtest::mouse(&window, QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 10; ++i) bvtest::mouse(&window, QEvent::MouseMove, from + (to - from) * i / 10.0);
        bvtest::mouse(&window, QEvent::MouseButtonRelease, to);
        // Lets any glide or bounce after the release finish before the offsets are read.
        time.scheduler->advanceBy(std::chrono::milliseconds(3000));
        EXPECT_DOUBLE_EQ(scroll->contentOffset().x(), 0);
        // Well under the 200 dragged, so the test does not depend on the exact distance scrolled.
        if (c.scrolls) EXPECT_GT(scroll->contentOffset().y(), 50);
        else EXPECT_NEAR(scroll->contentOffset().y(), 0, 0.5);
    }
}
