// The sign-in screens' boxes and rows in a window against the simulated broker: the password eye,
// the box sizes, the referral fold-out, the buttons' and rows' pictures, an account that is no
// number or address, and the code rows and rule ticks in either reading direction.
#include "SignInScreens.h"
#include "account/bindings/BVBindEmailViewController.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/bindings/BVBindMobileSetNewPasswordViewController.h"
#include "account/security/BVTwoFactorEmailCodeViewController.h"
#include "account/security/BVTwoFactorSMSCodeViewController.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/palette/TextColors.h"
#include "support/Taps.h"

// The password step's eye sits at the trailing end of the field in either writing direction, its
// tap shows the password, and its pictures follow a theme switch while the step is open.
TEST_F(SignInScreens, ThePasswordEyeSitsAtTheTrailingEndAndFollowsTheTheme) {
    kit::Theme::setIndex(0);
    for (const char* language : {"en", "ar"}) {
        const bool rtl = QString(language) == "ar";
        window->setLanguage(QLatin1String(language));
        auto* step = new BVLoginPasswordViewController;
        step->type = BVLoginType::email;
        step->account = QStringLiteral("verified@brisvale.example");
        window->setRootViewController(new kit::NavigationController(step));
        window->layoutIfNeeded();
        BVVerifyPasswordView* box = step->verifyView();
        kit::Button* eye = box->hideButton();
        const QRectF eyeFrame = eye->frame(), fieldFrame = box->pwdTextField()->frame();
        EXPECT_NEAR(rtl ? eyeFrame.left() : box->width() - eyeFrame.right(), 0, 0.5) << language;
        EXPECT_LE(rtl ? eyeFrame.right() : fieldFrame.right(), (rtl ? fieldFrame.left() : eyeFrame.left()) + 0.5) << language;
        EXPECT_TRUE(box->pwdTextField()->isSecureTextEntry()) << language;
        tapOn(eye);
        EXPECT_FALSE(box->pwdTextField()->isSecureTextEntry()) << language;
        for (const auto& [theme, shown] : {std::pair{1, "hide_pwd"}, std::pair{0, "hide_pwd_lt"}}) {
            kit::Theme::setIndex(theme);
            EXPECT_EQ(eye->image(kit::StateSelected).name(), shown) << language << theme;
            EXPECT_EQ(eye->image(kit::StateNormal).name(), theme == 0 ? "display_pwd_lt" : "display_pwd") << language << theme;
        }
    }
    window->setLanguage(QStringLiteral("en"));
}

// The boxes of a new password type in semibold 14, the sign-in box in 16.
TEST_F(SignInScreens, ANewPasswordBoxTypesSmallerThanTheSignInBox) {
    auto* reset = new BVResetPasswordViewController;
    window->setRootViewController(new kit::NavigationController(reset));
    window->layoutIfNeeded();
    const QFont semibold14 = appFont(scaledToWidth(14), kit::FontWeight::Semibold);
    for (BVVerifyPasswordView* box : {static_cast<BVVerifyPasswordView*>(reset->resetView()), static_cast<BVVerifyPasswordView*>(reset->verifyView())}) {
        EXPECT_NEAR(box->pwdTextField()->font().pointSizeF(), semibold14.pointSizeF(), 0.01);
        EXPECT_EQ(box->pwdTextField()->font().weight(), semibold14.weight());
    }
    auto* signIn = new BVLoginPasswordViewController;
    window->setRootViewController(new kit::NavigationController(signIn));
    window->layoutIfNeeded();
    EXPECT_NEAR(signIn->verifyView()->pwdTextField()->font().pointSizeF(), appFont(scaledToWidth(16)).pointSizeF(), 0.01);
}

// The referral code's fold-out on the registration screen: its arrow is a picture tinted in the
// theme's text colour, a tap opens the box (58) and turns the arrow up, another closes it (8) and
// turns it down again; title, arrow and the screen's other texts follow a theme switch.
TEST_F(SignInScreens, TheReferralFoldOutOpensAndClosesWithItsArrow) {
    kit::Theme::setIndex(0);
    auto* navigation = new kit::NavigationController(new kit::ViewController);
    window->setRootViewController(navigation);
    auto* registration = new BVRegisterViewController;
    navigation->pushViewController(registration, false);
    window->layoutIfNeeded();
    kit::Button* select = registration->selectButton();
    kit::ImageView* arrow = registration->selectArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(select->title(), sys::localized(QStringLiteral("推荐码(选填)")));
    EXPECT_FALSE(arrow->image().isNull());
    EXPECT_GT(arrow->convertRect(arrow->bounds(), nullptr).left(), select->convertRect(select->bounds(), nullptr).right());
    // The referral placeholder reads lighter than a typed code: regular 14, the code semibold.
    EXPECT_EQ(registration->referralField()->shownFont(), appFont(scaledToWidth(14)));
    kit::View* box = registration->codeBox();
    kit::View* field = box->subviews().front();
    const auto top = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr).top(); };
    const auto bottom = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr).bottom(); };
    // Closed at first: "next" right under the selector.
    EXPECT_NEAR(top(registration->nextButton()), bottom(select), 0.5);
    const struct {
        double box;
        double turns;  // half turns from the start
        double alpha;
    } steps[] = {{58, 1, 1}, {8, 2, 0}};
    double from = 0;
    for (const auto& step : steps) {
        {
            // Held to the virtual clock: half way through, the box and the field's fade are on their way.
            const bvtest::PacedTime::Finger held(time);
            bvtest::tapOn(window.get(), select);
            time.settle(150);
            const double h = box->presentationFrame().height();
            EXPECT_GT(std::abs(h - scaledToWidth(from)), 1) << step.box;
            EXPECT_GT(std::abs(h - scaledToWidth(step.box)), 1) << step.box;
            EXPECT_GT(std::abs(field->presentationAlpha() - step.alpha), 0.05) << step.box;
        }
        time.settle(250);
        window->layoutIfNeeded();
        EXPECT_NEAR(box->frame().height(), scaledToWidth(step.box), 0.5);
        EXPECT_NEAR(arrow->rotation(), step.turns * M_PI, 1e-6);
        EXPECT_NEAR(bottom(box), top(registration->nextButton()), 0.5) << step.box;
        from = step.box;
    }
    // Closed again: 8 more above "next" than at first.
    EXPECT_NEAR(top(registration->nextButton()) - bottom(select), scaledToWidth(8), 0.5);
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        EXPECT_EQ(select->titleColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
        EXPECT_EQ(arrow->tintColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
        // The typed texts and the outside sign-ins follow too.
        EXPECT_EQ(registration->phoneNumberView()->textField()->textColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
        EXPECT_EQ(registration->referralField()->textColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
        kit::ImageView* apple = BVLoginForm::signInIcon(registration->appleButton());
        ASSERT_NE(apple, nullptr);
        EXPECT_EQ(apple->tintColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
    }
}

// The round sign-in buttons of both screens show their service's picture (Apple's in the text
// colour of the theme), the registration's boxes are their two pictures and answer a tap beside
// them, and the password rules show their check icon in the colour of their state.
TEST_F(SignInScreens, SignInButtonsBoxesAndRuleRowsAreTheirPictures) {
    kit::Theme::setIndex(0);
    struct Icon {
        const char* name;
        double side;
        bool themed;
    };
    const Icon icons[] = {{"google_circle", 26, false}, {"apple_circle", 26, true}, {"facebook_circle", 28, false}};
    const auto checkButtons = [&](const std::array<kit::Button*, 3>& buttons) {
        window->layoutIfNeeded();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(icons[i].name);
            kit::Button* button = buttons[i];
            EXPECT_EQ(button->title(), QString());
            kit::ImageView* icon = BVLoginForm::signInIcon(button);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->image().name(), icons[i].name);
            EXPECT_FALSE(icon->image().isPlaceholder());
            EXPECT_NEAR(icon->frame().width(), scaledToWidth(icons[i].side), 0.5);
            EXPECT_NEAR(icon->frame().center().x(), button->bounds().center().x(), 0.5);
            if (!icons[i].themed) continue;
            for (int theme : {1, 0}) {
                kit::Theme::setIndex(theme);
                EXPECT_EQ(icon->tintColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
            }
        }
    };
    auto* login = new BVLoginViewController;
    root->present(new kit::NavigationController(login), false);
    checkButtons({login->googleButton(), login->appleButton(), login->facebookButton()});
    root = new kit::ViewController;
    window->setRootViewController(root);
    auto* registration = new BVRegisterViewController;
    root->present(new kit::NavigationController(registration), false);
    kit::NavigationController* navigation = registration->navigationController();
    checkButtons({registration->googleButton(), registration->appleButton(), registration->facebookButton()});

    // The boxes start ticked; a tap just beside the non-US box unticks it and shows the refusal.
    for (kit::Button* box : {registration->agreeButton(), registration->usCheckButton()}) {
        EXPECT_EQ(box->backgroundImage(kit::StateNormal).name(), "pwd_nol");
        EXPECT_EQ(box->backgroundImage(kit::StateSelected).name(), "pwd_sel");
        EXPECT_TRUE(box->isSelected());
        EXPECT_EQ(box->currentTitle(), QString());
    }
    type(registration->phoneNumberView()->textField(), QStringLiteral("new.trader@brisvale.example"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return registration->nextButton()->isEnabled(); }));
    kit::Button* us = registration->usCheckButton();
    const QRectF usFrame = us->convertRect(us->bounds(), nullptr);
    bvtest::tap(window.get(), QPointF(usFrame.left() - 8, usFrame.center().y()));
    EXPECT_FALSE(us->isSelected());
    EXPECT_FALSE(registration->usTipLabel()->isHidden());
    EXPECT_FALSE(registration->nextButton()->isEnabled());
    bvtest::tap(window.get(), usFrame.center());
    EXPECT_TRUE(us->isSelected());
    EXPECT_TRUE(registration->usTipLabel()->isHidden());
    EXPECT_TRUE(registration->nextButton()->isEnabled());

    // The rules of a new password: unticked in the text colour, ticked in the accent colour.
    auto* password = new BVRegisterSetPasswordVC;
    navigation->pushViewController(password, false);
    window->layoutIfNeeded();
    type(password->passwordView()->pwdTextField(), QStringLiteral("abcdef"));
    window->layoutIfNeeded();
    const bool ticked[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        kit::ImageView* icon = password->checkView(i)->icon();
        EXPECT_EQ(icon->image().name(), "check_valid") << i;
        EXPECT_FALSE(icon->image().isPlaceholder()) << i;
        EXPECT_NEAR(icon->frame().width(), scaledToWidth(12), 0.5) << i;
        EXPECT_EQ(icon->tintColor(), ticked[i] ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().at(0)) << i;
        EXPECT_NEAR(icon->alpha(), ticked[i] ? 1 : 0.3, 1e-9) << i;
    }
}

// What the first screens refuse before anything is sent: an account that is neither a phone
// number (three digits or more) nor a mail address gets the address toast, on the login and on the
// registration screen alike, and nothing opens.
TEST_F(SignInScreens, AnAccountThatIsNoNumberOrAddressIsRefusedWithAToastOnBothFirstScreens) {
    struct Screen {
        const char* name;
        std::function<kit::ViewController*()> make;
        std::function<BVLoginPhoneNumberView*(kit::ViewController*)> field;
        std::function<kit::Button*(kit::ViewController*)> button;
    };
    const Screen screens[] = {
        {"login", [] { return new BVLoginViewController; },
         [](kit::ViewController* s) { return static_cast<BVLoginViewController*>(s)->phoneNumberView(); },
         [](kit::ViewController* s) { return static_cast<BVLoginViewController*>(s)->loginButton(); }},
        {"registration", [] { return new BVRegisterViewController; },
         [](kit::ViewController* s) { return static_cast<BVRegisterViewController*>(s)->phoneNumberView(); },
         [](kit::ViewController* s) { return static_cast<BVRegisterViewController*>(s)->nextButton(); }},
    };
    for (const Screen& screen : screens) {
        for (const char* typed : {"12", "trader@brisvale.e", "trader@brisvale"}) {
            SCOPED_TRACE(std::string(screen.name) + " " + typed);
            root = new kit::ViewController;
            window->setRootViewController(root);
            kit::ViewController* first = screen.make();
            auto* navigation = new kit::NavigationController(first);
            root->present(navigation, false);
            window->layoutIfNeeded();
            BVProgressHUD::hide();
            type(screen.field(first)->textField(), QString::fromLatin1(typed));
            ASSERT_TRUE(bvtest::waitUntil([&] { return screen.button(first)->isEnabled(); }));
            tapOn(screen.button(first));
            time.settle(400);
            EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized("邮箱格式不正确"));
            EXPECT_EQ(navigation->viewControllers().size(), 1);
            EXPECT_TRUE(screen.button(first)->isEnabled());
        }
    }
    EXPECT_EQ(sent.count(QStringLiteral("app.user/two_step_login")), 0);
}

// Every screen with a code row or the password rules lays them out from the reading direction:
// "发送" at the trailing end of its row (a tap there reaches it), and each rule's tick at the
// leading end with its rule beside it.
TEST_F(SignInScreens, CodeRowsAndRuleTicksFollowTheReadingDirection) {
    const rx::BehaviorRelay<std::optional<BVUserModel>> user{std::nullopt};
    const std::vector<std::pair<const char*, std::function<kit::ViewController*()>>> screens{
        {"login code", [] { return new BVLoginCodeViewController; }},
        {"registration code", [] { return new BVRegisterCodeViewController; }},
        {"recovery code by SMS", [] { return new BVForgotPasswordSMSCodeViewController; }},
        {"recovery code by e-mail", [] { return new BVForgotPasswordEmailCodeViewController; }},
        {"bind phone", [] { return new BVBindMobileViewController; }},
        {"bind e-mail", [] { return new BVBindEmailViewController; }},
        {"withdrawal e-mail code", [] { return new BVWithdrawalEmailCodeViewController; }},
        {"two-step SMS code", [user] { return new BVTwoFactorSMSCodeViewController(user); }},
        {"two-step e-mail code", [user] { return new BVTwoFactorEmailCodeViewController(user); }},
        {"registration password", [] { return new BVRegisterSetPasswordVC; }},
        {"new password", [] { return new BVResetPasswordViewController; }},
        {"first password", [] { return new BVChangePasswordViewController; }},
        {"binding password", [] { return new BVBindMobileSetNewPasswordViewController; }},
    };
    for (const char* language : {"en", "ar"}) {
        const bool rtl = QString(language) == "ar";
        window->setLanguage(QLatin1String(language));
        for (const auto& [name, make] : screens) {
            SCOPED_TRACE(std::string(name) + " " + language);
            auto* navigation = new kit::NavigationController(new kit::ViewController);
            window->setRootViewController(navigation);
            navigation->pushViewController(make(), false);
            time.settle(400);
            BVProgressHUD::hide();
            window->layoutIfNeeded();
            int rows = 0;
            for (auto* code : window->findChildren<BVSecurityVerifyCodeView*>()) {
                if (!code->isVisible()) continue;
                ++rows;
                const QRectF row = code->convertRect(code->bounds(), nullptr);
                const QRectF send = code->sendButton()->convertRect(code->sendButton()->bounds(), nullptr);
                const QRectF field = code->textField()->convertRect(code->textField()->bounds(), nullptr);
                EXPECT_NEAR(rtl ? send.left() - row.left() : row.right() - send.right(), 0, 0.5);
                EXPECT_LE(rtl ? send.right() : field.right(), (rtl ? field.left() : send.left()) + 0.5) << "field and button apart";
                EXPECT_NEAR(rtl ? row.right() - field.right() : field.left() - row.left(), scaledToWidth(12), 0.5);
                const QPointF nearTrailingEnd(rtl ? row.left() + 4 : row.right() - 4, row.center().y());
                kit::View* hit = window->rootView()->hitTest(nearTrailingEnd);
                while (hit && hit != code->sendButton()) hit = hit->superview();
                EXPECT_EQ(hit, code->sendButton()) << "a tap at the trailing end reaches 发送";
                int sameTitle = 0;
                for (auto* button : window->findChildren<kit::Button*>())
                    if (button->isVisible() && button->title() == code->sendButton()->title()) ++sameTitle;
                EXPECT_EQ(sameTitle, 1) << "no other button reads like 发送: " << code->sendButton()->title().toStdString();
            }
            for (auto* rule : window->findChildren<BVRegisterSetCheckView*>()) {
                if (!rule->isVisible()) continue;
                ++rows;
                const QRectF box = rule->convertRect(rule->bounds(), nullptr);
                const QRectF tick = rule->icon()->convertRect(rule->icon()->bounds(), nullptr);
                const QRectF label = rule->label()->convertRect(rule->label()->bounds(), nullptr);
                EXPECT_NEAR(rtl ? box.right() - tick.right() : tick.left() - box.left(), 0, 0.5);
                EXPECT_NEAR(rtl ? tick.left() - label.right() : label.left() - tick.right(), scaledToWidth(4), 0.5) << "the rule beside its tick";
            }
            EXPECT_GE(rows, 1) << "the screen shows its code row or its rules";
        }
    }
    window->setLanguage(QStringLiteral("en"));
}
