// The unbind sheet of the withdrawal account forms in a window, on a phone and a tablet: its three
// parts and their heights (the cancel area scaled by the screen's height and grown by the home
// indicator's room), "解除绑定" telling the delegate once and closing, "取消" only closing.
#include "account/withdraw/BVWithdrawDeleteViewController.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

struct CountingDelegate : BVWithdrawDeleteDelegate {
    int confirmed = 0;
    void unbindConfirmed() override { ++confirmed; }
};

class WithdrawDeleteSheetTest : public bvtest::WindowTest {
protected:
    kit::ViewController* form = nullptr;
    CountingDelegate delegate;

    QPointer<BVWithdrawDeleteViewController> open(const kit::DeviceProfile& device) {
        window = std::make_unique<kit::Window>(device);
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
        bvtest::tap(window.get(), v->convertRect(v->bounds(), nullptr).center());
        run();
    }
    void TearDown() override {
        bvtest::WindowTest::TearDown();
        forgetDeviceFacts();
    }
};

} // namespace

TEST_F(WithdrawDeleteSheetTest, ConfirmTellsTheDelegateOnceAndCancelOnlyClosesOnPhoneAndTablet) {
    for (const kit::DeviceProfile& device : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        const std::string name = device.name.toStdString();
        delegate.confirmed = 0;
        QPointer<BVWithdrawDeleteViewController> sheet = open(device);
        ASSERT_TRUE(sheet && form->presentedViewController() == sheet.data()) << name;
        EXPECT_EQ(sheet->button()->title(), sys::localized(QStringLiteral("解除绑定")));
        EXPECT_NEAR(sheet->button()->frame().height(), scaledToWidth(50), 0.5) << name;
        EXPECT_NEAR(sheet->cancelButton()->frame().height(), scaledToHeight(50) + bottomSafeAreaInset(), 0.5) << name;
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
