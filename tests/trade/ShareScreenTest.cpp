// The instrument page's share screen driven by taps: a chip shows its picture, the share button
// offers the picture on screen in the sheet, and the sheet saves it to the album or hands it to the
// system share sheet; a missing picture's chip takes no tap.
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/alert/ShareSheet.h"
#include "kit/scroll/ScrollView.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/PhotoLibrary.h"
#include "trade/instrument/BVTradeShareButtonViewController.h"
#include "trade/instrument/BVTradeShareImageViewController.h"

#include <gtest/gtest.h>

namespace {

QImage filled(Qt::GlobalColor colour) {
    QImage image(40, 80, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct ShareScreenTest : bvtest::WindowTest {
    BVTradeShareImageViewController* screen = new BVTradeShareImageViewController;

    void SetUp() override {
        screen->image1 = filled(Qt::red);
        screen->image3 = filled(Qt::blue);  // no long picture
        window->setRootViewController(new kit::NavigationController(new kit::ViewController));
        window->makeKeyAndVisible();
        run();
        static_cast<kit::NavigationController*>(window->rootViewController())->pushViewController(screen, false);
        run();
    }
    void tap(kit::View* view) {
        bvtest::tap(window.get(), view->convertRect(view->bounds(), nullptr).center());
        run();
    }
};

} // namespace

TEST_F(ShareScreenTest, AChipShowsItsPictureAndTheSheetSavesOrSharesIt) {
    BVTradeShareImageBottomView* strip = screen->bottomView();
    EXPECT_EQ(screen->current(), 0);
    tap(strip->chipAt(1));  // the long picture is missing: nothing moves
    EXPECT_EQ(screen->current(), 0);
    EXPECT_EQ(strip->selectIndex(), 0);
    tap(strip->chipAt(2));
    EXPECT_EQ(screen->current(), 2);
    EXPECT_EQ(strip->selectIndex(), 2);
    EXPECT_DOUBLE_EQ(screen->listContainerView()->contentOffset().x(), 2 * screen->listContainerView()->frame().width());

    tap(strip->shareButton());
    auto* sheet = qobject_cast<BVTradeShareButtonViewController*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->contentImage, screen->image3);

    sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::authorized);
    QStringList toasts;
    AlbumSavePresenter& presenter = AlbumSavePresenter::shared();
    const auto oldToast = presenter.showToast;
    presenter.showToast = [&](const QString& text, int) { toasts.append(text); };
    tap(sheet->saveButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !toasts.isEmpty(); }));
    ASSERT_EQ(sys::PhotoLibrary::imagePaths().size(), 1);
    EXPECT_EQ(QImage(sys::PhotoLibrary::imagePaths().first()).pixelColor(0, 0), QColor(Qt::blue));
    presenter.showToast = oldToast;

    tap(sheet->shareButton());
    auto* system = qobject_cast<kit::ShareSheet*>(sheet->presentedViewController());
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->items().size(), 2);
    EXPECT_EQ(system->items().at(1).value<QImage>(), screen->image3);
}
