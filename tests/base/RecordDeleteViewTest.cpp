// The record delete confirmation: cancel runs nothing, confirm takes the popup away and then runs
// its action once; the card's width on a phone and a tablet, and a long message grows it.
#include "base/alert/BVAlertView.h"
#include "base/popup/BVAppPresenters.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVDepositRecordDeleteView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

// The window is a member and the destructor body runs before members are destroyed, so a popup
// still showing at the end of a test is hidden while its window exists. The language is fixed to
// English before a popup is built.
struct DeleteOnScreen {
    kit::Window window;
    explicit DeleteOnScreen(const kit::DeviceProfile& profile = kit::DeviceProfile::phone()) : window(profile) {
        sys::Localization::setLanguage(QStringLiteral("en"));
        window.makeKey();
        window.setRootViewController(new kit::ViewController);
        installBasePresenters();
    }
    ~DeleteOnScreen() { BVAlertView::hideAlert(); }
    BVDepositRecordDeleteView* show(const QString& text, std::function<void()> sure) {
        auto* popup = new BVDepositRecordDeleteView(text, std::move(sure));
        BVAlertView::showAlert(popup);
        // Both layout passes run here so that a test can read frames and tap buttons straight
        // after show, with no event loop turn.
        window.layoutIfNeeded();
        popup->layoutIfNeeded();
        return popup;
    }
};

} // namespace

TEST(RecordDeleteView, CancelRunsNothingAndConfirmRunsOnceAfterThePopupWent) {
    DeleteOnScreen screen;
    int ran = 0;
    auto* popup = screen.show(QStringLiteral("Delete this order record?"), [&] { ++ran; });
    EXPECT_EQ(popup->titleLabel()->text(), sys::localized(QStringLiteral("温馨提示")));
    bvtest::tapOn(&screen.window, popup->cancelButton());
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(popup->superview(), nullptr);

    bool goneFirst = false;
    // The action captures `popup` by reference. show has assigned the second popup to it by the
    // time the button is tapped, so the check looks at that popup and not the cancelled one.
    popup = screen.show(QStringLiteral("Delete this order record?"), [&] {
        ++ran;
        goneFirst = popup->superview() == nullptr;
    });
    bvtest::tapOn(&screen.window, popup->sureButton());
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(goneFirst);
    const QString shots = bvtest::dataFolder() + QStringLiteral("/shots/");
    popup = screen.show(QStringLiteral("Delete this order record?"), {});
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(&screen.window, 2), shots + QStringLiteral("record-delete-phone.png")));
}

TEST(RecordDeleteView, CardWidthByDeviceAndALongMessageGrowsIt) {
    for (const bool tablet : {false, true}) {
        DeleteOnScreen screen(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        auto* popup = screen.show(QStringLiteral("Short"), {});
        const double width = popup->bgCoverView()->frame().width();
        // A tablet card has a fixed width, while a phone card follows the popup's width less a
        // scaled 60.
        if (tablet) EXPECT_DOUBLE_EQ(width, scaledToWidth(260));
        else EXPECT_DOUBLE_EQ(width, popup->bounds().width() - scaledToWidth(60));
        const double shortHeight = popup->bgCoverView()->frame().height();
        BVAlertView::hideAlert();
        // Twelve repeats of 27 characters make 324, far more than one line of the card holds. The
        // margin of 40 keeps a rounding difference from passing as growth.
        popup = screen.show(QString(QStringLiteral("A long message that wraps. ")).repeated(12), {});
        EXPECT_GT(popup->bgCoverView()->frame().height(), shortHeight + 40) << tablet;
    }
}
