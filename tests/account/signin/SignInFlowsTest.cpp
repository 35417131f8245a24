// The sign-in flows in a window against the simulated broker: password recovery, the account and
// password steps, registration by mail, two-step users and Return through each step.
#include "base/navbar/BaseNavigationBar.h"
#include "SignInScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"

#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "support/Taps.h"

#include <QTest>

// Password recovery's first step: the masked account behind its person picture; "继续" pushes the
// code step of the account's kind with the account, "取消" goes back.
TEST_F(SignInScreens, PasswordRecoveryNamesTheAccountAndGoesOnToItsCodeStep) {
    const struct {
        BVLoginType type;
        const char* account;
        bool mail;
        const char* sendCode;
    } cases[] = {{BVLoginType::email, "demo@brisvale.example", true, "app.ems/send"},
                 {BVLoginType::mobile, "13800138000", false, "app.sms/send"}};
    for (const auto& c : cases) {
        auto* start = new kit::ViewController;
        auto* navigation = new kit::NavigationController(start);
        window->setRootViewController(navigation);
        auto* recovery = new BVForgotPasswordViewController;
        recovery->type = c.type;
        recovery->account = QString::fromLatin1(c.account);
        navigation->pushViewController(recovery, false);
        window->layoutIfNeeded();
        const QString masked = c.mail ? maskedEmail(recovery->account) : maskedPhoneNumber(recovery->account);
        EXPECT_EQ(recovery->avatarLabel()->text(), masked);
        ASSERT_NE(recovery->avatarIcon(), nullptr);
        EXPECT_FALSE(recovery->avatarIcon()->image().isNull());
        EXPECT_LE(recovery->avatarIcon()->convertRect(recovery->avatarIcon()->bounds(), nullptr).right(),
                  recovery->avatarLabel()->convertRect(recovery->avatarLabel()->bounds(), nullptr).left());

        kit::Button* next = recovery->continueButton();
        bvtest::tapOn(window.get(), next);
        ASSERT_TRUE(bvtest::waitUntil([&] { return navigation->viewControllers().size() == 3; }));
        auto* step = qobject_cast<BVForgotPasswordCodeViewController*>(navigation->topViewController());
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->account, recovery->account);
        EXPECT_EQ(qobject_cast<BVForgotPasswordEmailCodeViewController*>(step) != nullptr, c.mail);
        // The step sends its first code as it opens, under the blocking overlay, which would take the
        // tap on Cancel below until the answer comes.
        ASSERT_TRUE(bvtest::waitUntil([&] {
            return server->requestCount(QString::fromLatin1(c.sendCode)) == 1 &&
                   !(BVProgressHUD::isShowNow() && BVProgressHUD::shared()->isBlocking());
        }));
        navigation->popViewController(false);
        kit::KeyboardManager::resignFirstResponder();  // the code step's field may have taken the keys
        time.settle(400);
        window->layoutIfNeeded();
        kit::Button* cancel = recovery->cancelButton();
        bvtest::tapOn(window.get(), cancel);
        ASSERT_TRUE(bvtest::waitUntil([&] { return navigation->viewControllers().size() == 1; }));
    }
}

// The main road of signing in, typed and tapped: the account on the first screen leads to the
// password step, whose field takes the keys as it appears; a wrong password is refused by the
// broker and leaves the flow open, signed out; the right one signs in and closes the flow.
TEST_F(SignInScreens, TheAccountAndPasswordStepsSignInAndAWrongPasswordIsRefused) {
    QStringList toasts;  // as the app shows the request manager's messages
    BVApiManager::setToastPresenter([&toasts](int, const QString& text) { toasts.append(text); });
    auto* login = new BVLoginViewController;
    root->present(new kit::NavigationController(login), false);
    window->layoutIfNeeded();
    const auto tapView = [this](kit::View* v) { tapOn(v); };
    type(login->phoneNumberView()->textField(), "demo@brisvale.example");
    ASSERT_TRUE(bvtest::waitUntil([&] { return login->loginButton()->isEnabled(); }));
    tapView(login->loginButton());
    BVLoginPasswordViewController* password = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        password = qobject_cast<BVLoginPasswordViewController*>(login->navigationController()->topViewController());
        return password != nullptr;
    }));
    time.settle(600);
    // The step's field has the keys as the step appears: what is typed goes in without a tap.
    kit::TextField* field = password->verifyView()->pwdTextField();
    EXPECT_TRUE(field->isFirstResponder());
    QTest::keyClicks(window->focusWidget(), QStringLiteral("Demo"));
    EXPECT_EQ(field->text(), "Demo");
    const QString attempt = QStringLiteral("app.user/two_step_login");
    const struct {
        const char* typed;
        bool signsIn;
    } tries[] = {{"Wrong1234!", false}, {"Demo1234!", true}};
    int sentSoFar = 0;
    for (const auto& t : tries) {
        password->verifyView()->pwdTextField()->setText(QString());
        type(password->verifyView()->pwdTextField(), t.typed);
        ASSERT_TRUE(bvtest::waitUntil([&] { return password->nextButton()->isEnabled(); })) << t.typed;
        tapView(password->nextButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return server->requestCount(attempt) == sentSoFar + 1; })) << t.typed;
        ++sentSoFar;
        if (t.signsIn) break;
        time.settle(1000);
        EXPECT_EQ(successes, 0);
        EXPECT_FALSE(signedIn());
        EXPECT_NE(root->presentedViewController(), nullptr) << "the flow stays for another try";
        EXPECT_EQ(toasts, QStringList{"Incorrect account or password"}) << "the broker's reason is shown";
    }
    ASSERT_TRUE(bvtest::waitUntil([&] { return successes == 1; }));
    EXPECT_TRUE(signedIn());
    EXPECT_TRUE(bvtest::waitUntil([&] { return root->presentedViewController() == nullptr; }));
}

// Registering by mail, typed and tapped through its three screens: the address leads to the code
// step, "发送" has the broker mail a code, the typed code leads to the password step, and the
// password creates the account, signs it in and goes on to the identity form.
TEST_F(SignInScreens, RegisteringByMailTypesTheAddressTheMailedCodeAndAPassword) {
    kit::ViewController* identityForm = nullptr;
    BVRouteScreens::add(BVScreenName::registrationVerify, [&identityForm] { return identityForm = new kit::ViewController; });
    auto* registration = new BVRegisterViewController;
    root->present(new kit::NavigationController(registration), false);
    window->layoutIfNeeded();
    kit::NavigationController* navigation = registration->navigationController();
    const auto tapView = [this](kit::View* v) {
        time.settle(400);
        tapOn(v);
    };
    const QString address = QStringLiteral("new.trader@brisvale.example");
    type(registration->phoneNumberView()->textField(), address);
    ASSERT_TRUE(bvtest::waitUntil([&] { return registration->nextButton()->isEnabled(); }));
    tapView(registration->nextButton());
    BVRegisterCodeViewController* codeStep = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (codeStep = qobject_cast<BVRegisterCodeViewController*>(navigation->topViewController())); }));

    tapView(codeStep->views().verifyView->sendButton());
    QString code;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        for (const QJsonValue& v : server->state().loginBook().outbox())
            if (v["to"].toString() == address) code = v["code"].toString();
        return !code.isEmpty();
    }));
    type(codeStep->views().verifyView->textField(), code);
    ASSERT_TRUE(bvtest::waitUntil([&] { return codeStep->views().nextButton->isEnabled(); }));
    tapView(codeStep->views().nextButton);
    BVRegisterSetPasswordVC* passwordStep = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (passwordStep = qobject_cast<BVRegisterSetPasswordVC*>(navigation->topViewController())); }));

    type(passwordStep->passwordView()->pwdTextField(), "Trader1234!");
    ASSERT_TRUE(bvtest::waitUntil([&] { return passwordStep->nextButton()->isEnabled(); }));
    tapView(passwordStep->nextButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return successes == 1; }));
    EXPECT_TRUE(signedIn());
    EXPECT_TRUE(server->state().userIdForAccount(address, QString()).has_value());
    EXPECT_TRUE(bvtest::waitUntil([&] { return identityForm && navigation->topViewController() == identityForm; }));
    BVRouteScreens::add(BVScreenName::registrationVerify, nullptr);
}

// The new account's password with a credential the broker does not know: the confirmation is
// refused with the broker's reason; nobody is signed in and the screen stays for another try.
TEST_F(SignInScreens, ANewAccountsPasswordWithAnUnknownCredentialIsRefusedAndStays) {
    QStringList toasts;
    BVApiManager::setToastPresenter([&toasts](int, const QString& text) { toasts.append(text); });
    auto* navigation = new kit::NavigationController(new kit::ViewController);
    window->setRootViewController(navigation);
    auto* password = new BVRegisterSetPasswordVC;
    password->credentialsModel.credentials = QStringLiteral("unknown");
    navigation->pushViewController(password, false);
    window->layoutIfNeeded();
    time.settle(400);
    kit::KeyboardManager::resignFirstResponder();
    time.settle(400);
    type(password->passwordView()->pwdTextField(), QStringLiteral("Trader1234!"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return password->nextButton()->isEnabled(); }));
    tapOn(password->nextButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !toasts.isEmpty(); }));
    EXPECT_EQ(server->requestCount(QStringLiteral("app.user/credentials_register")), 1);
    EXPECT_FALSE(toasts.first().isEmpty());
    EXPECT_FALSE(signedIn());
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(navigation->topViewController(), password);
    EXPECT_TRUE(password->nextButton()->isEnabled());
}

// A user with two-step sign-in: the right password leads to the code step, whose first code the
// broker mails at once; the typed code signs in and closes the flow.
TEST_F(SignInScreens, ATwoStepUserTypesTheMailedCodeOnTheThirdScreen) {
    auto* login = new BVLoginViewController;
    root->present(new kit::NavigationController(login), false);
    window->layoutIfNeeded();
    kit::NavigationController* navigation = login->navigationController();
    const auto tapView = [this](kit::View* v) {
        time.settle(400);
        tapOn(v);
    };
    const QString address = QStringLiteral("twostep@brisvale.example");
    type(login->phoneNumberView()->textField(), address);
    ASSERT_TRUE(bvtest::waitUntil([&] { return login->loginButton()->isEnabled(); }));
    tapView(login->loginButton());
    BVLoginPasswordViewController* password = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (password = qobject_cast<BVLoginPasswordViewController*>(navigation->topViewController())); }));
    type(password->verifyView()->pwdTextField(), "Demo1234!");
    ASSERT_TRUE(bvtest::waitUntil([&] { return password->nextButton()->isEnabled(); }));
    tapView(password->nextButton());
    BVLoginCodeViewController* codeStep = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (codeStep = qobject_cast<BVLoginCodeViewController*>(navigation->topViewController())); }));
    EXPECT_EQ(successes, 0);
    QString code;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        for (const QJsonValue& v : server->state().loginBook().outbox())
            if (v["to"].toString() == address) code = v["code"].toString();
        return !code.isEmpty();
    }));
    // The step goes away with the sign-in: it is watched through a guard, so a wait that outlives
    // it reads nothing freed.
    QPointer<BVLoginCodeViewController> step(codeStep);
    type(step->views().verifyView->textField(), code);
    ASSERT_TRUE(bvtest::waitUntil([&] { return successes == 1 || (step && step->views().nextButton->isEnabled()); }));
    if (successes == 0) tapView(step->views().nextButton);
    ASSERT_TRUE(bvtest::waitUntil([&] { return successes == 1; }));
    EXPECT_TRUE(signedIn());
    EXPECT_TRUE(bvtest::waitUntil([&] { return root->presentedViewController() == nullptr; }));
}

// Return through every sign-in, registration and code step (and the password steps of a change), typed as a keyboard types it (into the
// field that has the focus), on a short phone: each field being edited lies above the keyboard;
// Return in an earlier field moves to the next; in the step's last field it ends the editing and
// presses the step's button. A referral field folded away is skipped.
TEST_F(SignInScreens, ReturnMovesThroughEachStepsFieldsAndPressesItsButtonAfterTheLast) {
    window = std::make_unique<kit::Window>(kit::DeviceProfile::phoneCompact());
    kit::KeyboardManager& manager = kit::KeyboardManager::shared();
    manager.setEnabled(true);  // as the app starts it
    manager.setToolbarEnabled(true);
    struct Step {
        const char* name;
        std::function<kit::ViewController*()> make;
        std::function<QList<kit::TextField*>(kit::ViewController*)> fields;  // in the order Return visits them
        std::function<kit::Button*(kit::ViewController*)> button;
        QStringList typed;
        std::function<void(BVSignInTestTap)> prepare = {};  // before the first field
        bool opensPasswordStep = false;
    };
    const auto registration = [] { return new BVRegisterViewController; };
    const QString mail = QStringLiteral("new.trader@brisvale.example");
    const Step steps[] = {
        {"account", [] { return new BVLoginViewController; },
         [](kit::ViewController* s) { return QList<kit::TextField*>{static_cast<BVLoginViewController*>(s)->phoneNumberView()->textField()}; },
         [](kit::ViewController* s) { return static_cast<BVLoginViewController*>(s)->loginButton(); }, {"demo@brisvale.example"}, {}, true},
        {"password",
         [] {
             auto* s = new BVLoginPasswordViewController;
             s->type = BVLoginType::email;
             s->account = QStringLiteral("demo@brisvale.example");
             return s;
         },
         [](kit::ViewController* s) { return QList<kit::TextField*>{static_cast<BVLoginPasswordViewController*>(s)->verifyView()->pwdTextField()}; },
         [](kit::ViewController* s) { return static_cast<BVLoginPasswordViewController*>(s)->nextButton(); }, {"Demo1234!"}},
        {"two-step code",
         [] {
             auto* s = new BVLoginCodeViewController;
             s->loginInfoModel.account = QStringLiteral("twostep@brisvale.example");
             return s;
         },
         [](kit::ViewController* s) { return QList<kit::TextField*>{static_cast<BVLoginCodeViewController*>(s)->views().verifyView->textField()}; },
         [](kit::ViewController* s) { return static_cast<BVLoginCodeViewController*>(s)->views().nextButton; }, {"123"}},
        {"registration, referral folded", registration,
         [](kit::ViewController* s) { return QList<kit::TextField*>{static_cast<BVRegisterViewController*>(s)->phoneNumberView()->textField()}; },
         [](kit::ViewController* s) { return static_cast<BVRegisterViewController*>(s)->nextButton(); }, {mail}},
        {"registration, referral open", registration,
         [](kit::ViewController* s) {
             auto* r = static_cast<BVRegisterViewController*>(s);
             return QList<kit::TextField*>{r->phoneNumberView()->textField(), r->referralField()};
         },
         [](kit::ViewController* s) { return static_cast<BVRegisterViewController*>(s)->nextButton(); }, {mail, "ABC123"},
         [](BVSignInTestTap t) { t.tap(static_cast<BVRegisterViewController*>(t.screen)->selectButton()); }},
        {"registration code",
         [mail] {
             auto* s = new BVRegisterCodeViewController;
             s->handOver.account = mail;
             return s;
         },
         [](kit::ViewController* s) { return QList<kit::TextField*>{static_cast<BVRegisterCodeViewController*>(s)->views().verifyView->textField()}; },
         [](kit::ViewController* s) { return static_cast<BVRegisterCodeViewController*>(s)->views().nextButton; }, {"123"}},
        {"recovery code",
         [mail] {
             auto* s = new BVForgotPasswordEmailCodeViewController;
             s->account = mail;
             return s;
         },
         [](kit::ViewController* s) { return QList<kit::TextField*>{static_cast<BVForgotPasswordCodeViewController*>(s)->views().verifyView->textField()}; },
         [](kit::ViewController* s) { return static_cast<BVForgotPasswordCodeViewController*>(s)->views().nextButton; }, {"123"}},
        {"new account's password", [] { return new BVRegisterSetPasswordVC; },
         [](kit::ViewController* s) { return QList<kit::TextField*>{static_cast<BVRegisterSetPasswordVC*>(s)->passwordView()->pwdTextField()}; },
         [](kit::ViewController* s) { return static_cast<BVRegisterSetPasswordVC*>(s)->nextButton(); }, {"Trader1234!"}},
        {"reset password", [] { return new BVResetPasswordViewController; },
         [](kit::ViewController* s) {
             auto* r = static_cast<BVResetPasswordViewController*>(s);
             return QList<kit::TextField*>{r->resetView()->pwdTextField(), r->verifyView()->pwdTextField()};
         },
         [](kit::ViewController* s) { return static_cast<BVResetPasswordViewController*>(s)->nextButton(); }, {"Trader1234!", "Trader1234!"}},
        {"current password before a change", [] { return new BVChangeVerifyPasswordViewController; },
         [](kit::ViewController* s) { return QList<kit::TextField*>{static_cast<BVChangeVerifyPasswordViewController*>(s)->verifyView()->pwdTextField()}; },
         [](kit::ViewController* s) { return static_cast<BVChangeVerifyPasswordViewController*>(s)->nextButton(); }, {"Demo1234!"}},
        {"changed password", [] { return new BVChangePasswordViewController; },
         [](kit::ViewController* s) {
             auto* c = static_cast<BVChangePasswordViewController*>(s);
             return QList<kit::TextField*>{c->resetView()->pwdTextField(), c->verifyView()->pwdTextField()};
         },
         [](kit::ViewController* s) { return static_cast<BVChangePasswordViewController*>(s)->nextButton(); }, {"Trader1234!", "Trader1234!"}},
    };
    // A click as the window system delivers it, to the editor under the pointer, which takes the focus.
    const auto click = [this](kit::TextField* field) {
        window->layoutIfNeeded();
        QTest::mouseClick(field->lineEdit(), Qt::LeftButton, Qt::NoModifier, field->lineEdit()->rect().center());
        time.settle(400);
        window->layoutIfNeeded();
    };
    const auto pressReturn = [this] {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Return);
        time.settle(400);
        window->layoutIfNeeded();
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        auto* navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        kit::ViewController* screen = step.make();
        navigation->pushViewController(screen, false);
        time.settle(600);
        window->layoutIfNeeded();
        if (step.prepare) {
            step.prepare({screen, [this](kit::View* v) { tapOn(v); }});
            time.settle(600);
            window->layoutIfNeeded();
        }
        const QList<kit::TextField*> fields = step.fields(screen);
        kit::Button* button = step.button(screen);
        int presses = 0;
        rx::DisposeBag pressesBag;
        pressesBag.insert(button->tap().subscribe([&presses](const rx::Unit&) { ++presses; }));

        // Where the screen's navigation bars stand before the keys rise.
        std::vector<std::pair<BaseNavigationBar*, QPoint>> bars;
        for (BaseNavigationBar* bar : screen->view()->findChildren<BaseNavigationBar*>())
            if (bar->isVisible()) bars.emplace_back(bar, bar->mapTo(window.get(), QPoint()));
        click(fields.first());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            kit::TextField* field = fields[i];
            ASSERT_TRUE(field->isFirstResponder()) << i;
            ASSERT_EQ(QApplication::focusWidget(), field->lineEdit()) << i;
            ASSERT_TRUE(kit::Keyboard::isVisible(window.get())) << i;
            const QRectF keys = kit::Keyboard::frame(window.get());
            EXPECT_LE(field->convertRect(field->bounds(), nullptr).bottom(), keys.top() + 0.5) << i;
            // The step's button shows above the keys with the field where both fit under the bar
            // (else the field stands right under it), and the bar keeps its place.
            const QRectF shownField = field->convertRect(field->bounds(), nullptr);
            const QRectF shownButton = button->convertRect(button->bounds(), nullptr);
            double barBottom = window->statusBarHeight();
            for (const auto& [bar, place] : bars) barBottom = std::max(barBottom, double(place.y() + bar->height()));
            if (shownButton.bottom() - shownField.top() + 10 <= keys.top() - barBottom) {
                EXPECT_LE(shownButton.bottom(), keys.top() + 0.5) << i;
            } else {
                EXPECT_NEAR(shownField.top(), barBottom, 1) << i;
            }
            for (const auto& [bar, place] : bars) {
                EXPECT_EQ(bar->mapTo(window.get(), QPoint()), place) << i;
                EXPECT_LE(bar->mapTo(window.get(), QPoint(0, bar->height())).y(), field->mapTo(window.get(), QPoint()).y()) << i;
            }
            if (i + 1 == fields.size() && i == 0) {
                // An empty step: Return ends the editing and leaves the disabled button alone.
                if (!button->isEnabled()) {
                    pressReturn();
                    EXPECT_FALSE(kit::Keyboard::isVisible(window.get()));
                    EXPECT_EQ(presses, 0);
                    click(field);
                    ASSERT_TRUE(field->isFirstResponder());
                }
            }
            QTest::keyClicks(QApplication::focusWidget(), step.typed.at(i));
            time.settle(400);
            window->layoutIfNeeded();
            if (i + 1 == fields.size()) {
                ASSERT_TRUE(bvtest::waitUntil([&] { return button->isEnabled(); }));
            }
            pressReturn();
            if (i + 1 < fields.size()) {
                EXPECT_EQ(presses, 0) << "an earlier field moves on, it does not press";
            }
        }
        EXPECT_EQ(presses, 1);
        if (step.opensPasswordStep) {
            // The e-mail goes on to the password step as a tap on "Next" does, whose field then
            // has the keys.
            BVLoginPasswordViewController* next = nullptr;
            ASSERT_TRUE(bvtest::waitUntil([&] { return (next = qobject_cast<BVLoginPasswordViewController*>(navigation->topViewController())); }));
            EXPECT_TRUE(bvtest::waitUntil([&] { return next->verifyView()->pwdTextField()->isFirstResponder(); }));
        } else {
            EXPECT_FALSE(kit::Keyboard::isVisible(window.get()));
        }
        pressesBag = rx::DisposeBag();
        kit::KeyboardManager::resignFirstResponder();
        BVProgressHUD::hide();
        time.settle(1000);
    }
    manager.setToolbarEnabled(false);
    manager.setEnabled(false);
}
