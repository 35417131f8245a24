// The sign-in screens in a window against the simulated broker: the outside sign-in buttons, how a
// finished sign-in closes its flow, and the country picker's taps.
#include "account/login/BVCodeNotFoundViewController.h"
#include "account/login/BVCountryIndexBar.h"
#include "account/login/BVCountryListViewController.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVLoginCodeViewController.h"
#include "account/login/BVLoginPasswordViewController.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/login/BVLoginViewController.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVVerifyPasswordView.h"
#include "account/register/BVForgotPasswordCodeViewController.h"
#include "account/register/BVForgotPasswordViewController.h"
#include "account/register/BVRegisterCodeViewController.h"
#include "account/register/BVRegisterSetPasswordVC.h"
#include "account/register/BVRegisterViewController.h"
#include "account/register/BVResetPasswordViewController.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVRegisterSetCheckView.h"
#include "account/bindings/BVResetPasswordView.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "base/AppFont.h"
#include "base/BaseNavigationBar.h"
#include "base/BVProgressHUD.h"
#include "base/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVScreenName.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/records/BVCountryModel.h"
#include "kit/text/AttributedText.h"
#include "foundation/records/BVStatementModel.h"
#include "foundation/records/BVIpInfoModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVStartupStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "kit/window/DeviceProfile.h"
#include "kit/window/Keyboard.h"
#include "kit/window/KeyboardManager.h"
#include "kit/window/KeyboardToolbar.h"
#include "kit/window/Window.h"
#include "network/BVAPISession.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SentRequests.h"
#include "support/TestSupport.h"
#include "sys/BVServiceLog.h"
#include "sys/Localization.h"

#include <array>
#include <cmath>
#include "sys/NotificationCenter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QDateTime>
#include <QPointer>
#include <QUrlQuery>
#include <QJsonValue>
#include <QLineEdit>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class SignInScreens : public testing::Test {
protected:
    // Animations and the request manager's timers; the requests it sends.
    bvtest::PacedTime time;
    bvtest::SentRequests sent;
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
    kit::ViewController* root = nullptr;
    rx::DisposeBag bag;
    int successes = 0;

    void SetUp() override {
        server = bvtest::startSimulator();
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        clearLoginSession();
        qunsetenv("BRISVALE_SIGNIN");
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::loginSuccess, [this](const sys::Notification&) { ++successes; }, bag);
        window = std::make_unique<kit::Window>();
        root = new kit::ViewController;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        qunsetenv("BRISVALE_SIGNIN");
        BVProgressHUD::hide();
        bag = rx::DisposeBag();
        window.reset();
        clearLoginSession();
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static bool signedIn() { return isLoggedIn(); }
    // Types into a field as a user does (a tap, the keyboard rises), then puts the keyboard away,
    // which on a short screen lies over the screen's button.
    void type(kit::TextField* field, const QString& text) {
        kit::KeyboardManager& manager = kit::KeyboardManager::shared();
        manager.setEnabled(true);  // as the app starts it
        manager.setToolbarEnabled(true);
        tapOn(field);
        time.settle(400);
        QTest::keyClicks(field->lineEdit(), text);
        time.settle(400);
        // The manager's bar rides on the keys; where a field's own accessory stands in its place,
        // the keyboard is put away as that bar's "Done" does.
        kit::KeyboardToolbar* bar = nullptr;
        for (auto* candidate : window->findChildren<kit::KeyboardToolbar*>())
            if (candidate->isVisible()) bar = candidate;
        if (bar) tapOn(bar->doneButton());
        else kit::KeyboardManager::resignFirstResponder();
        time.settle(400);
        EXPECT_FALSE(kit::Keyboard::isVisible(window.get()));
        manager.setToolbarEnabled(false);
        manager.setEnabled(false);
    }
    // A finger on the middle of `v`, once the blocking overlay of a request still under way (a code
    // step sends its first code as it opens) no longer lies there to take the touch.
    void tapOn(kit::View* v) {
        window->layoutIfNeeded();
        const QPointF centre = v->convertRect(v->bounds(), nullptr).center();
        EXPECT_TRUE(bvtest::waitUntil([&] {
            for (kit::View* hit = window->rootView()->hitTest(centre); hit; hit = hit->superview())
                if (qobject_cast<BVProgressHUD*>(hit)) return false;
            return true;
        })) << "the loading overlay stays over the " << v->metaObject()->className();
        bvtest::tap(window.get(), centre);
    }
};

// A country of the picker's list.
BVCountryModel country(const char* code, const char* name, const char* dialing) {
    BVCountryModel c;
    c.countryCode = code;
    c.countryName = name;
    c.dialingCode = dialing;
    return c;
}

// A screen of a table's row and a tap on one of its views.
struct BVSignInTestTap {
    kit::ViewController* screen;
    std::function<void(kit::View*)> tap;
};

} // namespace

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
    BVStartupStore::shared().countryList().accept({country("DE", "Germany", "+49"), country("US", "United States", "+1")});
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
            bvtest::tap(window.get(), picker->closeButton()->convertRect(picker->closeButton()->bounds(), nullptr).center());
        } else {
            kit::TableViewCell* germany = picker->tableView()->cellForRow({0, 0});
            bvtest::tap(window.get(), germany->convertRect(germany->bounds(), nullptr).center());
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
    BVStartupStore::shared().countryList().accept({});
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
    BVStartupStore::shared().countryList().accept(countries);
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
    BVStartupStore::shared().countryList().accept({});
}

// What the picker and a code step show follows a theme switch made while they are open: the
// search placeholder, the unmarked rows (the marked one stays accent blue) and the typed code.
TEST_F(SignInScreens, ThePickerAndACodeStepFollowAThemeSwitchWhileOpen) {
    kit::Theme::setIndex(0);
    BVStartupStore::shared().countryList().accept({country("FR", "France", "+33"), country("DE", "Germany", "+49")});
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
    BVStartupStore::shared().countryList().accept({});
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
    const struct {
        double box;
        double turns;  // half turns from the start
    } steps[] = {{58, 1}, {8, 2}};
    for (const auto& step : steps) {
        bvtest::tap(window.get(), select->convertRect(select->bounds(), nullptr).center());
        time.settle(400);
        window->layoutIfNeeded();
        EXPECT_NEAR(registration->codeBox()->frame().height(), scaledToWidth(step.box), 0.5);
        EXPECT_NEAR(arrow->rotation(), step.turns * M_PI, 1e-6);
    }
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
    BVStartupStore::shared().countryList().accept({country("DE", "Germany", "+49"), country("GB", "United Kingdom", "+44")});
    BVIpInfoModel ip;
    ip.ip = QStringLiteral("81.2.69.160");
    ip.country = QStringLiteral("GB");
    BVStartupStore::shared().ipInfo().accept(ip);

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
    BVStartupStore::shared().statement().accept(statements);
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
    BVStartupStore::shared().countryList().accept({});
    BVStartupStore::shared().ipInfo().accept(std::nullopt);
    BVStartupStore::shared().statement().accept(std::nullopt);
}

// A referral code that came with a link: the registration hides its referral fold-out for good,
// "下一步" moves up to 26 below the account, and the code step is handed what the (untouched)
// referral field holds.
TEST_F(SignInScreens, AReferralCodeFromALinkHidesTheFoldOutAndMovesNextUnderTheAccount) {
    BVStartupStore::shared().deepLinkCode().accept(QStringLiteral("DEEP42"));
    auto* registration = new BVRegisterViewController;
    root->present(new kit::NavigationController(registration), false);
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
    BVStartupStore::shared().deepLinkCode().accept(std::nullopt);
}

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
        bvtest::tap(window.get(), next->convertRect(next->bounds(), nullptr).center());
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
        bvtest::tap(window.get(), cancel->convertRect(cancel->bounds(), nullptr).center());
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
    BVRouteScreens::registerScreen(BVScreenName::registrationVerify, [&identityForm] { return identityForm = new kit::ViewController; });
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
    BVRouteScreens::registerScreen(BVScreenName::registrationVerify, nullptr);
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

        click(fields.first());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            kit::TextField* field = fields[i];
            ASSERT_TRUE(field->isFirstResponder()) << i;
            ASSERT_EQ(QApplication::focusWidget(), field->lineEdit()) << i;
            ASSERT_TRUE(kit::Keyboard::isVisible(window.get())) << i;
            EXPECT_LE(field->convertRect(field->bounds(), nullptr).bottom(), kit::Keyboard::frame(window.get()).top() + 0.5) << i;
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
