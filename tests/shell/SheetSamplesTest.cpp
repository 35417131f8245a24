/*
 * Opens the samples of the demo list as sheets in a test window and checks how they appear and
 * close. The fixture makes the demo list the window's root, turns a row into a tap at window
 * coordinates, and reads the outcome from the list's presented controller. One test walks through
 * all rows and dismisses each sheet in code; the other closes one sample by its button and another
 * by a drag. Taps and flicks end with run(), and flushDeletes() follows wherever a closed sheet
 * has to be gone before the next check.
 */
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "kit/control/Button.h"
#include "kit/list/TableView.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "shell/dev/BVDemoBlurViewController.h"
#include "shell/dev/BVDemoNoDragViewController.h"
#include "shell/dev/BVPanModalDemoViewController.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

class SheetSamplesTest : public bvtest::WindowTest {
protected:
    BVPanModalDemoViewController* demo = new BVPanModalDemoViewController;

    void SetUp() override {
        window->setRootViewController(demo);
        run();
    }
    void mouse(QEvent::Type type, QPointF p) { bvtest::mouse(window.get(), type, p); }
    void tap(QPointF p) {
        mouse(QEvent::MouseButtonPress, p);
        mouse(QEvent::MouseButtonRelease, p);
        run();
    }
    // A quick downward flick on the sheet.
    void flickDown(QPointF from) {
        mouse(QEvent::MouseButtonPress, from);
        // Eight moves of 15 units, 16 ms apart, cover 120 units in 128 ms, about 940 units per
        // second. The clock is advanced by hand before each move, so the speed of the flick does
        // not depend on the machine.
        for (int i = 1; i <= 8; ++i) {
            clock->advanceBy(std::chrono::milliseconds(16));
            mouse(QEvent::MouseMove, from + QPointF(0, 15.0 * i));
        }
        mouse(QEvent::MouseButtonRelease, from + QPointF(0, 120));
        run();
        flushDeletes();
    }
    kit::ViewController* shown() const { return demo->presentedViewController(); }
    void tapRow(int row) {
        kit::TableView* table = demo->tableView();
        // The row's rectangle is in content coordinates, so the scroll offset is taken off first:
        // a row at 600 in a list scrolled by 200 sits at 400. Nothing is scrolled here, so the row
        // must already be visible.
        const QRectF r = table->rectForRow({0, row}).translated(-table->contentOffset());
        tap(table->convertRect(r, nullptr).center());
    }
};

} // namespace

TEST_F(SheetSamplesTest, EachRowPresentsItsSampleAsASheetOverTheList) {
    const QString dir = bvtest::shotsFolder();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get()), dir + "/sheet-samples-list.png"));
    // Checked before the loop, so that the loop covers the whole list and taps no row that does
    // not exist.
    ASSERT_EQ(demo->tableView()->numberOfRows(0), BVPanModalDemoViewController::sampleCount());
    for (int row = 0; row < BVPanModalDemoViewController::sampleCount(); ++row) {
        tapRow(row);
        kit::ViewController* sample = shown();
        ASSERT_NE(sample, nullptr) << row;
        EXPECT_NE(dynamic_cast<BVPanModalPresentable*>(sample), nullptr) << row;
        ASSERT_NE(panModalPresentationController(sample), nullptr) << row;
        EXPECT_FALSE(demo->tableView()->indexPathForSelectedRow()) << row;
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get()), dir + QStringLiteral("/sheet-sample-%1.png").arg(row)));
        // The sheet has to be gone before the next round, or the next tap would meet the sheet
        // instead of the list. The sample pointer is not used after this.
        dismissPanModal(sample, true);
        run();
        flushDeletes();
        EXPECT_EQ(shown(), nullptr) << row;
        EXPECT_TRUE(demo->isOnScreen());
    }
}

TEST_F(SheetSamplesTest, NoDragSampleClosesThroughItsButtonAndBlurSampleByDragging) {
    tapRow(6);
    auto* noDrag = dynamic_cast<BVDemoNoDragViewController*>(shown());
    ASSERT_NE(noDrag, nullptr);
    // The flick starts 150 below the sheet's top edge, so it begins on the sheet: with the top at
    // 300 it runs from 450 to 570.
    const double top = panModalPresentationController(noDrag)->sheetY();
    flickDown({187, top + 150});
    EXPECT_EQ(shown(), noDrag);
    // Looks the button up by type alone, so the sample is expected to have one button, the one
    // that closes it.
    auto* close = noDrag->view()->findChild<kit::Button*>();
    ASSERT_NE(close, nullptr);
    tap(close->convertRect(close->bounds(), nullptr).center());
    flushDeletes();
    EXPECT_EQ(shown(), nullptr);

    tapRow(5);
    auto* blur = dynamic_cast<BVDemoBlurViewController*>(shown());
    ASSERT_NE(blur, nullptr);
    tap({187, 100}); // the backdrop
    EXPECT_EQ(shown(), blur);
    // The same gesture that left the other sample open closes this one, while the tap on the
    // backdrop before it did not.
    flickDown({187, panModalPresentationController(blur)->sheetY() + 100});
    EXPECT_EQ(shown(), nullptr);
}
