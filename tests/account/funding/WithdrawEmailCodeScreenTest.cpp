// The e-mail code step before a withdrawal account changes, in a window over a request fake: the
// code row's placeholder, the line that says where the code went, a spent code, and the lengths
// on a phone and a tablet.
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewModel.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/device/DeviceProfile.h"
#include "kit/text/Label.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "support/FakeRequests.h"
#include "support/JsonText.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"

#include <QLineEdit>
#include <QTest>

namespace {

struct WithdrawEmailCodeScreen : bvtest::WindowTest {
    rx::SharingScheduler::Mock shared{clock};
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    rx::BehaviorRelay<std::optional<BVUserModel>> users{std::optional<BVUserModel>()};
    kit::NavigationController* navigation = nullptr;
    QList<BVCodeCredentials> handed;

    // The step for adding an account, as the methods screen pushes it, for a user with `email`;
    // the credential it hands on opens a plain screen.
    BVWithdrawalEmailCodeViewController* open(const QString& email) {
        BVUserModel user;
        user.email = email;
        users.accept(user);
        auto* step = new BVWithdrawalEmailCodeViewController;
        step->event = QStringLiteral("add_wallet");
        step->setViewModel(std::make_shared<BVWithdrawalEmailCodeViewModel>(
            BVWithdrawalEmailCodeViewModel::Services{requests, users.asObservable()}));
        step->next = [this](BVWithdrawalEmailCodeViewController* screen, const BVCodeCredentials& credential) {
            handed.append(credential);
            screen->navigationController()->pushViewController(new kit::ViewController, false);
        };
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(step, false);
        run();
        return step;
    }
    void type(kit::TextField* field, const QString& text) {
        tap(field);
        QTest::keyClicks(field->lineEdit(), text);
        run();
    }
};

} // namespace

// The sixth character checks the code; its credential opens the form with the field emptied and
// "提交" off, so that coming back offers no spent code to send again.
TEST_F(WithdrawEmailCodeScreen, ASpentCodeLeavesTheFieldAndTurnsSubmitOff) {
    requests->answers.insert_or_assign(BVCase::registerCredential, bvtest::json(R"({"credentials":"c1","expiretime":"1900000000"})"));
    BVWithdrawalEmailCodeViewController* step = open(QStringLiteral("verified@brisvale.example"));
    EXPECT_EQ(step->codeField()->placeholder(), sys::localized(QStringLiteral("请输入")));
    EXPECT_EQ(step->subTitleLabel()->text(), sys::localized(QStringLiteral("验证码已发送提示语")).arg("ver***@brisvale.example"));
    EXPECT_FALSE(step->nextButton()->isEnabled());
    type(step->codeField(), QStringLiteral("12345"));
    EXPECT_TRUE(step->nextButton()->isEnabled());
    EXPECT_EQ(requests->count(BVCase::registerCredential), 0);
    type(step->codeField(), QStringLiteral("6"));
    EXPECT_EQ(requests->count(BVCase::registerCredential), 1);
    EXPECT_EQ(requests->lastBody(BVCase::registerCredential).value("captcha").toString(), "123456");
    EXPECT_EQ(requests->lastBody(BVCase::registerCredential).value("scene").toString(), "add_wallet");
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().credentials, "c1");
    EXPECT_NE(navigation->topViewController(), step);

    navigation->popViewController(false);
    run();
    ASSERT_EQ(navigation->topViewController(), step);
    EXPECT_EQ(step->codeField()->text(), QString());
    EXPECT_FALSE(step->codeField()->isFirstResponder());
    EXPECT_FALSE(step->nextButton()->isEnabled());
    tap(step->nextButton());
    EXPECT_EQ(requests->count(BVCase::registerCredential), 1);
}

// With no address on the account the line under the heading stays empty; the code is still sent,
// with an empty address.
TEST_F(WithdrawEmailCodeScreen, WithoutAnAddressTheLineStaysEmpty) {
    requests->answers.insert_or_assign(BVCase::sendEms, bvtest::json(R"({})"));
    BVWithdrawalEmailCodeViewController* step = open(QString());
    EXPECT_EQ(step->subTitleLabel()->text(), QString());
    tap(step->sendButton());
    EXPECT_EQ(requests->count(BVCase::sendEms), 1);
    EXPECT_EQ(requests->lastBody(BVCase::sendEms).value("email").toString(), "");
    EXPECT_EQ(requests->lastBody(BVCase::sendEms).value("event").toString(), "add_wallet");
    EXPECT_TRUE(step->verifyView()->isCountingDown());
    EXPECT_EQ(step->subTitleLabel()->text(), QString());
}

// The step's fonts and lengths on a phone and, the window made a tablet's while it is open, on a
// tablet.
TEST_F(WithdrawEmailCodeScreen, TheStepsFontsAndLengthsOnAPhoneAndATablet) {
    BVWithdrawalEmailCodeViewController* step = open(QStringLiteral("verified@brisvale.example"));
    for (const bool tablet : {false, true}) {
        window->setProfile(tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        run();
        const int turn = tablet;
        EXPECT_EQ(step->titleLabel()->font(), appFont(scaledToWidth(22), kit::FontWeight::Medium)) << turn;
        EXPECT_EQ(step->tipLabel()->font(), appFont(scaledToWidth(14))) << turn;
        EXPECT_EQ(step->helpButton()->titleLabel()->font(), appFont(scaledToWidth(12))) << turn;
        EXPECT_EQ(step->nextButton()->titleLabel()->font(), appFont(scaledToWidth(14), kit::FontWeight::Medium)) << turn;
        EXPECT_NEAR(step->titleLabel()->frame().left(), scaledToWidth(20), 0.5) << turn;
        EXPECT_NEAR(step->verifyView()->frame().height(), scaledToWidth(50), 0.5) << turn;
        EXPECT_NEAR(step->nextButton()->frame().height(), scaledToWidth(44), 0.5) << turn;
        EXPECT_NEAR(step->nextButton()->frame().top() - step->helpButton()->frame().bottom(), scaledToWidth(20), 0.5) << turn;
    }
}
