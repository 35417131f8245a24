// The profit sheet driven by taps: "继续交易" closes it and then runs its completion once; "稍后" only
// closes it. Its animation lies on the window while it shows and leaves with it.
#include "base/sheet/BVPanModal.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "positions/closing/BVClosePositionProfitViewController.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

struct ProfitSheetTest : bvtest::WindowTest {};

} // namespace

TEST_F(ProfitSheetTest, ContinueRunsTheCompletionAfterClosingAndLaterOnlyCloses) {
    const struct {
        const char* button;
        int completions;
    } cases[] = {{"继续交易", 1}, {"稍后", 0}};
    for (const auto& c : cases) {
        auto* page = new kit::ViewController;
        window->setRootViewController(new kit::NavigationController(page));
        window->makeKeyAndVisible();
        run();
        auto* sheet = new BVClosePositionProfitViewController;
        int completions = 0;
        bool closedFirst = false;
        sheet->completion = [&] {
            ++completions;
            closedFirst = page->presentedViewController() == nullptr;
        };
        presentPanModal(page, sheet);
        run();
        ASSERT_EQ(page->presentedViewController(), sheet);
        ASSERT_NE(sheet->loadingView(), nullptr);
        EXPECT_EQ(sheet->loadingView()->parentWidget(), window.get()) << "the animation covers the top of the window";
        const QPointer<kit::LottieView> animation = sheet->loadingView();
        kit::Button* button = bvtest::buttonTitled(sheet, c.button);
        ASSERT_NE(button, nullptr) << c.button;
        bvtest::tap(window.get(), button->convertRect(button->bounds(), nullptr).center());
        run(1000);
        EXPECT_EQ(page->presentedViewController(), nullptr) << c.button;
        EXPECT_EQ(completions, c.completions) << c.button;
        EXPECT_TRUE(!animation || animation->parentWidget() != window.get()) << "the animation leaves with the sheet";
        if (c.completions) { EXPECT_TRUE(closedFirst); }
    }
}
