// The unbind sheet of the withdrawal account forms in a window, on a phone and a tablet: its three
// parts and their heights (the cancel area scaled by the screen's height and grown by the home
// indicator's room), "解除绑定" telling the delegate once and closing, "取消" only closing.
#include "account/withdraw/BVWithdrawDeleteViewController.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/Font.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Counts the calls instead of keeping a flag, so that a confirmation told twice would show.
struct CountingDelegate : BVWithdrawDeleteDelegate {
    int confirmed = 0;
    void unbindConfirmed() override { ++confirmed; }
};

class WithdrawDeleteSheetTest : public bvtest::WindowTest {
protected:
    kit::ViewController* form = nullptr;
    // A member, since each sheet is given its address and must find it alive while it is open.
    CountingDelegate delegate;

    // Builds a new window for the device, then shows the sheet over a bare form; run() in between
    // lets the form settle before it presents. The result is a QPointer, which turns null if
    // closing deletes the sheet.
    QPointer<BVWithdrawDeleteViewController> open(const kit::DeviceProfile& device) {
        window = std::make_unique<kit::Window>(device);
        // Dropped once the new window stands and before the form and sheet are laid out, so that a
        // phone's measures do not carry over into the tablet's round.
        forgetDeviceFacts();
        window->makeKeyAndVisible();
        form = new kit::ViewController;
        window->setRootViewController(form);
        run();
        auto* sheet = new BVWithdrawDeleteViewController;
        sheet->delegate = &delegate;
        presentPanModal(form, sheet);
        run();
        return sheet;
    }
    void tap(kit::View* v) {
        bvtest::tapOn(window.get(), v);
        run();
    }
    void TearDown() override {
        // The window goes first; the device facts are then forgotten so that the next test begins
        // without this one's.
        bvtest::WindowTest::TearDown();
        forgetDeviceFacts();
    }
};

} // namespace

TEST_F(WithdrawDeleteSheetTest, ConfirmTellsTheDelegateOnceAndCancelOnlyClosesOnPhoneAndTablet) {
    for (const kit::DeviceProfile& device : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        const std::string name = device.name.toStdString();
        // The delegate serves both rounds: without this the phone's confirmation would leave 1,
        // and the tablet's check for 0 after cancelling would fail.
        delegate.confirmed = 0;
        QPointer<BVWithdrawDeleteViewController> sheet = open(device);
        ASSERT_TRUE(sheet && form->presentedViewController() == sheet.data()) << name;
        EXPECT_EQ(sheet->button()->title(), sys::localized(QStringLiteral("解除绑定")));
        EXPECT_NEAR(sheet->button()->frame().height(), scaledToWidth(50), 0.5) << name;
        EXPECT_NEAR(sheet->cancelButton()->frame().height(), scaledToHeight(50) + bottomSafeAreaInset(), 0.5) << name;
        // The cancel area reaches the very bottom of the sheet, so the inset counted in its height
        // lies inside the button.
        EXPECT_NEAR(sheet->cancelButton()->frame().bottom(), sheet->view()->bounds().height(), 0.5) << name;
        tap(sheet->cancelButton());
        EXPECT_EQ(delegate.confirmed, 0) << name;
        EXPECT_FALSE(form->presentedViewController()) << name;

        sheet = open(device);
        ASSERT_TRUE(sheet) << name;
        tap(sheet->button());
        EXPECT_EQ(delegate.confirmed, 1) << name;
        EXPECT_FALSE(form->presentedViewController()) << name;
    }
}

TEST_F(WithdrawDeleteSheetTest, TheUnbindTitleIsTheSystemFaceADragDoesNothingAndATurnedTabletRescales) {
    QPointer<BVWithdrawDeleteViewController> sheet = open(kit::DeviceProfile::tablet());
    ASSERT_TRUE(sheet);
    const QFont title = sheet->button()->titleLabel()->font();
    const QFont system = kit::systemFont(scaledToWidth(14), kit::FontWeight::Medium);
    EXPECT_EQ(title.family(), system.family());
    EXPECT_EQ(title.weight(), system.weight());
    EXPECT_NEAR(kit::fontSize(title), scaledToWidth(14), 0.01);
    // Pulled down, the sheet stays where it is.
    const QPointF from = sheet->button()->convertRect(sheet->button()->bounds(), nullptr).center();
    const double top = sheet->view()->convertRect(sheet->view()->bounds(), nullptr).top();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
    // Ten moves of 20, 16 ms apart, pull the pointer down 200 in about 160 ms, and the release
    // lands where the last move ended.
    for (int step = 1; step <= 10; ++step) {
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, from + QPointF(0, 20 * step));
    }
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(0, 200));
    run();
    ASSERT_EQ(form->presentedViewController(), sheet.data());
    EXPECT_NEAR(sheet->view()->convertRect(sheet->view()->bounds(), nullptr).top(), top, 0.5);
    // Turned, the tablet is wider: the heights and the fonts follow its scale.
    window->setOrientation(kit::Orientation::Landscape);
    run();
    // The expected lengths are computed again after the turn, so they follow the new width as
    // well; a sheet still at its portrait size would miss them.
    EXPECT_NEAR(sheet->button()->frame().height(), scaledToWidth(50), 0.5);
    EXPECT_NEAR(sheet->cancelButton()->frame().height(), scaledToHeight(50) + bottomSafeAreaInset(), 0.5);
    EXPECT_NEAR(kit::fontSize(sheet->button()->titleLabel()->font()), scaledToWidth(14), 0.01);
    window->setOrientation(kit::Orientation::Portrait);
    run();
}
