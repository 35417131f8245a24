// The sign-in steps in a window against the simulated broker: the code steps, recovery, the new
// password, the first screens' links and a referral code from a link.
#include "SignInScreens.h"
#include "account/login/BVLoginPhoneSelect.h"
#include "foundation/palette/TextColors.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "network/keys/BVNetworkNotificationNames.h"

// Each code step: a wrong code, typed, is sent once at its sixth character and refused with the
// broker's reason; the step stays. Its "没有收到验证码?" opens the sheet of its channel, whose
// customer-service link, tapped, closes the sheet and opens customer service on the step's stack.
TEST_F(SignInScreens, EachCodeStepRefusesAWrongCodeAndItsHelpLinkLeadsToCustomerService) {
    QStringList toasts;
    BVApiManager::setToastPresenter([&toasts](int, const QString& text) { toasts.append(text); });
    QStringList opened;
    appNavigator().handle(QStringLiteral("bv://account/customer/service"), [&opened](const QUrl& url, const QVariantMap&, QObject* context) {
        if (qobject_cast<kit::NavigationController*>(context)) opened << url.toString();
        return true;
    });
    struct Step {
        const char* name;
        std::function<kit::ViewController*()> make;
        std::function<const BVCodeStepViews&(kit::ViewController*)> views;
        const char* submits;  // the request a code is sent with
        bool sms;
    };
    const Step steps[] = {
        {"two-step sign-in",
         [] {
             auto* s = new BVLoginCodeViewController;
             s->loginInfoModel.account = QStringLiteral("twostep@brisvale.example");
             s->loginInfoModel.credentials = QStringLiteral("stale");
             s->loginInfoModel.twoStepVerify = BVLoginType::email;
             return s;
         },
         [](kit::ViewController* s) -> const BVCodeStepViews& { return static_cast<BVLoginCodeViewController*>(s)->views(); },
         "app.user/credentials_login", false},
        {"registration",
         [] {
             auto* s = new BVRegisterCodeViewController;
             s->handOver.loginType = BVLoginType::mobile;
             s->handOver.countryCode = QStringLiteral("+44");
             s->handOver.account = QStringLiteral("7400999777");
             return s;
         },
         [](kit::ViewController* s) -> const BVCodeStepViews& { return static_cast<BVRegisterCodeViewController*>(s)->views(); },
         "app.user/get_credentials", true},
        {"recovery by mail",
         [] {
             auto* s = new BVForgotPasswordEmailCodeViewController;
             s->account = QStringLiteral("demo@brisvale.example");
             return s;
         },
         [](kit::ViewController* s) -> const BVCodeStepViews& { return static_cast<BVForgotPasswordCodeViewController*>(s)->views(); },
         "app.user/get_credentials", false},
        {"recovery by SMS",
         [] {
             auto* s = new BVForgotPasswordSMSCodeViewController;
             s->account = QStringLiteral("44-7400123456");
             return s;
         },
         [](kit::ViewController* s) -> const BVCodeStepViews& { return static_cast<BVForgotPasswordCodeViewController*>(s)->views(); },
         "app.user/get_credentials", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        toasts.clear();
        opened.clear();
        auto* start = new kit::ViewController;
        auto* navigation = new kit::NavigationController(start);
        window->setRootViewController(navigation);
        kit::ViewController* screen = step.make();
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
        time.settle(1000);
        toasts.clear();  // a refused first code would say so too; the code below is what is asked about
        const int before = server->requestCount(QString::fromLatin1(step.submits));
        type(step.views(screen).verifyView->textField(), QStringLiteral("000000"));
        ASSERT_TRUE(bvtest::waitUntil([&] { return !toasts.isEmpty(); }));
        EXPECT_EQ(server->requestCount(QString::fromLatin1(step.submits)), before + 1);
        EXPECT_FALSE(toasts.first().isEmpty());
        EXPECT_EQ(navigation->topViewController(), screen);
        EXPECT_EQ(step.views(screen).verifyView->textField()->text(), "000000");
        EXPECT_FALSE(signedIn());

        tapOn(step.views(screen).forgetBtn);
        time.settle(700);
        kit::ViewController* shown = screen->presentedViewController();
        if (!shown) shown = navigation->presentedViewController();
        auto* sheet = qobject_cast<BVCodeNotFoundViewController*>(shown);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(qobject_cast<BVPhoneCodeNotFoundViewController*>(sheet) != nullptr, step.sms);
        window->layoutIfNeeded();
        kit::Label* tips = sheet->tipsLabel();
        const QString link = sys::localized(QStringLiteral("未收到验证码在线客服"));
        const int at = int(tips->text().indexOf(link));
        ASSERT_GE(at, 0);
        std::optional<QPointF> onLink;
        for (double y = 1; y < tips->bounds().height() && !onLink; y += 3)
            for (double x = 1; x < tips->bounds().width() && !onLink; x += 3) {
                const int index = tips->characterIndexAt({x, y});
                if (index >= at && index < at + link.size()) onLink = QPointF(x, y);
            }
        ASSERT_TRUE(onLink);
        bvtest::tap(window.get(), tips->convertPoint(*onLink, nullptr));
        time.settle(700);
        ASSERT_TRUE(bvtest::waitUntil([&] { return !opened.isEmpty(); }));
        EXPECT_EQ(opened, QStringList{"bv://account/customer/service"});
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        EXPECT_EQ(navigation->presentedViewController(), nullptr);
    }
    appNavigator().reset();
}

// A recovery by mail to its end, typed and tapped: the step has the first code mailed at once,
// the mailed code leads to the new password; two different passwords are refused before anything
// is sent; the same twice resets it, signs out, returns to the first screen and says so.
TEST_F(SignInScreens, ARecoveryTypesTheMailedCodeAndANewPasswordTwiceAndEndsSignedOut) {
    int signOuts = 0;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::signOut, [&signOuts](const sys::Notification&) { ++signOuts; }, bag);
    const QString address = QStringLiteral("demo@brisvale.example");
    auto* start = new kit::ViewController;
    auto* navigation = new kit::NavigationController(start);
    window->setRootViewController(navigation);
    auto* step = new BVForgotPasswordEmailCodeViewController;
    step->account = address;
    navigation->pushViewController(step, false);
    window->layoutIfNeeded();
    QString code;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        for (const QJsonValue& v : server->state().loginBook().outbox())
            if (v["to"].toString() == address) code = v["code"].toString();
        return !code.isEmpty();
    }));
    EXPECT_EQ(server->requestCount(QStringLiteral("app.ems/send")), 1);
    type(step->views().verifyView->textField(), code);
    BVResetPasswordViewController* reset = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (reset = qobject_cast<BVResetPasswordViewController*>(navigation->topViewController())); }));
    EXPECT_EQ(step->views().verifyView->textField()->text(), QString()) << "the used code is cleared";
    time.settle(600);

    const QString resetPath = QStringLiteral("app.user/credentials_resetpwd");
    type(reset->resetView()->pwdTextField(), QStringLiteral("Fresh2024"));
    type(reset->verifyView()->pwdTextField(), QStringLiteral("fresh2024"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return reset->nextButton()->isEnabled(); }));
    tapOn(reset->nextButton());
    time.settle(400);
    EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized("前后密码输入不一致"));
    EXPECT_EQ(server->requestCount(resetPath), 0);
    EXPECT_EQ(navigation->topViewController(), reset);

    reset->verifyView()->pwdTextField()->setText(QString());
    type(reset->verifyView()->pwdTextField(), QStringLiteral("Fresh2024"));
    BVServiceLog::clear();
    tapOn(reset->nextButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return navigation->viewControllers().size() == 1; }));
    EXPECT_EQ(server->requestCount(resetPath), 1);
    EXPECT_EQ(sent.count(QStringLiteral("app.message/unbind_fcm_token")), 0) << "nobody was signed in";
    EXPECT_EQ(signOuts, 1);
    EXPECT_FALSE(signedIn());
    EXPECT_TRUE(BVServiceLog::calls("attribution").isEmpty()) << "a changed password is no expired session";
    EXPECT_TRUE(bvtest::waitUntil([&] { return BVProgressHUD::shared()->text() == sys::localized("密码修改成功，请重新登录"); }))
        << BVProgressHUD::shared()->text().toStdString();
    EXPECT_TRUE(server->state().login(address, QString(), QStringLiteral("Fresh2024")).has_value());
}

// The new password's two ways back: the bar's back button skips the code step and shows the first
// recovery step at once; a credential that has run out is said so at the confirmation, which
// returns to the code step to verify again, and nothing is sent.
TEST_F(SignInScreens, TheNewPasswordGoesBackPastTheCodeStepOrToItWhenTheCredentialRanOut) {
    for (const bool expired : {false, true}) {
        SCOPED_TRACE(expired ? "expired" : "back");
        auto* navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        auto* first = new BVForgotPasswordViewController;
        first->type = BVLoginType::email;
        first->account = QStringLiteral("demo@brisvale.example");
        auto* step = new BVForgotPasswordEmailCodeViewController;
        step->account = first->account;
        auto* reset = new BVResetPasswordViewController;
        reset->model.credentials = QStringLiteral("stale");
        reset->model.expiretime = expired ? QStringLiteral("1") : QString::number(QDateTime::currentSecsSinceEpoch() + 600);
        for (kit::ViewController* screen : std::initializer_list<kit::ViewController*>{first, step, reset}) navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
        time.settle(600);
        kit::KeyboardManager::resignFirstResponder();
        time.settle(400);
        if (!expired) {
            tapOn(reset->xNavBar()->leftButton());
            EXPECT_EQ(navigation->topViewController(), first) << "at once, without the push back";
            ASSERT_EQ(navigation->viewControllers().size(), 2);
            continue;
        }
        BVProgressHUD::hide();
        type(reset->resetView()->pwdTextField(), QStringLiteral("Fresh2024"));
        type(reset->verifyView()->pwdTextField(), QStringLiteral("Fresh2024"));
        tapOn(reset->nextButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return navigation->topViewController() == step; }));
        EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized("凭证已过期，请重新验证"));
        EXPECT_EQ(server->requestCount(QStringLiteral("app.user/credentials_resetpwd")), 0);
    }
}

// The first recovery step's two buttons share the page's width about its centre, also once the
// window has a new width (a tablet turned or resized); "取消" goes back and nothing else.
TEST_F(SignInScreens, TheRecoveryButtonsKeepTheirHalvesOfANewWidth) {
    window->setProfile(kit::DeviceProfile::tablet());
    auto* navigation = new kit::NavigationController(new kit::ViewController);
    window->setRootViewController(navigation);
    auto* first = new BVForgotPasswordViewController;
    first->type = BVLoginType::mobile;
    first->account = QStringLiteral("86-13812345678");
    navigation->pushViewController(first, false);
    window->layoutIfNeeded();
    EXPECT_EQ(first->continueButton()->title(), sys::localized("继续"));
    for (const kit::Orientation turned : {kit::Orientation::Portrait, kit::Orientation::Landscape}) {
        window->setOrientation(turned);
        window->layoutIfNeeded();
        const QRectF page = first->view()->convertRect(first->view()->bounds(), nullptr);
        const QRectF cancel = first->cancelButton()->convertRect(first->cancelButton()->bounds(), nullptr);
        const QRectF go = first->continueButton()->convertRect(first->continueButton()->bounds(), nullptr);
        const int at = int(page.width());
        EXPECT_NEAR(cancel.left() - page.left(), scaledToWidth(16), 0.5) << at;
        EXPECT_NEAR(page.center().x() - cancel.right(), scaledToWidth(8), 0.5) << at;
        EXPECT_NEAR(go.left() - page.center().x(), scaledToWidth(8), 0.5) << at;
        EXPECT_NEAR(page.right() - go.right(), scaledToWidth(16), 0.5) << at;
    }
    tapOn(first->cancelButton());
    EXPECT_TRUE(bvtest::waitUntil([&] { return navigation->viewControllers().size() == 1; }));
}

// The links of the first screens, tapped: the login screen's "创建Brisvale账号" opens registration
// on its stack; its country selector, once the account reads as a number, opens the picker marked
// with the chosen country, whose tapped row the selector then shows; the password step's
// "忘记密码?" opens recovery with the account as the server names it; the registration's two
// statement words open their pages, the rest of its consent line nothing, and the line follows a
// theme switch.
TEST_F(SignInScreens, TheFirstScreensLinksOpenWhereTheySay) {
    QStringList opened;
    for (const char* route : {"bv://user/register", "bv://page/info_webview"})
        appNavigator().handle(QString::fromLatin1(route), [&opened](const QUrl& url, const QVariantMap&, QObject* context) {
            if (qobject_cast<kit::NavigationController*>(context)) opened << url.toString();
            return true;
        });
    BVCountryStore::shared().countryList().accept({country("DE", "Germany", "+49"), country("GB", "United Kingdom", "+44")});
    BVIpInfoModel ip;
    ip.ip = QStringLiteral("81.2.69.160");
    ip.country = QStringLiteral("GB");
    BVCountryStore::shared().ipInfo().accept(ip);

    auto* login = new BVLoginViewController;
    root->present(new kit::NavigationController(login), false);
    kit::NavigationController* navigation = login->navigationController();
    window->layoutIfNeeded();
    tapOn(login->createButton());
    EXPECT_EQ(opened, QStringList{"bv://user/register"});

    BVLoginPhoneSelect* selector = login->phoneNumberView()->phoneSelectView();
    type(login->phoneNumberView()->textField(), QStringLiteral("7400123456"));
    window->layoutIfNeeded();
    EXPECT_EQ(selector->codeLabel()->text(), "+44");
    // Its drop-down triangle is a shape in the theme's text colour, through a switch of theme.
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        EXPECT_EQ(selector->triangleImageView()->image().renderingMode(), kit::Image::RenderingMode::Template);
        EXPECT_EQ(selector->triangleImageView()->tintColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
    }
    tapOn(selector);
    time.settle(700);
    auto* picker = qobject_cast<BVCountryListViewController*>(login->presentedViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->countryCode, "GB");
    ASSERT_TRUE(bvtest::waitUntil([&] { return picker->tableView() && picker->tableView()->numberOfSections() == 2; }));
    window->layoutIfNeeded();
    tapOn(picker->tableView()->cellForRow({0, 0}));  // Germany
    ASSERT_TRUE(bvtest::waitUntil([&] { return login->presentedViewController() == nullptr; }));
    EXPECT_EQ(selector->codeLabel()->text(), "+49");

    auto* password = new BVLoginPasswordViewController;
    password->type = BVLoginType::mobile;
    password->code = QStringLiteral("+44");
    password->account = QStringLiteral("7400123456");
    navigation->pushViewController(password, false);
    window->layoutIfNeeded();
    tapOn(password->forgetButton());
    BVForgotPasswordViewController* recovery = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (recovery = qobject_cast<BVForgotPasswordViewController*>(navigation->topViewController())); }));
    EXPECT_EQ(recovery->type, BVLoginType::mobile);
    EXPECT_EQ(recovery->account, "44-7400123456");

    BVStatementModel statements;
    for (const auto& [type, name] : {std::pair{"CUSTOMER_AGREEMENT", "Service Agreement"}, std::pair{"PRIVACY_POLICY", "Privacy Terms"}}) {
        BVStatementItemModel item;
        item.type = QString::fromLatin1(type);
        item.name = QString::fromLatin1(name);
        item.url = QStringLiteral("https://brisvale.example/legal/") + QString::fromLatin1(type).toLower();
        statements.statements.append(item);
    }
    BVAppInfoStore::shared().statement().accept(statements);
    auto* registration = new BVRegisterViewController;
    navigation->pushViewController(registration, false);
    window->layoutIfNeeded();
    kit::Label* consent = registration->agreeLabel();
    // A point on the middle character of a word of the line (clear of the check box's grown touch
    // area at the line's start), found by asking the label.
    const auto pointOn = [consent](const QString& word) -> std::optional<QPointF> {
        const int middle = int(consent->text().indexOf(word)) + int(word.size()) / 2;
        for (double y = 1; y < consent->bounds().height(); y += 2)
            for (double x = 1; x < consent->bounds().width(); x += 2)
                if (consent->characterIndexAt({x, y}) == middle) return consent->convertPoint({x, y}, nullptr);
        return std::nullopt;
    };
    opened.clear();
    for (const char* word : {"服务协议", "隐私条款"}) {
        const std::optional<QPointF> point = pointOn(sys::localized(QString::fromUtf8(word)));
        ASSERT_TRUE(point) << word;
        bvtest::tap(window.get(), *point);
        time.settle(400);
    }
    const std::optional<QPointF> elsewhere = pointOn(consent->text().left(12));
    ASSERT_TRUE(elsewhere);
    bvtest::tap(window.get(), *elsewhere);
    time.settle(400);
    ASSERT_EQ(opened.size(), 2) << opened.join(' ').toStdString();
    for (int i = 0; i < 2; ++i) {
        const QUrlQuery query{QUrl(opened[i])};
        EXPECT_TRUE(opened[i].startsWith("bv://page/info_webview")) << opened[i].toStdString();
        EXPECT_EQ(query.queryItemValue("a", QUrl::FullyDecoded), statements.statements[i].url);
        EXPECT_EQ(query.queryItemValue("b", QUrl::FullyDecoded), statements.statements[i].name);
    }
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        EXPECT_EQ(consent->attributedText().attributesAt(0).color, GlobalPicker::themeTextPrimary().at(theme)) << theme;
        const int link = int(consent->text().indexOf(sys::localized("服务协议")));
        EXPECT_EQ(consent->attributedText().attributesAt(link).color, GlobalPicker::themeBlueColor()) << theme;
    }
    appNavigator().reset();
    BVCountryStore::shared().countryList().accept({});
    BVCountryStore::shared().ipInfo().accept(std::nullopt);
    BVAppInfoStore::shared().statement().accept(std::nullopt);
}

// A referral code that came with a link: the registration hides its referral fold-out for good,
// "下一步" moves up to 26 below the account, and the code step is handed what the (untouched)
// referral field holds.
TEST_F(SignInScreens, AReferralCodeFromALinkHidesTheFoldOutAndMovesNextUnderTheAccount) {
    BVPendingLinksStore::shared().deepLinkCode().accept(QStringLiteral("DEEP42"));
    auto* registration = new BVRegisterViewController;
    root->present(new kit::NavigationController(registration), false);
    ASSERT_NE(registration->selectButton(), nullptr);
    EXPECT_FALSE(registration->selectButton()->isHidden()) << "the code is taken a turn of the main queue later";
    time.settle(100);
    window->layoutIfNeeded();
    EXPECT_TRUE(registration->selectButton()->isHidden());
    EXPECT_TRUE(registration->selectArrow()->isHidden());
    const QRectF account = registration->phoneNumberView()->convertRect(registration->phoneNumberView()->bounds(), nullptr);
    const QRectF next = registration->nextButton()->convertRect(registration->nextButton()->bounds(), nullptr);
    EXPECT_NEAR(next.top(), account.bottom() + scaledToWidth(26), 0.5);
    EXPECT_NEAR(next.height(), scaledToWidth(50), 0.5);
    type(registration->phoneNumberView()->textField(), QStringLiteral("new.trader@brisvale.example"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return registration->nextButton()->isEnabled(); }));
    tapOn(registration->nextButton());
    BVRegisterCodeViewController* step = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (step = qobject_cast<BVRegisterCodeViewController*>(registration->navigationController()->topViewController())); }));
    EXPECT_EQ(step->handOver.account, "new.trader@brisvale.example");
    EXPECT_EQ(step->handOver.inviteCode, QString());
    BVPendingLinksStore::shared().deepLinkCode().accept(std::nullopt);
}
