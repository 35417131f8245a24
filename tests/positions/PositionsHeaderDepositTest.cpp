// The funds card's deposit button: a verified user goes to the deposit, any other user is asked to
// verify first in the identity sheet, whose continue button leads to the verification step.
#include "PositionsFixture.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Window.h"
#include "positions/tab/BVPSHeaderView.h"
#include "support/Taps.h"
#include "sys/Localization.h"

namespace {

// Shows the funds header in a real window and records the routes it opens instead of following
// them.
struct PositionsHeaderDepositTest : bvtest::PositionsFixture {
    // Hides the base fixture's `clock`, which services() still passes on. This one ties the kit's
    // clock to the virtual scheduler, so advancing time also moves animations.
    kit::Clock::Mock clock{time.scheduler};
    kit::Window window;
    kit::ViewController* screen = new kit::ViewController;
    BVPSHeaderView* header = nullptr;
    QStringList opened;

    void SetUp() override {
        // Creates the closer that services() reads below.
        PositionsFixture::SetUp();
        appNavigator().reset();
        // Returning true marks the route as handled; the URL is only noted in `opened`.
        for (const char* route : {"bv://account/deposit", "bv://account/user/real/name/verifi", "bv://account/verification/status"})
            appNavigator().handle(QLatin1String(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened.append(url.toString());
                return true;
            });
        window.makeKeyAndVisible();
        account.demoAccount().accept(QStringLiteral("0"));  // the real account's header offers "入金"
        window.setRootViewController(new kit::NavigationController(screen));
        header = new BVPSHeaderView(services());
        screen->view()->addSubview(header);
        header->setFrame({0, 100, 375, BVPSHeaderView::defaultHeight()});
        window.layoutIfNeeded();
    }
    // The handlers capture this fixture, so they must leave the shared navigator before it is
    // destroyed.
    void TearDown() override { appNavigator().reset(); }
    // The user record is replaced before the tap, as the button's action depends on it; the second
    // of virtual time lets a sheet open.
    void tapDeposit(const QString& isRealName) {
        BVUserModel user;
        user.isRealName = isRealName;
        session.userModel().accept(user);
        bvtest::tapOn(&window, header->realAddButton());
        time.scheduler->advanceBy(std::chrono::seconds(1));
    }
    // Null when nothing is presented or when the presented screen is of another type.
    BVAlertsNotPassedViewController* sheet() const {
        return qobject_cast<BVAlertsNotPassedViewController*>(screen->navigationController()->presentedViewController());
    }
};

TEST_F(PositionsHeaderDepositTest, UnverifiedUsersAreAskedToVerifyBeforeTheyDeposit) {
    tapDeposit("1");
    EXPECT_EQ(opened, QStringList{"bv://account/deposit"});
    EXPECT_EQ(sheet(), nullptr);

    // State "3" leads to the name step, while "0" and "2" lead to the status page.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "bv://account/user/real/name/verifi"},
        {"0", "bv://account/verification/status"},
        {"2", "bv://account/verification/status"},
    };
    for (const auto& [state, route] : cases) {
        // `opened` accumulates across taps, so it is emptied to hold this case's routes alone.
        opened.clear();
        tapDeposit(state);
        ASSERT_NE(sheet(), nullptr) << state;
        EXPECT_TRUE(opened.isEmpty()) << state << ": nothing opens before the user continues";
        EXPECT_EQ(sheet()->tipsStr, sys::localized("请先完成身份验证，才能入金交易"));
        bvtest::tapOn(&window, sheet()->checkButton());
        time.scheduler->advanceBy(std::chrono::seconds(1));
        // The sheet must be gone here, or the next case's sheet() could find this one.
        EXPECT_EQ(sheet(), nullptr) << state;
        EXPECT_EQ(opened, QStringList{route}) << state;
    }

    // Uses state "3" again, whose continue button was shown above to open a route, so an empty
    // list is down to declining.
    opened.clear();
    tapDeposit("3");
    ASSERT_NE(sheet(), nullptr);
    bvtest::tapOn(&window, sheet()->notCheckButton());
    time.scheduler->advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_TRUE(opened.isEmpty()) << "declining only closes the sheet";
}

} // namespace
