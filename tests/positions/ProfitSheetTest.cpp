// The profit sheet driven by taps: "继续交易" closes it and then runs its completion once; "稍后" only
// closes it. Its animation lies on the window while it shows and leaves with it.
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/text/AppFont.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "positions/closing/BVClosePositionProfitViewController.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"

#include <QPointer>
#include <map>
#include <gtest/gtest.h>

namespace {

// Shows the profit sheet over a page in a real test window and checks it from outside, by tapping
// its buttons and measuring how much of the window it covers. Each pass installs a fresh page as
// the root, presents a new sheet and lets the event loop run before anything is read. The sheet is
// closed before the next pass begins, and the language, which belongs to the window, is set back
// at the end.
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
            // Read inside the completion, because afterwards the page has no presented sheet in
            // either order of events.
            closedFirst = page->presentedViewController() == nullptr;
        };
        presentPanModal(page, sheet);
        run();
        ASSERT_EQ(page->presentedViewController(), sheet);
        ASSERT_NE(sheet->loadingView(), nullptr);
        EXPECT_EQ(sheet->loadingView()->parentWidget(), window.get()) << "the animation covers the top of the window";
        // The animation is a child of the window and not of the sheet, so closing the sheet's own
        // view would not take it away. The guarded pointer turns null if the view is deleted, and
        // the check below accepts either that or a view no longer on the window.
        const QPointer<kit::LottieView> animation = sheet->loadingView();
        kit::Button* button = bvtest::buttonTitled(sheet, c.button);
        ASSERT_NE(button, nullptr) << c.button;
        bvtest::tapOn(window.get(), button);
        run(1000);
        EXPECT_EQ(page->presentedViewController(), nullptr) << c.button;
        EXPECT_EQ(completions, c.completions) << c.button;
        EXPECT_TRUE(!animation || animation->parentWidget() != window.get()) << "the animation leaves with the sheet";
        // "稍后" never runs the completion, so closedFirst stays false there and says nothing.
        if (c.completions) { EXPECT_TRUE(closedFirst); }
    }
}

// The sheet is its title, one line of the amount font and its tip, wrapped at the screen width less
// 32, plus 190: a language with a longer title is taller by that much, and a longer amount changes
// nothing.
TEST_F(ProfitSheetTest, TheHeightFollowsTheTitleAndTipButNotTheAmount) {
    // Keeps each language's title height for the comparison after the loop.
    std::map<QString, double> titles;
    for (const char* language : {"zh-Hans", "de"}) {
        SCOPED_TRACE(language);
        window->setLanguage(QString::fromLatin1(language));
        auto* page = new kit::ViewController;
        window->setRootViewController(new kit::NavigationController(page));
        window->makeKeyAndVisible();
        run();
        auto* sheet = new BVClosePositionProfitViewController;
        presentPanModal(page, sheet);
        run();
        const double width = screenWidth() - scaledToWidth(32);
        const double title = wrappedTextHeight(sys::localized(QStringLiteral("恭喜您！您的真实交易收益到账了")),
                                               appFont(scaledToWidth(18), kit::FontWeight::Medium), width);
        // Measured with a short fixed amount, since the sheet allows exactly one line for it.
        const double amount = wrappedTextHeight(QStringLiteral("0.00"), appFont(scaledToWidth(32), kit::FontWeight::Semibold), width);
        const double tip = wrappedTextHeight(sys::localized(QStringLiteral("您的收益已经安全到账！继续交易，轻松获取更多盈利！")), appFont(scaledToWidth(14)), width);
        titles[QString::fromLatin1(language)] = title;
        // Measures from the sheet's top edge to the window's bottom, less the bottom safe area,
        // which the expected sum does not include.
        const auto shown = [&] { return window->height() - sheet->view()->convertRect(sheet->view()->bounds(), nullptr).top() - bottomSafeAreaInset(); };
        EXPECT_NEAR(shown(), title + amount + tip + scaledToWidth(190), 0.5);
        sheet->subTitleLabel()->setText(QStringLiteral("+ 1,234,567.89 USD"));
        // The new text alone need not cause a layout, so one is requested; otherwise an unchanged
        // height would prove little.
        sheet->view()->setNeedsLayout();
        run();
        EXPECT_NEAR(shown(), title + amount + tip + scaledToWidth(190), 0.5) << "a longer amount";
        sheet->cancelButtonAction();
        run();
    }
    EXPECT_GT(titles[QStringLiteral("de")], titles[QStringLiteral("zh-Hans")]) << "the German title takes a second line";
    window->setLanguage(QStringLiteral("en"));
}
