// Pictures of the instrument page against the simulator, for looking at: the page, the menu open
// and the share screen, on a phone and a tablet in both themes. Written to $BV_SCREENSHOT_DIR
// (else the test's data folder) as instrument-<state>-<device>-<theme>.png.
#include "InstrumentPageFixture.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "support/TestSupport.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/instrument/page/BVTradeDetailSlots.h"
#include "trade/instrument/page/BVTradeDetailNavCodeView.h"
#include "trade/instrument/page/BVTradeDetailNavigationBar.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"
#include "trade/instrument/share/BVTradeShareImageViewController.h"
#include "trade/instrument/menu/TranslucentPopupViewController.h"

#include <gtest/gtest.h>

namespace {

// Builds the name from its arguments, so state "menu" with theme 1 gives
// instrument-menu-<profile.name>-light.png; any theme but 0 is named light. Pending layout is done
// first, so the picture shows the views in their final frames.
void writeInstrumentPicture(kit::Window& window, const QString& state, const kit::DeviceProfile& profile, int theme) {
    const QString dir = bvtest::shotsFolder();
    const QString path = QStringLiteral("%1/instrument-%2-%3-%4.png")
                             .arg(dir, state, profile.name, theme == 0 ? QStringLiteral("dark") : QStringLiteral("light"));
    window.layoutIfNeeded();
    const QImage picture = kit::renderView(&window, 2);
    // A failed save is reported with its path but does not end the test, so the remaining pictures
    // are still written.
    EXPECT_TRUE(kit::saveScreenshot(picture, path)) << path.toStdString();
}

} // namespace

// Two devices in two themes make four passes of three pictures, twelve files in all. Each pass
// builds its own simulator and page, so no menu or share screen carries over to the next.
TEST(InstrumentPictures, PageMenuAndShareScreen) {
    BVTradeBottomBar::install();  // the share button is the bar's
    struct Forget {
        // As a destructor this also runs when an ASSERT returns early, and after the loop's
        // simulator and page are gone.
        ~Forget() { BVTradeDetailSlots::reset(); }
    } forget;
    const int oldTheme = kit::Theme::index();
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        for (int theme : {0, 1}) {
            // Set before the page is built, so its views are created under this theme.
            kit::Theme::setIndex(theme);
            InstrumentPageOnSimulator sim("101", profile);
            // Both are waited for, since the name can be there while the price still reads dashes.
            ASSERT_TRUE(bvtest::waitUntil([&] { return sim.name() == "Euro / US Dollar" && sim.price() != "2--  --  --%"; }));
            sim.time.settle(300);
            writeInstrumentPicture(*sim.window, "page", profile, theme);

            sim.tap(sim.page->navBar()->switchButton());
            ASSERT_TRUE(bvtest::waitUntil([&] { return sim.page->presentedViewController() != nullptr; }));
            sim.time.settle(900);
            writeInstrumentPicture(*sim.window, "menu", profile, theme);
            // The menu must be gone before the bar beneath it can be tapped.
            sim.page->popupViewController()->slideOutAndDismiss();
            ASSERT_TRUE(bvtest::waitUntil([&] { return sim.page->presentedViewController() == nullptr; }));

            // Signing in waits until here so that it cannot alter the page and menu pictures.
            sim.signIn();
            auto* bar = sim.page->view()->findChild<BVDetailBottomView*>();
            ASSERT_NE(bar, nullptr);
            sim.tap(bar->shareButton());
            // The share screen goes on the navigation stack, unlike the menu, which is presented;
            // hence the look at the top controller.
            ASSERT_TRUE(bvtest::waitUntil([&] {
                return dynamic_cast<BVTradeShareImageViewController*>(sim.page->navigationController()->topViewController()) != nullptr;
            }));
            sim.time.settle(700);
            writeInstrumentPicture(*sim.window, "share", profile, theme);
        }
    }
    kit::Theme::setIndex(oldTheme);
}
