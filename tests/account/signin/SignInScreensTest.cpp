// The sign-in screens in a window against the simulated broker: the outside sign-in buttons, how a
// finished sign-in closes its flow, and the country picker's taps.
#include "SignInScreens.h"
#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindEmailViewController.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/bindings/BVBindSetNewPasswordViewController.h"
#include "account/bindings/BVBindMobileSetNewPasswordViewController.h"
#include "account/security/BVTwoFactorViewController.h"
#include "account/security/BVTwoFactorEmailCodeViewController.h"
#include "account/security/BVTwoFactorSMSCodeViewController.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/palette/TextColors.h"
#include "support/Taps.h"

// Each outside service signs in through the broker, and the presented login flow closes.
TEST_F(SignInScreens, EachOutsideSignInSendsItsTokenAndClosesTheLoginFlow) {
    struct Case {
        const char* route;
        kit::Button* (BVLoginViewController::*button)() const;
    };
    for (const Case& c : {Case{"app.user/appleLogin", &BVLoginViewController::appleButton},
                          {"app.user/facebook_login2", &BVLoginViewController::facebookButton},
                          {"app.user/google_auth", &BVLoginViewController::googleButton}}) {
        clearLoginSession();
        auto* login = new BVLoginViewController;
        root->present(new kit::NavigationController(login), false);
        time.settle(400);
        kit::KeyboardManager::resignFirstResponder();  // the account field takes the keys, which lie over the buttons
        time.settle(400);
        const int before = successes;
        tapOn((login->*c.button)());
        ASSERT_TRUE(bvtest::waitUntil([&] { return successes == before + 1; })) << c.route;
        EXPECT_EQ(server->requestCount(QString::fromLatin1(c.route)), 1) << c.route;
        EXPECT_TRUE(signedIn()) << c.route;
        EXPECT_TRUE(bvtest::waitUntil([&] { return root->presentedViewController() == nullptr; })) << c.route;
    }
}

// A refused or cancelled outside sign-in, tapped on either first screen, sends nothing and says
// what each service's failure says (a cancelled Apple sheet as a failure, a cancelled Facebook
// login and a cancelled Google one not at all); the flow stays.
TEST_F(SignInScreens, AFailedOutsideSignInSendsNothingAndTellsTheUser) {
    struct Service {
        const char* route;
        const char* failed;     // the toast of a failure
        const char* cancelled;  // of a cancellation; none when null
    };
    const Service services[] = {{"app.user/appleLogin", "授权失败", "授权失败"},
                                {"app.user/google_auth", "Google Sign-In 授权失败", nullptr},
                                {"app.user/facebook_login2", "Facebook 登录失败", nullptr}};
    for (const bool registration : {false, true}) {
        for (const char* outcome : {"fail", "cancel"}) {
            qputenv("BRISVALE_SIGNIN", outcome);
            root = new kit::ViewController;
            window->setRootViewController(root);
            kit::ViewController* screen = registration ? static_cast<kit::ViewController*>(new BVRegisterViewController) : new BVLoginViewController;
            root->present(new kit::NavigationController(screen), false);
            time.settle(400);
            kit::KeyboardManager::resignFirstResponder();  // the account field takes the keys, which lie over the buttons
            time.settle(400);
            window->layoutIfNeeded();
            const std::array<kit::Button*, 3> buttons =
                registration ? std::array{static_cast<BVRegisterViewController*>(screen)->appleButton(), static_cast<BVRegisterViewController*>(screen)->googleButton(),
                                          static_cast<BVRegisterViewController*>(screen)->facebookButton()}
                             : std::array{static_cast<BVLoginViewController*>(screen)->appleButton(), static_cast<BVLoginViewController*>(screen)->googleButton(),
                                          static_cast<BVLoginViewController*>(screen)->facebookButton()};
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(std::string(services[i].route) + " " + outcome + (registration ? " on the registration" : " on the login"));
                BVProgressHUD::hide();
                tapOn(buttons[i]);
                const char* expected = QByteArray(outcome) == "fail" ? services[i].failed : services[i].cancelled;
                EXPECT_EQ(BVProgressHUD::isShowNow(), expected != nullptr);
                if (expected) { EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QString::fromUtf8(expected))); }
            }
            time.settle(60000);  // past any back-off or time-out
            for (const Service& service : services) {
                EXPECT_EQ(sent.count(QString::fromLatin1(service.route)), 0) << service.route;
                EXPECT_EQ(server->requestCount(QString::fromLatin1(service.route)), 0) << service.route;
            }
            EXPECT_EQ(successes, 0);
            EXPECT_NE(root->presentedViewController(), nullptr);
        }
    }
}

// Started from a screen of a tab (the registration pushed there), a sign-in goes back to the
// tab's first screen.
TEST_F(SignInScreens, ASignInStartedOffTheLoginScreenReturnsToTheStacksRoot) {
    auto* navigation = new kit::NavigationController(new kit::ViewController);
    window->setRootViewController(navigation);
    auto* registration = new BVRegisterViewController;
    navigation->pushViewController(registration, false);
    window->layoutIfNeeded();
    registration->appleButton()->sendActions(kit::ControlEvent::TouchUpInside);
    ASSERT_TRUE(bvtest::waitUntil([&] { return successes == 1; }));
    EXPECT_TRUE(bvtest::waitUntil([&] { return navigation->viewControllers().size() == 1; }));
}

// The picker marks the caller's country, gives a tapped one once and closes; its close button
// gives nothing. Its search field starts with the search picture, the close button is a picture;
// its top bar follows a rotation.
TEST_F(SignInScreens, TheCountryPickerMarksGivesATappedCountryOnceAndClosesWithoutOne) {
    kit::Theme::setIndex(0);
    BVCountryStore::shared().countryList().accept({country("DE", "Germany", "+49"), country("US", "United States", "+1")});
    QList<BVCountryModel> picked;
    for (bool closeOnly : {false, true}) {
        auto* picker = new BVCountryListViewController;
        picker->countryCode = "US";
        bag.insert(picker->countrySelectResult.asObservable().subscribe([&](const BVCountryModel& c) { picked.append(c); }));
        presentPanModal(root, picker);
        ASSERT_TRUE(bvtest::waitUntil([&] { return picker->tableView() && picker->tableView()->numberOfSections() == 2; }));
        time.settle(700);  // the sheet has risen
        window->layoutIfNeeded();
        EXPECT_EQ(picker->searchField()->placeholder(), sys::localized("搜索"));
        EXPECT_EQ(picker->searchIcon()->image().name(), "country_search_lt");
        EXPECT_EQ(picker->closeButton()->title(), QString());
        EXPECT_EQ(picker->closeButton()->backgroundImage().name(), "country_close_lt");
        kit::TableViewCell* us = picker->tableView()->cellForRow({1, 0});
        ASSERT_TRUE(us);
        const QList<kit::Label*> usLabels = us->findChildren<kit::Label*>();
        ASSERT_FALSE(usLabels.isEmpty());
        for (kit::Label* label : usLabels) EXPECT_EQ(label->textColor(), GlobalPicker::themeBlueColor());
        for (kit::Label* label : picker->tableView()->cellForRow({0, 0})->findChildren<kit::Label*>())
            EXPECT_NE(label->textColor(), GlobalPicker::themeBlueColor());
        if (closeOnly) {
            bvtest::tapOn(window.get(), picker->closeButton());
        } else {
            kit::TableViewCell* germany = picker->tableView()->cellForRow({0, 0});
            bvtest::tapOn(window.get(), germany);
        }
        ASSERT_TRUE(bvtest::waitUntil([&] { return root->presentedViewController() == nullptr; })) << closeOnly;
    }
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().countryCode, "DE");

    // Turned to landscape, the top bar keeps its 98 design points at the new width.
    auto* picker = new BVCountryListViewController;
    presentPanModal(root, picker);
    ASSERT_TRUE(bvtest::waitUntil([&] { return picker->topView() != nullptr; }));
    window->setOrientation(kit::Orientation::Landscape);
    window->layoutIfNeeded();
    EXPECT_NEAR(picker->topView()->frame().height(), scaledToWidth(98), 0.5);
    window->setOrientation(kit::Orientation::Portrait);
    window->layoutIfNeeded();
    EXPECT_NEAR(picker->topView()->frame().height(), scaledToWidth(98), 0.5);
    BVCountryStore::shared().countryList().accept({});
}

// The picker's other two roads to a country: typed letters cover the list with the matches (both
// marks kept), a tap on one gives it and closes; an emptied field uncovers the list. A finger on a
// letter of the index puts that letter's first country at the top of the list.
TEST_F(SignInScreens, ThePickersSearchGivesATappedMatchAndItsIndexScrollsToALetter) {
    kit::Theme::setIndex(0);
    QList<BVCountryModel> countries;
    for (const char* name : {"Austria", "Belgium", "Canada", "Denmark", "Egypt", "France", "Germany", "Hungary", "Ireland", "Japan", "Kenya",
                             "Latvia", "Mexico", "Norway", "Oman", "Peru", "Qatar", "Romania", "Spain", "Turkey"}) {
        BVCountryModel c;
        c.countryName = QString::fromLatin1(name);
        c.countryCode = c.countryName.left(2).toUpper();
        c.dialingCode = QStringLiteral("+%1").arg(countries.size() + 30);
        countries.append(c);
    }
    BVCountryStore::shared().countryList().accept(countries);
    QList<BVCountryModel> picked;
    auto* picker = new BVCountryListViewController;
    picker->countryCode = "GE";
    bag.insert(picker->countrySelectResult.asObservable().subscribe([&](const BVCountryModel& c) { picked.append(c); }));
    presentPanModal(root, picker);
    ASSERT_TRUE(bvtest::waitUntil([&] { return picker->tableView() && picker->tableView()->numberOfSections() == 20; }));
    time.settle(700);
    kit::KeyboardManager::resignFirstResponder();  // the window's first focus may have gone to the search field
    time.settle(400);
    window->layoutIfNeeded();

    // The index: a finger on the letter of France (the sixth) scrolls its row to the top.
    BVCountryIndexBar* bar = picker->indexBar();
    ASSERT_EQ(bar->letters().size(), 20);
    const QRectF barFrame = bar->convertRect(bar->bounds(), nullptr);
    const QPointF onF(barFrame.center().x(), barFrame.top() + bar->sectionHeight() * 5.5);
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, onF);
    time.settle(50);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, onF);
    time.settle(400);
    window->layoutIfNeeded();
    EXPECT_EQ(bar->selectedIndex(), 5);
    kit::TableViewCell* france = picker->tableView()->cellForRow({5, 0});
    ASSERT_NE(france, nullptr);
    const double listTop = picker->tableView()->convertRect(picker->tableView()->bounds(), nullptr).top();
    EXPECT_NEAR(france->convertRect(france->bounds(), nullptr).top(), listTop + scaledToWidth(40), 1.0) << "below its letter's header";

    // The search: "AN" finds the seven names with "an" in the list's order, Germany still marked.
    EXPECT_TRUE(picker->searchTableView()->isHidden());
    tapOn(picker->searchField());
    time.settle(400);
    QTest::keyClicks(picker->searchField()->lineEdit(), "AN");
    time.settle(400);
    window->layoutIfNeeded();
    EXPECT_FALSE(picker->searchTableView()->isHidden());
    ASSERT_EQ(picker->searchTableView()->numberOfRows(0), 7);  // Canada, France, Germany, Hungary, Japan, Oman, Romania
    kit::TableViewCell* germany = picker->searchTableView()->cellForRow({0, 2});
    ASSERT_NE(germany, nullptr);
    for (kit::Label* label : germany->findChildren<kit::Label*>()) EXPECT_EQ(label->textColor(), GlobalPicker::themeBlueColor());
    QTest::keyClick(picker->searchField()->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(picker->searchField()->lineEdit(), Qt::Key_Backspace);
    time.settle(100);
    EXPECT_TRUE(picker->searchTableView()->isHidden());
    QTest::keyClicks(picker->searchField()->lineEdit(), "+34");
    time.settle(400);
    window->layoutIfNeeded();
    ASSERT_EQ(picker->searchTableView()->numberOfRows(0), 1);
    kit::KeyboardManager::resignFirstResponder();
    time.settle(400);
    tapOn(picker->searchTableView()->cellForRow({0, 0}));
    ASSERT_TRUE(bvtest::waitUntil([&] { return root->presentedViewController() == nullptr; }));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().countryName, "Egypt");
    BVCountryStore::shared().countryList().accept({});
}

// What the picker and a code step show follows a theme switch made while they are open: the
// search placeholder, the unmarked rows (the marked one stays accent blue) and the typed code.
TEST_F(SignInScreens, ThePickerAndACodeStepFollowAThemeSwitchWhileOpen) {
    kit::Theme::setIndex(0);
    BVCountryStore::shared().countryList().accept({country("FR", "France", "+33"), country("DE", "Germany", "+49")});
    auto* step = new BVRegisterCodeViewController;
    step->handOver.account = QStringLiteral("new.trader@brisvale.example");
    window->setRootViewController(new kit::NavigationController(step));
    window->layoutIfNeeded();
    auto* picker = new BVCountryListViewController;
    picker->countryCode = "DE";
    presentPanModal(step, picker);
    ASSERT_TRUE(bvtest::waitUntil([&] { return picker->tableView() && picker->tableView()->numberOfSections() == 2; }));
    time.settle(700);
    window->layoutIfNeeded();
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        window->layoutIfNeeded();
        EXPECT_EQ(picker->searchField()->lineEdit()->palette().color(QPalette::PlaceholderText), GlobalPicker::themeTextPlaceholder().at(theme))
            << theme;
        for (kit::Label* label : picker->tableView()->cellForRow({0, 0})->findChildren<kit::Label*>())  // France
            EXPECT_EQ(label->textColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
        for (kit::Label* label : picker->tableView()->cellForRow({1, 0})->findChildren<kit::Label*>())  // Germany, marked
            EXPECT_EQ(label->textColor(), GlobalPicker::themeBlueColor()) << theme;
        EXPECT_EQ(step->views().verifyView->textField()->textColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
    }
    BVCountryStore::shared().countryList().accept({});
}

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
