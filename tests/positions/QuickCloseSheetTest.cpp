// The confirmation of quick close: on a phone its height grows with the description up to the
// screen less the bar, on a tablet it is a narrower column that is not capped; and it runs the completion a presenter set as its property once, on confirm only.
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVSheetCompletion.h"
#include "base/graphic/BVGifImageView.h"
#include "foundation/formatting/TextHelpers.h"
#include "positions/closing/BVCloseAllAffirmAlertIpadViewController.h"
#include "positions/closing/BVCloseAllAffirmAlertViewController.h"
#include "positions/closing/BVCloseAllOpenAlertViewController.h"
#include "positions/closing/BVCloseGuideViewController.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/device/DeviceProfile.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"

#include <QFontMetricsF>
#include <QVariant>
#include <functional>

namespace {

class QuickCloseSheetTest : public bvtest::WindowTest {
protected:
    void SetUp() override {
        window->makeKeyAndVisible();
        page = new kit::ViewController;
        window->setRootViewController(page);
        run();
    }
    kit::ViewController* page = nullptr;
};

} // namespace

TEST_F(QuickCloseSheetTest, HeightFollowsTheDescriptionUpToTheScreen) {
    BVCloseAllAffirmAlertViewController sheet;
    const double column = screenWidth() - scaledToWidth(32);
    EXPECT_DOUBLE_EQ(BVCloseAllAffirmAlertViewController::contentWidth(), column);
    const double tip = wrappedTextHeight(sheet.tipStr, appFont(scaledToWidth(14)), column);
    EXPECT_DOUBLE_EQ(sheet.sheetHeight(), std::min(screenHeight() - navigationBarTotalHeight(), scaledToWidth(188) + column * 738 / 978 + tip));
    sheet.tipStr = QString(6000, QLatin1Char('w'));
    sheet.tipStr.replace(QStringLiteral("wwwwwwwwww"), QStringLiteral("wwwwwwwww "));
    EXPECT_DOUBLE_EQ(sheet.sheetHeight(), screenHeight() - navigationBarTotalHeight());
    EXPECT_FALSE(sheet.allowsDragToDismiss());

    BVCloseAllAffirmAlertIpadViewController tablet;
    const double tabletColumn = std::min(screenWidth(), screenHeight()) - scaledToWidth(200);
    EXPECT_DOUBLE_EQ(BVCloseAllAffirmAlertIpadViewController::contentWidth(), tabletColumn);
    tablet.tipStr = sheet.tipStr;
    const double longTip = wrappedTextHeight(tablet.tipStr, appFont(scaledToWidth(14)), tabletColumn);
    EXPECT_DOUBLE_EQ(tablet.sheetHeight(), scaledToWidth(202) + tabletColumn * 738 / 978 + longTip);
    EXPECT_GT(tablet.sheetHeight(), screenHeight());
}

TEST_F(QuickCloseSheetTest, ConfirmRunsThePropertysCompletionOnceAndCancelNothing) {
    int runs = 0;
    auto* sheet = new BVCloseAllAffirmAlertViewController;
    ASSERT_TRUE(sheet->setProperty("completion", QVariant::fromValue(BVSheetCompletion([&] { ++runs; }))));
    presentPanModal(page, sheet);
    run();
    sheet->saveButtonAction();
    run();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(page->presentedViewController(), nullptr);

    auto* cancelled = new BVCloseAllAffirmAlertViewController;
    cancelled->completion = [&] { ++runs; };
    presentPanModal(page, cancelled);
    run();
    dismissPanModal(cancelled, true);
    run();
    EXPECT_EQ(runs, 1);
}

// The tablet confirmation turned with the window: its fonts and column are made anew for the new
// screen (the buttons' titles become medium, as the sheet does after a size change), the column
// keeps the shorter side's width, and a tap on "确认打开" still confirms.
TEST_F(QuickCloseSheetTest, ARotatedTabletSheetIsLaidOutAnewAndStillConfirms) {
    window->setProfile(kit::DeviceProfile::tablet());
    run();
    int runs = 0;
    auto* sheet = new BVCloseAllAffirmAlertIpadViewController;
    sheet->completion = [&] { ++runs; };
    presentPanModal(page, sheet);
    run();
    EXPECT_EQ(sheet->titleLabel()->font(), appFont(scaledToWidth(18), kit::FontWeight::Medium));
    EXPECT_EQ(sheet->saveButton()->titleLabel()->font().weight(), appFont(14, kit::FontWeight::Semibold).weight());
    window->setOrientation(kit::Orientation::Landscape);
    run();
    ASSERT_GT(screenWidth(), screenHeight());
    EXPECT_EQ(sheet->titleLabel()->font(), appFont(scaledToWidth(18), kit::FontWeight::Medium));
    EXPECT_EQ(sheet->saveButton()->titleLabel()->font(), appFont(scaledToWidth(14), kit::FontWeight::Medium));
    EXPECT_NEAR(sheet->scrollView()->frame().width(), BVCloseAllAffirmAlertIpadViewController::contentWidth(), 0.5);
    kit::Button* save = sheet->saveButton();
    bvtest::tapOn(window.get(), save);
    run();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(page->presentedViewController(), nullptr);
}

// The quick-close guide (tablet form) and the enable confirmation turned with the window of a
// tablet whose sides do not keep the design's ratio: their fonts and lengths are scaled anew for
// the new orientation, and their buttons still close them.
TEST_F(QuickCloseSheetTest, TheGuideAndTheEnableConfirmationAreScaledAnewOnARotation) {
    struct Case {
        const char* name;
        std::function<kit::ViewController*()> make;
        std::function<kit::Label*(kit::ViewController*)> title;
        std::function<kit::Button*(kit::ViewController*)> button;
        std::function<double(kit::ViewController*)> length;  // a scaled length of the layout
        std::function<double()> expected;
    };
    const std::vector<Case> cases{
        {"guide", [] { return BVCloseGuideViewController::make(); },
         [](kit::ViewController* c) { return static_cast<BVCloseGuideViewController*>(c)->titleLabel(); },
         [](kit::ViewController* c) { return static_cast<BVCloseGuideViewController*>(c)->nextButton(); },
         [](kit::ViewController* c) { return static_cast<BVCloseGuideViewController*>(c)->titleLabel()->frame().width(); },
         [] { return std::min(screenWidth(), screenHeight()) - scaledToWidth(200); }},
        {"enable confirmation", [] { return new BVCloseAllOpenAlertViewController; },
         [](kit::ViewController* c) { return static_cast<BVCloseAllOpenAlertViewController*>(c)->titleLabel(); },
         [](kit::ViewController* c) { return static_cast<BVCloseAllOpenAlertViewController*>(c)->cancelButton(); },
         [](kit::ViewController* c) { return static_cast<BVCloseAllOpenAlertViewController*>(c)->saveButton()->frame().height(); },
         [] { return scaledToWidth(45); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->setOrientation(kit::Orientation::Portrait);
        kit::DeviceProfile wide = kit::DeviceProfile::tablet();
        wide.portraitSize = QSizeF(834, 1194);
        window->setProfile(wide);
        run();
        kit::ViewController* sheet = c.make();
        presentPanModal(page, sheet);
        run();
        const QFont portraitFont = appFont(scaledToWidth(18), kit::FontWeight::Medium);
        EXPECT_EQ(c.title(sheet)->font(), portraitFont);
        EXPECT_NEAR(c.length(sheet), c.expected(), 0.5);
        window->setOrientation(kit::Orientation::Landscape);
        run();
        ASSERT_NE(appFont(scaledToWidth(18), kit::FontWeight::Medium), portraitFont) << "the scale follows the orientation";
        EXPECT_EQ(c.title(sheet)->font(), appFont(scaledToWidth(18), kit::FontWeight::Medium));
        EXPECT_NEAR(c.length(sheet), c.expected(), 0.5);
        kit::Button* button = c.button(sheet);
        bvtest::tapOn(window.get(), button);
        run();
        EXPECT_EQ(page->presentedViewController(), nullptr);
    }
    window->setOrientation(kit::Orientation::Portrait);
}

// The guide plays the animation of the theme it opened in. A switch of theme while it is open
// changes the tablet form's animation at once; the phone form keeps the one it started with.
TEST_F(QuickCloseSheetTest, OnlyTheTabletGuideFollowsASwitchOfTheme) {
    struct Case {
        const char* name;
        kit::DeviceProfile profile;
        const char* afterSwitch;
    };
    const Case cases[] = {
        {"phone", kit::DeviceProfile::phone(), "positions/quick_closed_dark"},
        {"tablet", kit::DeviceProfile::tablet(), "positions/quick_closed_light"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::Theme::setIndex(0);
        window->setProfile(c.profile);
        run();
        BVCloseGuideViewController* guide = BVCloseGuideViewController::make();
        presentPanModal(page, guide);
        run();
        EXPECT_EQ(guide->gifImageView()->gifName(), QStringLiteral("positions/quick_closed_dark"));
        EXPECT_TRUE(guide->gifImageView()->isPlaying());
        kit::Theme::setIndex(1);
        run();
        EXPECT_EQ(guide->gifImageView()->gifName(), QString::fromLatin1(c.afterSwitch));
        kit::Button* next = guide->nextButton();
        bvtest::tapOn(window.get(), next);
        run();
        EXPECT_EQ(page->presentedViewController(), nullptr);
    }
    kit::Theme::setIndex(0);
}

// The enable confirmation on a tablet wider than the design, whose lengths are scaled up: the sheet
// grows by its tips' wrapped heights at the width they are laid out at, so a tip one line long
// only for a slightly wider column still gets its second line's room, and the space under the
// buttons stays as it was.
TEST_F(QuickCloseSheetTest, TheEnableConfirmationGrowsByItsTipsAsLaidOut) {
    kit::DeviceProfile wide = kit::DeviceProfile::tablet();
    wide.portraitSize = QSizeF(834, 1194);
    window->setProfile(wide);
    run();
    const double laidOut = screenWidth() - scaledToWidth(32);
    ASSERT_LT(laidOut, screenWidth() - 33);
    // One word and a short one after it, together a little wider than the tip's column.
    const QFontMetricsF metrics(appFont(scaledToWidth(14)));
    QString justWider;
    for (int wide = 0; wide < 120 && justWider.isEmpty(); ++wide)
        for (int narrow = 0; narrow < 240; ++narrow) {
            const QString text = QString(wide, QLatin1Char('a')) + QString(narrow, QLatin1Char('i')) + QStringLiteral(" a");
            const double width = metrics.horizontalAdvance(text);
            if (width > laidOut + 0.5 && width < laidOut + 2) {
                justWider = text;
                break;
            }
        }
    ASSERT_FALSE(justWider.isEmpty());
    const auto spaceBelowTheButtons = [this](const QString& tip) {
        auto* sheet = new BVCloseAllOpenAlertViewController;
        if (!tip.isEmpty()) sheet->tipStr = sheet->tipStr1 = tip;
        presentPanModal(page, sheet);
        run();
        const double below = sheet->view()->bounds().height() - sheet->cancelButton()->frame().bottom();
        dismissPanModal(sheet, false);
        run();
        return below;
    };
    const double plain = spaceBelowTheButtons(QString());
    EXPECT_GE(plain, 0);
    EXPECT_NEAR(spaceBelowTheButtons(justWider), plain, 1.0);
}
