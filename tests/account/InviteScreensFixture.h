/*
 * Sets up the invite page for a test: canned answers go into a fake request client, a view model
 * built on that client feeds the page, and the page becomes the root of a navigation controller in
 * the test window. The helpers then scroll to a view, tap it through the window and hand back the
 * sheet it opened. Screens, routes and view models are registered in program-wide registries, so
 * what is set up before a test has to be cleared after it.
 */
#pragma once

// The invite page in a window on the fake REST client: the fixture that opens the page in a
// navigation controller, records the screens its links open and taps its views.

#include "base/alert/BVErrorView.h"
#include "base/progress/BVLoading.h"
#include "account/invite/BVInviteRewardsViewModel.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/invite/BVCommissionTransferService.h"
#include "account/invite/BVCommissionWithdrawalView.h"
#include "account/invite/BVInviteRewardsShareViewControllerV2.h"
#include "account/invite/BVInviteRewardsViewController.h"
#include "account/invite/BVRewardsInfoView.h"
#include "account/invite/BVInviteRewardsAllView.h"
#include "account/invite/BVInviteRewardsRankView.h"
#include "account/invite/BVInviteRewardsCodeView.h"
#include "kit/scroll/ScrollView.h"
#include "account/invite/BVInviteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/theme/Theme.h"
#include "base/sheet/BVPanModal.h"
#include "base/strip/BVPagingListView.h"
#include "kit/controller/Screenshot.h"
#include "account/rebates/BVEarningsMainViewController.h"
#include "account/rebates/BVRebateScreens.h"
#include "base/alert/BVAlertView.h"
#include "base/badge/BVInsetBadgeView.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/BasePalette.h"
#include "base/screen/BVClassRegistry.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/BVLanguageManager.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/alert/ShareSheet.h"
#include "kit/text/TextMeasure.h"
#include "kit/image/ImageView.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <gtest/gtest.h>

// GoogleTest builds a new fixture for each test, so the fakes, the relay and the recorded routes
// start fresh, while the registries, the theme and the language carry over unless they are put
// back.
class InviteScreens : public bvtest::WindowTest {
protected:
    kit::NavigationController* navigation = nullptr;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    // Members are initialised in the order they are declared, so requests and toast must stay
    // above this line; below it they would be passed on before they exist.
    std::shared_ptr<BVCommissionTransferService> transfer =
        std::make_shared<BVCommissionTransferService>(BVCommissionTransferService::Services{requests, toast, clock});
    // Feeds the view model's real-name source, and a test that builds a second view model can
    // share it.
    rx::BehaviorRelay<QString> realName{QStringLiteral("1")};
    BVInviteRewardsViewController* page = nullptr;
    // Route URLs in the order they were opened, with " (elsewhere)" added when the context was not
    // this fixture's navigation controller.
    QStringList opened;

    void SetUp() override {
        BVInviteScreens::registerScreens();
        BVRebateScreens::registerScreens();
        // The answers are in place before the page is made, because its first load may ask at
        // once. The two ranking users cover a medal row (place 1) and a numbered row (place 4),
        // and give a ranking height of 319 + 2 * 40 = 399.
        requests->answers.insert_or_assign(
            BVCase::inviteReward,
            sys::JSON(QJsonObject{{"recom", "BV7Q2K"}, {"recom_url", "https://www.brisvale.example/invite?code=BV7Q2K"}, {"recom_money", "100.00"},
                                  {"child_nums", "14"}, {"reward_money", "1234.5"},
                                  {"rank_user", QJsonArray{QJsonObject{{"nickname", "Chen"}, {"rank_no", "1"}, {"child_nums", "12"}, {"reward_money", "1234.5"}},
                                                           QJsonObject{{"nickname", "Tom"}, {"rank_no", "4"}}}},
                                  {"user", QJsonArray{QJsonObject{{"nickname", "Chen"}}}}}));
        // This one answer supplies both the rules and the further rules of the popup, so its
        // content appears twice in the loaded page.
        requests->answers.insert_or_assign(BVCase::termsPreview, sys::JSON(QJsonObject{{"title", "Rebate rules"}, {"content", "<p>Rules</p>"}}));
        requests->answers.insert_or_assign(BVCase::withdrawCommission, sys::JSON(QJsonObject{{"recom_money", "75.50"}, {"log_id", "880123"}}));
        requests->answers.insert_or_assign(BVCase::withdrawCommissionHistory, sys::JSON(QJsonObject{{"total", "0"}, {"list", QJsonArray{}}}));
        requests->answers.insert_or_assign(BVCase::inviteEarnings, sys::JSON(QJsonObject{{"total", "0"}, {"list", QJsonArray{}}}));
        for (const char* route : {"bv://account/commission/detail", "bv://account/user/real/name/verifi", "bv://account/verification/status"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject* context) {
                // navigation is read when the route opens, not when the handler is registered, so
                // it may still be null here.
                opened << url.toString() + (context == navigation ? QString() : QStringLiteral(" (elsewhere)"));
                return true;
            });
        page = new BVInviteRewardsViewController;
        auto vm = std::make_shared<BVInviteRewardsViewModel>(requests, transfer);
        vm->setRealNameSource(realName.asObservable());
        page->setViewModel(vm);
        navigation = new kit::NavigationController(page);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Tests read the labels straight away, so the first load has to be finished by the end of
        // this run.
        run();
    }
    void TearDown() override {
        BVAlertView::hideAlert();
        // The route handlers capture this fixture and must not outlive it.
        BVURLNavigator::shared().reset();
        for (QLatin1StringView name : {BVScreenName::inviteRewards, BVScreenName::invitePoster, BVScreenName::inviteMembers,
                                       BVScreenName::earningsMain, BVScreenName::commissionDetail, BVScreenName::earningsDetail})
            BVRouteScreens::add(name, {});
        for (const char* model : {"BVMembersListViewModel", "BVEarningsDetailViewModel"}) BVClassRegistry::registerViewModel(model, {});
        bvtest::WindowTest::TearDown();
    }
    void tap(kit::View* v) {
        // A fatal assertion returns from this helper alone; the calling test carries on after a
        // null view.
        ASSERT_TRUE(v);
        bvtest::tapOn(window.get(), v);
        run();
    }
    void showOnScreen(kit::View* v) {
        // The bounds are converted to the scroll view's coordinates, and the jump is not animated,
        // so a tap that follows finds the view in its final place.
        page->bgScrollView()->scrollRectToVisible(v->convertRect(v->bounds(), page->bgScrollView()), false);
        run();
    }
    // The poster sheet opened by a tap on "invite now"; null when none opened.
    BVInviteRewardsShareViewControllerV2* openPoster() {
        showOnScreen(page->codeView()->button());
        tap(page->codeView()->button());
        // The sheet may be presented by the page or by the navigation controller, so the page is
        // asked first. A presented controller of another type also gives null.
        return qobject_cast<BVInviteRewardsShareViewControllerV2*>(page->presentedViewController() ? page->presentedViewController()
                                                                                                   : navigation->presentedViewController());
    }
};
