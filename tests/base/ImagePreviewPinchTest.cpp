// The image preview in a window: a pinch (Ctrl + wheel here) zooms between 1 and 3, and a double
// tap goes back to 1.
#include "base/photo/BVImagePreviewViewController.h"
#include "kit/image/ImageView.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class ImagePreviewPinchTest : public bvtest::WindowTest {
protected:
    BVImagePreviewViewController* preview = new BVImagePreviewViewController;

    void SetUp() override {
        window->makeKeyAndVisible();
        window->setRootViewController(preview);
        run();
    }
    void wheel(int notches) {
        const QPointF at = preview->view()->convertRect(preview->view()->bounds(), nullptr).center();
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.get(), &event);
        run(16);
    }
};

} // namespace

TEST_F(ImagePreviewPinchTest, APinchZoomsWithinOneAndThreeAndADoubleTapGoesBack) {
    const double width = preview->view()->bounds().width();
    ASSERT_GT(width, 0);
    wheel(3);  // 1.1 to the third
    EXPECT_NEAR(preview->zoomScale(), 1.331, 0.01);
    EXPECT_NEAR(preview->imageView()->frame().width(), width * preview->zoomScale(), 1);
    for (int i = 0; i < 20; ++i) wheel(1);
    EXPECT_EQ(preview->zoomScale(), 3) << "never above three";
    run(1000);  // the pinch ends
    for (int i = 0; i < 30; ++i) wheel(-1);
    EXPECT_EQ(preview->zoomScale(), 1) << "never below one";
    run(1000);
    wheel(2);
    run(1000);
    ASSERT_GT(preview->zoomScale(), 1);
    const QPointF middle = preview->view()->convertRect(preview->view()->bounds(), nullptr).center();
    bvtest::tap(window.get(), middle);
    bvtest::tap(window.get(), middle);
    run(1000);
    EXPECT_EQ(preview->zoomScale(), 1);
    EXPECT_NEAR(preview->imageView()->frame().width(), width, 1);
}
