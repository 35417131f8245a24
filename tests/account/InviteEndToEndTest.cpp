// Invite rewards against the simulated broker, in a window: a verified user moves commission from
// the rebates page once, the transfer's detail opens, and the rebates page, the invite page and the
// bill show the new balance; an unverified user gets the identity prompt instead.
#include "account/invite/BVCommissionWithdrawalView.h"
#include "account/invite/BVInviteRewardsRankView.h"
#include "account/invite/BVInviteRewardsViewController.h"
#include "account/invite/BVInviteScreens.h"
#include "account/invite/BVRewardsInfoView.h"
#include "account/invite/BVInviteRewardsAllView.h"
#include "account/rebates/BVCommissionDetailViewController.h"
#include "account/rebates/BVEarningsMainViewController.h"
#include "account/rebates/BVRebateListViewControllers.h"
#include "account/rebates/BVRebateScreens.h"
#include "account/funds/BVFundsChangeAmountView.h"
#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeOrderIdView.h"
#include "account/funds/BVFundsChangeRelevanceView.h"
#include "account/funds/BVFundsChangeTopView.h"
#include "account/funds/BVFundsChangeTypeView.h"
#include "base/alert/BVAlertView.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/BVLanguageManager.h"
#include "account/palette/AccountPalette.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/control/Keyboard.h"
#include "kit/KeyboardManager.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <QUrlQuery>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Runs the screens in a phone-sized window against a simulator that answers over its own base URL,
// on a clock the tests move on. A test builds one InviteBroker, opens the invite page through it,
// taps with tapOn and then compares the labels with the server's state and request counts. The
// constructor fills process-wide singletons (base URL, scheduler, token, user, routes) and the
// destructor empties them again, so two of these must not be alive together. The detail and
// identity routes end in handlers set here, which note the URL in opened.
struct InviteBroker {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    std::unique_ptr<kit::Window> window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
    kit::NavigationController* navigation = nullptr;
    // URLs handed to the three routes handled below, in the order they were opened. The detail
    // route and both identity routes add to the same list, so its size also shows that no other of
    // them was taken.
    QStringList opened;

    // The email chooses the simulator's account and isRealName the state the client believes in.
    // They are set independently, so a test has to pass a pair that belongs together, such as the
    // verified account with "1".
    InviteBroker(const QString& email, const QString& isRealName) {
        window->setLanguage(QStringLiteral("en"));
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        // Logs in on the simulator's state directly, without a login screen. A refused login gives
        // no token and value_or stores an empty one, so it doesn't stop the test here.
        const auto token = server->state().login(email, QString(), QStringLiteral("Demo1234!"));
        BVUserDefaults::set(token.value_or(QString()), BVUserDefaultsKey::token);
        BVUserModel user;
        user.isRealName = isRealName;
        BVSessionStore::shared().userModel().accept(user);
        BVInviteScreens::registerScreens();
        BVRebateScreens::registerScreens();
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        BVURLNavigator::shared().handle(QStringLiteral("bv://account/commission/detail"), [this](const QUrl& url, const QVariantMap&, QObject* context) {
            opened << url.toString();
            auto* detail = new BVCommissionDetailViewController;
            detail->id = QUrlQuery(url).queryItemValue(QStringLiteral("a"));
            if (auto* nav = qobject_cast<kit::NavigationController*>(context)) nav->pushViewController(detail, false);
            return true;
        });
        for (const char* route : {"bv://account/user/real/name/verifi", "bv://account/verification/status"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened << url.toString();
                return true;
            });
    }
    ~InviteBroker() {
        BVAlertView::hideAlert();
        // The window goes while the routes, the session and the scheduler are still set, so
        // nothing on screen sees them vanish.
        window.reset();
        BVURLNavigator::shared().reset();
        // The screen table is reached through static calls and outlives this struct, so an empty
        // entry replaces what stands under each of these names.
        for (QLatin1StringView name : {BVScreenName::inviteRewards, BVScreenName::invitePoster, BVScreenName::inviteMembers, BVScreenName::earningsMain,
                                       BVScreenName::commissionDetail, BVScreenName::earningsDetail})
            BVRouteScreens::add(name, {});
        BVSessionStore::shared().userModel().accept(std::nullopt);
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        // Objects given to deleteLater wait for an event loop, which may not turn again before the
        // next test. This deletes them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Lays the window out first, so the tap lands where the view stands now, and then runs the
    // clock on by 400 to let the tap's effects finish before the caller reads the screen.
    void tapOn(kit::View* view) {
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
        time.settle(400);
    }
    // Returns once the page holds its 12 rank views, or when the wait gives up. The check is an
    // EXPECT because gtest's ASSERT macros can't be used in a function that returns a value, so a
    // failed load is reported and the test goes on.
    BVInviteRewardsViewController* openInvitePage() {
        auto* page = new BVInviteRewardsViewController;
        navigation->pushViewController(page, false);
        EXPECT_TRUE(bvtest::waitUntil([&] { return page->rankViewCount() == 12; }));
        return page;
    }
};

} // namespace

// Follows one transfer of 36.40 through its screens: the commission falls from 236.40 to 200.00,
// the bill rises by 36.40, and the server counts one request, both right after the transfer and at
// the end, when going back and changing tabs might have sent a second.
TEST(InviteEndToEnd, AVerifiedTransferFromTheRebatesPageMovesTheCommissionOnceEverywhere) {
    InviteBroker broker(QStringLiteral("verified@brisvale.example"), QStringLiteral("1"));
    const double billBefore = broker.server->state().billOf(QStringLiteral("10101")).value(QStringLiteral("amount")).toString().toDouble();
    BVInviteRewardsViewController* page = broker.openInvitePage();
    EXPECT_EQ(page->rankView()->infoView()->valueLabel()->text(), "$236.40");
    BVInviteRewardsAllView* summary = page->rankView()->allView();
    // The tap goes through the window, so the summary has to be scrolled into sight first. Its
    // bounds are turned into the scroll view's coordinates, which is what scrollRectToVisible
    // takes.
    page->bgScrollView()->scrollRectToVisible(summary->convertRect(summary->bounds(), page->bgScrollView()), false);
    broker.tapOn(summary->rightButton());
    auto* rebates = qobject_cast<BVEarningsMainViewController*>(broker.navigation->topViewController());
    ASSERT_NE(rebates, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return rebates->earningsVC() && rebates->earningsVC()->rows().size() == 15; }));
    // A rebate's amount is orange; a voided one (the seeded fifth) is struck through in the dimmed text colour.
    broker.window->layoutIfNeeded();
    for (int row : {0, 4}) {
        kit::Label* amount = rebates->earningsVC()->shownAmount(row);
        ASSERT_NE(amount, nullptr) << row;
        const bool voided = rebates->earningsVC()->rows().at(row)["status"].stringValue() == "3";
        // Pins the seeded data: row 0 must be an ordinary rebate and row 4 a voided one, or the
        // two colour checks below would both take the same branch.
        EXPECT_EQ(voided, row == 4);
        EXPECT_EQ(amount->font().strikeOut(), voided) << row;
        EXPECT_EQ(amount->textColor(), voided ? GlobalPicker::themeTextPrimary().withAlpha(0.5).at(kit::Theme::index()) : GlobalPicker::highlightOrange())
            << row;
    }

    broker.tapOn(rebates->infoView()->drawButton());
    auto* dialog = qobject_cast<BVCommissionWithdrawalView*>(BVAlertView::shared().showView());
    ASSERT_NE(dialog, nullptr);
    // A tap on the amount raises the keys; the card's button stays above them with the field.
    kit::KeyboardManager::shared().setEnabled(true);  // as the app starts it
    broker.time.settle(400);
    broker.window->layoutIfNeeded();
    QTest::mouseClick(dialog->amountInputView()->textField()->lineEdit(), Qt::LeftButton);
    broker.time.settle(400);
    broker.window->layoutIfNeeded();
    ASSERT_TRUE(kit::Keyboard::isVisible(broker.window.get()));
    const double keysTop = kit::Keyboard::frame(broker.window.get()).top();
    // Gives a view's bottom edge in window coordinates, the same space as keysTop. y grows
    // downwards, so a value no greater than keysTop means the view ends above the keys.
    const auto shownBottom = [&broker](QWidget* view) { return view->mapTo(broker.window.get(), QPoint(0, view->height())).y(); };
    EXPECT_LE(shownBottom(dialog->amountInputView()->textField()), keysTop);
    EXPECT_LE(shownBottom(dialog->sureButton()), keysTop);
    QTest::keyClicks(dialog->amountInputView()->textField()->lineEdit(), "36.4");
    broker.tapOn(dialog->sureButton());
    kit::KeyboardManager::resignFirstResponder();
    // The manager is shared and the destructor of InviteBroker doesn't touch it, so it is switched
    // off here for the tests that follow.
    kit::KeyboardManager::shared().setEnabled(false);
    // The detail is pushed by the route handler once the server has answered the transfer, so it
    // can't be expected right after the tap.
    ASSERT_TRUE(bvtest::waitUntil([&] { return qobject_cast<BVCommissionDetailViewController*>(broker.navigation->topViewController()); }));
    EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.user/rec_amount_transfer")), 1);
    auto* detail = qobject_cast<BVCommissionDetailViewController*>(broker.navigation->topViewController());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !detail->orderIdView()->valueLabel()->text().isEmpty(); }));
    EXPECT_TRUE(detail->orderIdView()->valueLabel()->text().startsWith("CT"));
    // The related order ends 2 before its arrow, 16 from the card's edge.
    broker.window->layoutIfNeeded();
    kit::ImageView* arrow = nullptr;
    for (kit::ImageView* image : detail->view()->findChildren<kit::ImageView*>())
        if (image->image().name() == "arrow_right") arrow = image;
    ASSERT_NE(arrow, nullptr);
    auto* related = qobject_cast<BVFundsChangeDefaultView*>(arrow->parentWidget());
    ASSERT_NE(related, nullptr);
    EXPECT_NEAR(arrow->frame().right(), related->width() - scaledToWidth(16), 0.5);
    EXPECT_NEAR(related->valueLabel()->frame().right(), arrow->frame().left() - scaledToWidth(2), 0.5);
    EXPECT_EQ(broker.opened.size(), 1);

    // Back on the rebates page: its card, the transfers tab and the invite page below it.
    broker.navigation->popViewController(false);
    broker.time.settle(400);
    EXPECT_EQ(rebates->infoView()->valueLabel()->text(), "$200.00");
    EXPECT_EQ(page->rankView()->infoView()->valueLabel()->text(), "$200.00");
    rebates->pagingView()->selectIndex(1, false);
    broker.time.settle(400);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !rebates->commissionDetailVC()->rows().isEmpty(); }));
    EXPECT_EQ(rebates->commissionDetailVC()->rows().first()["amount"].stringValue(), "36.40");
    broker.window->layoutIfNeeded();
    ASSERT_NE(rebates->commissionDetailVC()->shownAmount(0), nullptr);
    EXPECT_EQ(rebates->commissionDetailVC()->shownAmount(0)->textColor(), GlobalPicker::fundsDecrease());
    const double billAfter = broker.server->state().billOf(QStringLiteral("10101")).value(QStringLiteral("amount")).toString().toDouble();
    // The commission's loss is the bill's gain. The tolerance takes up the rounding of doubles
    // parsed from decimal strings.
    EXPECT_NEAR(billAfter - billBefore, 36.4, 0.001);
    EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.user/rec_amount_transfer")), 1);
}

// With state "2" the draw button opens the identity prompt in place of the transfer dialog, and
// the prompt's button leads to the status route. No transfer request may reach the server on the
// way.
TEST(InviteEndToEnd, AnUnverifiedUserIsSentToTheIdentityCheck) {
    InviteBroker broker(QStringLiteral("demo@brisvale.example"), QStringLiteral("2"));
    BVInviteRewardsViewController* page = broker.openInvitePage();
    kit::View* draw = page->rankView()->infoView()->drawButton();
    page->bgScrollView()->scrollRectToVisible(draw->convertRect(draw->bounds(), page->bgScrollView()), false);
    broker.tapOn(draw);
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
    // The prompt may hang on the page or on the navigation controller around it, so both are
    // asked, the page first.
    auto* prompt = qobject_cast<BVAlertsNotPassedViewController*>(page->presentedViewController() ? page->presentedViewController()
                                                                                                 : broker.navigation->presentedViewController());
    ASSERT_NE(prompt, nullptr);
    broker.tapOn(prompt->checkButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !broker.opened.isEmpty(); }));
    EXPECT_EQ(broker.opened, QStringList{"bv://account/verification/status"});
    EXPECT_EQ(broker.server->requestCount(QStringLiteral("app.user/rec_amount_transfer")), 0);
}

// In Arabic the rebates page reads from the right: its back arrow stands at the right edge and
// points right, the rebates tab comes first from the right, and the card's button sits at its left.
TEST(InviteEndToEnd, TheRebatesPageMirrorsInArabic) {
    InviteBroker broker(QStringLiteral("verified@brisvale.example"), QStringLiteral("1"));
    // The constructor left the window in English, so the shared language and the window's are both
    // changed before the first page is built.
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    broker.window->setLanguage(QStringLiteral("ar"));
    BVInviteRewardsViewController* page = broker.openInvitePage();
    BVInviteRewardsAllView* summary = page->rankView()->allView();
    page->bgScrollView()->scrollRectToVisible(summary->convertRect(summary->bounds(), page->bgScrollView()), false);
    broker.tapOn(summary->rightButton());
    auto* rebates = qobject_cast<BVEarningsMainViewController*>(broker.navigation->topViewController());
    ASSERT_NE(rebates, nullptr);
    ASSERT_TRUE(bvtest::waitUntil([&] { return rebates->earningsVC() && rebates->earningsVC()->rows().size() == 15; }));
    broker.time.settle(400);
    broker.window->layoutIfNeeded();
    const auto inWindow = [&broker](kit::View* view) { return view->convertRect(view->bounds(), nullptr); };
    const double width = broker.window->bounds().width();
    const QRectF arrow = inWindow(rebates->xNavBar()->arrowImageView());
    EXPECT_GT(arrow.center().x(), width * 0.75);
    EXPECT_EQ(rebates->xNavBar()->arrowImageView()->image().name(), "nav_back_rtl");  // ">", drawn as it is
    // The picture already points right. If it also flipped for right-to-left layouts it would
    // point left again.
    EXPECT_FALSE(rebates->xNavBar()->arrowImageView()->image().flipsForRightToLeftLayoutDirection());
    BVPagingTitleBar* tabs = rebates->pagingView()->titleBar();
    EXPECT_GT(inWindow(tabs->titleButton(0)).center().x(), inWindow(tabs->titleButton(1)).center().x());
    EXPECT_LT(inWindow(rebates->infoView()->drawButton()).center().x(), inWindow(rebates->infoView()->valueLabel()).center().x());
    // The language manager is shared and InviteBroker doesn't reset it.
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}
