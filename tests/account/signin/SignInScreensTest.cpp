// The sign-in screens in a window against the simulated broker: the outside sign-in buttons, how a
// finished sign-in closes its flow, and the country picker's taps.
#include "SignInScreens.h"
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
    bvtest::tapOn(window.get(), registration->appleButton());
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
    bvtest::keyClicks(picker->searchField()->lineEdit(), "AN");
    time.settle(400);
    window->layoutIfNeeded();
    EXPECT_FALSE(picker->searchTableView()->isHidden());
    ASSERT_EQ(picker->searchTableView()->numberOfRows(0), 7);  // Canada, France, Germany, Hungary, Japan, Oman, Romania
    kit::TableViewCell* germany = picker->searchTableView()->cellForRow({0, 2});
    ASSERT_NE(germany, nullptr);
    for (kit::Label* label : germany->findChildren<kit::Label*>()) EXPECT_EQ(label->textColor(), GlobalPicker::themeBlueColor());
    bvtest::keyClick(picker->searchField()->lineEdit(), Qt::Key_Backspace);
    bvtest::keyClick(picker->searchField()->lineEdit(), Qt::Key_Backspace);
    time.settle(100);
    EXPECT_TRUE(picker->searchTableView()->isHidden());
    bvtest::keyClicks(picker->searchField()->lineEdit(), "+34");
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
