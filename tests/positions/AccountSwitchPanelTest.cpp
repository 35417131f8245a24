// The real/demo switch panel in a window: a tap on the active row closes it at once and once more
// half a second later without a request, secret mode masks the active row's equity while it is
// open, and a close without animation leaves the sheet higher, from where the next opening slides.
#include "PositionsFixture.h"
#include "base/display/ScreenMetrics.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "kit/anim/Clock.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "kit/text/Label.h"
#include "positions/keys/BVPositionsNotificationNames.h"
#include "positions/switching/BVPositionUserChangeView.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "shared/panels/BVPositionSelectCell.h"
#include "sys/Localization.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "support/Taps.h"

namespace {

// Drives the account panel inside a window by notifications and taps, on virtual time. A
// positionUser notification opens or closes the panel, and the fixture counts the
// positionUserTransform notifications that come with each close. The demo flag is set to "1"
// before the panel is built, which makes row 1 the active one. Time moves only through run(),
// which also lays the window out, so positions can be read right after it.
struct AccountSwitchPanelTest : bvtest::PositionsFixture {
    bvtest::LocaleScope english{"en_US"};
    // Animations take their time from the fixture's scheduler, so run() moves them together with
    // the timers.
    kit::Clock::Mock clock{time.scheduler};
    kit::Window window;
    kit::ViewController* screen = new kit::ViewController;
    BVPositionUserChangeView* panel = nullptr;
    int transforms = 0;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        account.demoAccount().accept("1");
        FundsPanelModel funds;
        funds.equity = 1234.5;
        // The local variable hides the fixture's member of the same name, hence this->.
        this->funds.fundsPanel().accept(funds);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        panel = new BVPositionUserChangeView(services());
        screen->view()->addSubview(panel);
        panel->setFrame({0, 88, 375, 600});
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::positionUserTransform,
                                                             [this](const sys::Notification&) { ++transforms; }, bag);
        // Runs the work that is already due, without moving the clock on.
        run(0);
    }
    // The observer captures this fixture, so it is dropped before the fixture is torn down.
    void TearDown() override { bag = rx::DisposeBag(); }
    void run(int ms) {
        time.scheduler->advanceBy(std::chrono::milliseconds(ms));
        window.layoutIfNeeded();
    }
    static void post(const QVariantMap& info) { sys::NotificationCenter::defaultCenter().post(BVNotificationName::positionUser, QVariant(), info); }
    void open() {
        post({{"state", true}});
        // Longer than the opening slide, which the last test finds finished after 350 ms.
        run(400);
    }
    void tap(kit::View* v) {
        // Lays out first, so that the tap lands where the view is now.
        window.layoutIfNeeded();
        bvtest::tapOn(&window, v);
    }
    // The sheet holds the rows: where it is, and where it is shown while it moves.
    kit::View* sheet() const { return static_cast<kit::View*>(panel->row(0)->parentWidget()); }
    double sheetY() const { return sheet()->frame().top(); }
    double shownSheetY() const { return sheet()->presentationFrame().top(); }
};

TEST_F(AccountSwitchPanelTest, TheActiveRowClosesAtOnceAndAgainHalfASecondLaterWithoutARequest) {
    open();
    ASSERT_TRUE(panel->isOpen());
    EXPECT_NEAR(sheetY(), 0, 0.01);
    tap(panel->row(1));  // the demo account is the active one
    run(0);
    EXPECT_FALSE(panel->isOpen()) << "closed at once";
    EXPECT_EQ(transforms, 1);
    run(350);
    EXPECT_TRUE(panel->isHidden());
    // Brings the time since the tap to 499 ms; the single millisecond below completes the 500.
    run(499 - 350);
    EXPECT_EQ(transforms, 1);
    run(1);
    EXPECT_EQ(transforms, 2) << "the second close follows at the end of the half second";
    EXPECT_TRUE(panel->isHidden());
    run(1000);
    EXPECT_EQ(transforms, 2);
    EXPECT_EQ(requests->count(BVCase::updateDemoStatus), 0);
    EXPECT_EQ(account.demoAccount().value(), "1");
}

TEST_F(AccountSwitchPanelTest, SecretModeMasksTheActiveRowsEquityWhileOpen) {
    open();
    BVPositionSelectCell* active = panel->row(1);
    EXPECT_EQ(active->equityValueLabel()->text(), "$1,234.50");
    EXPECT_FALSE(active->equityValueLabel()->isHidden());
    EXPECT_TRUE(panel->row(0)->equityValueLabel()->isHidden()) << "the other row shows no equity";
    // Takes a QVariant rather than a bool, so that a state of the wrong type can be sent as well.
    const auto secret = [](const QVariant& state) {
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchSecretMode, QVariant(), {{"state", state}});
    };
    secret(true);
    EXPECT_EQ(active->equityValueLabel()->text(), "******") << "at once, with the panel open";
    secret(false);
    EXPECT_EQ(active->equityValueLabel()->text(), "$1,234.50");
    secret(QStringLiteral("yes"));
    EXPECT_EQ(active->equityValueLabel()->text(), "$1,234.50") << "a state that is not a Boolean counts as off";
    // The mask goes on before the equity changes, so a refresh that forgot it would show the new
    // amount. The check uses the same cell pointer as before, so it also relies on the cells being
    // kept.
    secret(true);
    FundsPanelModel funds;
    funds.equity = 99;
    this->funds.fundsPanel().accept(funds);
    run(0);
    EXPECT_EQ(active->equityValueLabel()->text(), "******") << "new rows keep the mask";
}

TEST_F(AccountSwitchPanelTest, ACloseWithoutAnimationLeavesTheSheetHigherAndTheNextOpeningSlidesDown) {
    open();
    post({{"state", false}, {"animation", false}});
    EXPECT_TRUE(panel->isHidden()) << "hidden at once";
    // Opening is not counted, so the number equals the closes so far.
    EXPECT_EQ(transforms, 1);
    window.layoutIfNeeded();
    // Negative values lie above the panel's top edge. This close leaves the sheet at -156 before
    // scaling, the animated one below at -136, so 20 units lower.
    EXPECT_NEAR(sheetY(), scaledToWidth(-156), 0.01);
    // Posted directly instead of through open(), so that no time passes and the start of the slide
    // can be seen.
    post({{"state", true}});
    EXPECT_FALSE(panel->isHidden());
    EXPECT_NEAR(shownSheetY(), scaledToWidth(-156), 0.01) << "from where it was left";
    run(150);
    EXPECT_GT(shownSheetY(), scaledToWidth(-156) + 1) << "sliding";
    // With the check above, this places the sheet strictly between its two ends after 150 ms; at
    // 350 ms it has arrived.
    EXPECT_LT(shownSheetY(), -1);
    run(200);
    EXPECT_NEAR(shownSheetY(), 0, 0.01);
    EXPECT_NEAR(sheetY(), 0, 0.01);
    post({{"state", false}});
    // The notification goes out when the animated close begins, while the panel is still visible.
    EXPECT_EQ(transforms, 2);
    EXPECT_FALSE(panel->isHidden()) << "an animated close hides at its end";
    run(400);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_NEAR(sheetY(), scaledToWidth(-136), 0.01);
    // QVariant would convert this text to true, so ignoring it means that the type itself is
    // checked.
    post({{"state", QStringLiteral("true")}});
    run(400);
    EXPECT_TRUE(panel->isHidden()) << "a state that is not a Boolean is ignored";
    EXPECT_EQ(transforms, 2);
}

} // namespace
