// The share-poster screen in a window: the poster fills the room between the status bar and the
// bar at its own aspect ratio, scrolling when taller, on a phone and on a tablet.
#include "base/display/ScreenMetrics.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "kit/alert/ShareSheet.h"
#include "base/share/BVShareButton.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/controller/Screenshot.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"

#include <QPainter>

namespace {

// A poster of bands: red at the left edge, blue at the right, green between.
QImage bandedPoster(int width, int height) {
    QImage poster(width, height, QImage::Format_RGB32);
    poster.fill(Qt::green);
    QPainter painter(&poster);
    painter.fillRect(QRect(0, 0, width / 10, height), Qt::red);
    painter.fillRect(QRect(width - width / 10, 0, width / 10, height), Qt::blue);
    return poster;
}

class SharePosterTest : public bvtest::WindowTest {
protected:
    kit::ViewController* root = new kit::ViewController;
    BVCalendarShareV2ViewController* poster = nullptr;

    void SetUp() override {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    void show(const QImage& image, const kit::DeviceProfile& device = kit::DeviceProfile::phone()) {
        window->setProfile(device);
        run();
        poster = new BVCalendarShareV2ViewController;
        poster->centerImage = image;
        poster->setModalPresentationStyle(kit::ModalPresentationStyle::FullScreen);
        root->present(poster, false);
        run();
    }
    QRectF previewOnScreen() const {
        kit::ImageView* preview = poster->centerImageView();
        return preview->convertRect(preview->bounds(), nullptr);
    }
};

} // namespace

// A long picture (the weekly calendar's, an activity page's) keeps the width of the room, 16 from
// each side of a phone, and scrolls; a short one sits at the top of the room.
TEST_F(SharePosterTest, APosterFillsTheWidthAndScrollsWhenTaller) {
    struct Case {
        const char* device;
        QSize picture;
        double sides;
    };
    for (const Case& c : {Case{"phone", {750, 6000}, 16}, Case{"phone", {750, 300}, 16}, Case{"tablet", {1536, 9000}, 60}, Case{"phone", {480, 1300}, 16}}) {
        show(bandedPoster(c.picture.width(), c.picture.height()), QLatin1String(c.device) == "tablet" ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        const double width = window->bounds().width() - 2 * c.sides;
        const double height = width * c.picture.height() / c.picture.width();
        kit::ScrollView* room = poster->bgScrollView();
        const QRectF preview = previewOnScreen();
        EXPECT_NEAR(preview.left(), c.sides, 0.5) << c.device << ' ' << c.picture.height();
        EXPECT_NEAR(preview.width(), width, 0.5) << c.device << ' ' << c.picture.height();
        EXPECT_NEAR(preview.height(), height, 0.5) << c.device << ' ' << c.picture.height();
        EXPECT_NEAR(preview.top(), statusBarHeight() + 12, 0.5) << "at the top of the room";
        EXPECT_NEAR(room->contentSize().height(), height, 0.5);
        EXPECT_EQ(room->maximumContentOffset().y() > 0, height > room->bounds().height()) << c.device << ' ' << c.picture.height();
        poster->dismiss(false);
        run();
    }
}

// What the poster screen shows: the picture across the whole room (its red left edge and blue right
// edge where the room's edges are), over the dimmed page; the picture is saved to be looked at.
TEST_F(SharePosterTest, PictureShowsThePosterAcrossTheRoom) {
    show(bandedPoster(750, 6000));
    const QImage shown = kit::renderView(window.get(), 1);
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get()), bvtest::shotsFolder() + QStringLiteral("/share-poster-long-phone.png")));
    const QRectF preview = previewOnScreen();
    const int y = int(preview.top()) + 100;
    const auto colourAt = [&](double x) { return shown.pixelColor(int(x), y); };
    EXPECT_EQ(colourAt(preview.left() + 3), QColor(Qt::red));
    EXPECT_EQ(colourAt(preview.right() - 3), QColor(Qt::blue));
    EXPECT_EQ(colourAt(window->bounds().width() / 2), QColor(Qt::green));
    EXPECT_NE(colourAt(8), QColor(Qt::red)) << "the dimmed page shows beside the room";
}

// The bar's share button opens the share sheet: on a tablet it stands just above the top middle of
// the bar, pointing at it, on a phone it rises from the bottom edge; the poster stays open behind it.
TEST_F(SharePosterTest, TheShareSheetPointsAtTheBarOnATablet) {
    for (const bool tablet : {true, false}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        show(bandedPoster(750, 1500), tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        BVShareButton* share = poster->bottomView()->shareButton();
        bvtest::tapOn(window.get(), share);
        run();
        auto* sheet = qobject_cast<kit::ShareSheet*>(poster->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        const QRectF box = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
        const QRectF bar = poster->bottomView()->convertRect(poster->bottomView()->bounds(), nullptr);
        if (tablet) {
            EXPECT_NEAR(box.center().x(), bar.center().x(), 0.5);
            EXPECT_LE(box.bottom(), bar.top());
            EXPECT_GE(box.bottom(), bar.top() - 16);
        } else {
            EXPECT_GT(box.bottom(), bar.top()) << "over the bar, from the bottom edge";
            EXPECT_NEAR(box.bottom(), window->bounds().height() - window->safeAreaInsets().bottom, 0.5);
        }
        kit::View* cancel = sheet->buttonForAction(1);
        ASSERT_NE(cancel, nullptr);
        bvtest::tapOn(window.get(), cancel);
        run();
        EXPECT_EQ(poster->presentedViewController(), nullptr);
        EXPECT_EQ(root->presentedViewController(), poster) << "the poster stays open";
        poster->dismiss(false);
        run();
    }
}
