// The security centre's screens in a window against the simulated broker: the bound contact page
// under its green mark, the binding rows through a theme switch, the keyboard put away on every
// confirmation, the two ways back past the credential step, and the layouts after a rotation.
#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindEmailViewController.h"
#include "account/bindings/BVBindEmailVerifyPasswordViewController.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/bindings/BVChangePasswordTipsView.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVBindEmailSetNewPasswordViewController.h"
#include "account/bindings/BVRegisterSetCheckView.h"
#include "account/bindings/BVResetPasswordView.h"
#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "account/bindings/BVContactVerifiedViewController.h"
#include "account/bindings/BVPhoneVerifiedViewController.h"
#include "account/bindings/BVPhoneVerifiedTipViewController.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/security/BVSecuritySettingsButton.h"
#include "account/security/BVSecuritySettingsChangeView.h"
#include "account/security/BVSecuritySettingsViewController.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/progress/BVProgressHUD.h"
#include "base/text/AppFont.h"
#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "SecurityCentreFixture.h"
#include "support/MeTabShell.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVURLNavigator.h"
#include "sys/NotificationCenter.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class SecurityCentreWindow : public bvtest::SecurityCentreFixture {
protected:
    // The centre, settled.
    void openSecurityCentre(const char* userId) {
        SecurityCentreFixture::openSecurityCentre(userId);
        settle();
    }
    void swipeBack() {
        const double y = window->bounds().height() / 2;
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {4, y});
        for (double x = 14; x <= 300; x += 20) {
            time.settle(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {300, y});
    }
    // The toast comes up with the text's translation while the test's time moves on.
    bool toastSays(const char* source) {
        const QString text = sys::localized(QString::fromUtf8(source));
        return bvtest::waitUntil([&] {
            time.settle(20);
            return BVProgressHUD::isShowNow() && BVProgressHUD::shared()->text() == text;
        });
    }
    static BVCodeCredentials lastingCredential() {
        BVCodeCredentials c;
        c.credentials = QStringLiteral("unused");
        c.expiretime = QStringLiteral("4000000000");
        return c;
    }
};

} // namespace

// A bound phone opens its page: the number masked under the mark tinted RGB(5, 179, 113), a value
// that follows the store's record while the page is shown, a change button whose title wraps, and
// its sheet.
TEST_F(SecurityCentreWindow, ABoundPhoneOpensItsMaskedNumberUnderTheGreenMark) {
    openSecurityCentre("10146");  // a phone, no e-mail
    const kit::Image mark = security->phoneButton()->stateImageView()->image();
    EXPECT_EQ(mark.name(), "security_ok");
    EXPECT_EQ(mark.tintColor(), QColor(5, 179, 113));
    tapOn(security->phoneButton());
    auto* page = waitForTop<BVPhoneVerifiedViewController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->iconImageView()->tintColor(), QColor(5, 179, 113));
    EXPECT_EQ(page->iconImageView()->image().name(), "authen_step_1");
    EXPECT_EQ(page->titleLabel()->text(), sys::localized("手机号已验证"));
    EXPECT_EQ(page->valueLabel()->text(), "740***3146");
    BVUserModel changed = *BVSessionStore::shared().userModel().value();
    changed.mobile = QStringLiteral("44-7400555123");
    BVSessionStore::shared().userModel().accept(changed);
    EXPECT_EQ(page->valueLabel()->text(), "740***5123");
    // The change button's title wraps within the screen's width less 32 rather than being cut.
    kit::Button* change = page->changeButton();
    const QString title = change->title();
    change->setTitle(title + QStringLiteral(" ") + title + QStringLiteral(" ") + title + QStringLiteral(" ") + title);
    settle();
    EXPECT_NEAR(change->bounds().width(), screenWidth() - scaledToWidth(32), 0.5);
    const double oneLine = change->titleLabel()->sizeThatFits({1e6, 1e6}).height();
    EXPECT_GE(change->titleLabel()->bounds().height(), 2 * oneLine - 0.5) << "two lines or more";
    EXPECT_LE(change->titleLabel()->sizeThatFits({change->titleLabel()->bounds().width(), 1e6}).height(), change->titleLabel()->bounds().height() + 0.5);
    change->setTitle(title);
    tabs->tabBar()->setHidden(true);  // as the app's tab bar does under every pushed screen
    tapOn(page->changeButton());
    EXPECT_TRUE(bvtest::waitUntil([&] { return dynamic_cast<BVPhoneVerifiedTipViewController*>(presented()) != nullptr; }));
}

// The number and address fields take the text colour and keyboard of the theme in use, also
// when the theme changes while the screen is shown.
TEST_F(SecurityCentreWindow, TheBindingFieldsFollowATheme) {
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(0);
    openSecurityCentre("10147");  // nothing bound: the cards open the bind screens directly
    for (bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "e-mail");
        tapOn(phone ? static_cast<kit::View*>(security->phoneButton()) : security->emailButton());
        auto* bind = waitForTop<BVBindContactViewController>();
        ASSERT_TRUE(bind);
        for (int look : {0, 1, 0}) {
            kit::Theme::setIndex(look);
            EXPECT_EQ(bind->accountField()->textColor(), GlobalPicker::themeTextPrimary().at(look)) << look;
            EXPECT_EQ(bind->accountField()->keyboardAppearance(), look == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light);
        }
        me->popViewController(false);
        settle();
    }
    kit::Theme::setIndex(theme);
}

// Every confirmation puts the keyboard away, the one the sixth character makes as well as a tap.
TEST_F(SecurityCentreWindow, EachConfirmationPutsTheKeyboardAway) {
    openSecurityCentre("10147");
    tapOn(security->phoneButton());
    auto* bind = waitForTop<BVBindMobileViewController>();
    ASSERT_TRUE(bind);
    window->activateWindow();
    QTest::keyClicks(bind->accountField()->lineEdit(), "7400999777");
    struct Case {
        const char* how;
        std::function<void()> confirm;
    };
    kit::TextField* code = bind->codeView()->textField();
    const Case cases[] = {
        {"the sixth character", [&] { QTest::keyClicks(code->lineEdit(), "123456"); }},
        {"a tap", [&] { tapOn(bind->nextButton()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        code->setText(QString());
        code->becomeFirstResponder();
        ASSERT_TRUE(code->isFirstResponder());
        if (std::string(c.how) == "a tap") QTest::keyClicks(code->lineEdit(), "12");
        const int binds = server->requestCount("app.user/bind_mobile");
        c.confirm();
        ASSERT_TRUE(bvtest::waitUntil([&] { return server->requestCount("app.user/bind_mobile") == binds + 1; }));
        EXPECT_FALSE(code->isFirstResponder());
        EXPECT_FALSE(bind->accountField()->isFirstResponder());
        settle();
    }
}

// With the credential of the password check, the bar's arrow goes back past that check, animated,
// a second tap while it leaves going no further, and a swipe from the leading edge does the same
// at once.
TEST_F(SecurityCentreWindow, BackGoesPastThePasswordCheckAnimatedByTheArrowAtOnceBySwipe) {
    openSecurityCentre("10086");
    struct Case {
        const char* screen;
        std::function<BaseViewController*()> make;
    };
    const Case cases[] = {
        {"bind e-mail", [] { auto* s = new BVBindEmailViewController; s->model = lastingCredential(); return static_cast<BaseViewController*>(s); }},
        {"change password", [] { auto* s = new BVChangePasswordViewController; s->model = lastingCredential(); return static_cast<BaseViewController*>(s); }},
    };
    for (const Case& c : cases) {
        for (bool swipe : {false, true}) {
            SCOPED_TRACE(std::string(c.screen) + (swipe ? " by swipe" : " by the arrow"));
            me->pushViewController(new BVBindEmailVerifyPasswordViewController, false);
            BaseViewController* screen = c.make();
            me->pushViewController(screen, false);
            settle();
            ASSERT_EQ(me->viewControllers().size(), 4u);
            if (swipe) {
                swipeBack();
            } else {
                tapOn(screen->xNavBar()->leftButton());
            }
            EXPECT_EQ(me->isTransitioning(), !swipe) << "animated by the arrow only";
            if (!swipe) tapOn(screen->xNavBar()->leftButton());  // a second tap while it leaves goes no further
            settle();
            EXPECT_EQ(me->topViewController(), security);
            EXPECT_EQ(me->viewControllers().size(), 2u);
        }
    }
}

// After the tablet turns, the centre's cards meet 12 apart at the middle of the wider screen and
// the password, binding and bound-contact pages take the new scale.
TEST_F(SecurityCentreWindow, AfterATurnThePagesTakeTheNewWidth) {
    openWindow(kit::DeviceProfile::tablet());
    openSecurityCentre("10146");
    struct Case {
        const char* screen;
        std::function<kit::ViewController*()> make;
        std::function<void(kit::ViewController*)> check;
    };
    const auto spansTheWidth = [](kit::View* view, double side) {
        const QRectF f = view->convertRect(view->bounds(), nullptr);
        EXPECT_NEAR(f.width(), screenWidth() - 2 * scaledToWidth(side), 0.5);
    };
    const Case cases[] = {
        {"security centre", nullptr,
         [](kit::ViewController*) {}},
        {"change password", [] { return new BVChangePasswordViewController; },
         [&](kit::ViewController* vc) {
             auto* s = static_cast<BVChangePasswordViewController*>(vc);
             spansTheWidth(s->nextButton(), 20);
             EXPECT_DOUBLE_EQ(s->nextButton()->titleLabel()->font().pointSizeF(), appFont(scaledToWidth(14)).pointSizeF());
         }},
        {"bind e-mail", [] { return new BVBindEmailViewController; },
         [&](kit::ViewController* vc) {
             auto* s = static_cast<BVBindContactViewController*>(vc);
             spansTheWidth(s->nextButton(), 20);
             EXPECT_DOUBLE_EQ(s->titleLabel()->font().pointSizeF(), appFont(scaledToWidth(22)).pointSizeF());
             EXPECT_DOUBLE_EQ(s->accountField()->font().pointSizeF(), appFont(scaledToWidth(16)).pointSizeF());
         }},
        {"bound phone", [] { return new BVPhoneVerifiedViewController(BVSessionStore::shared().userModel().asObservable()); },
         [&](kit::ViewController* vc) {
             auto* s = static_cast<BVContactVerifiedViewController*>(vc);
             spansTheWidth(s->titleLabel(), 16);
             EXPECT_DOUBLE_EQ(s->titleLabel()->font().pointSizeF(), appFont(scaledToWidth(16)).pointSizeF());
             EXPECT_NEAR(s->iconImageView()->bounds().width(), scaledToWidth(76), 0.5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        kit::ViewController* screen = security;
        if (c.make) {
            screen = c.make();
            me->pushViewController(screen, false);
            settle();
        }
        for (const kit::Orientation turn : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
            window->setOrientation(turn);
            settle();
            const double w = screenWidth();
            ASSERT_NEAR(w, turn == kit::Orientation::Landscape ? 1024 : 768, 0.5);
            if (!c.make) {
                const QRectF phone = security->phoneButton()->frame(), email = security->emailButton()->frame();
                EXPECT_NEAR(phone.left(), scaledToWidth(16), 0.5);
                EXPECT_NEAR(phone.right(), w / 2 - scaledToWidth(6), 0.5);
                EXPECT_NEAR(email.left(), w / 2 + scaledToWidth(6), 0.5);
                EXPECT_NEAR(email.right(), w - scaledToWidth(16), 0.5);
                EXPECT_NEAR(phone.height(), scaledToWidth(86), 0.5);
            }
            c.check(screen);
            if (turn == kit::Orientation::Landscape) {
                EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get()),
                                                bvtest::shotsFolder() + "/security-turned-" + QString::fromLatin1(c.screen).replace(' ', '-') + ".png"));
            }
        }
        if (c.make) {
            me->popViewController(false);
            settle();
        }
    }
}

// The password row's notice: 60 narrower than a phone, 260 wide on a tablet, its two buttons 44
// high at the bottom under the wrapped notice; cancel closes it and opens nothing, and a theme
// switch while it shows repaints the card.
TEST_F(SecurityCentreWindow, ThePasswordNoticeFitsItsDeviceAndCancelOpensNothing) {
    const int theme = kit::Theme::index();
    struct Case {
        const char* device;
        kit::DeviceProfile profile;
        std::function<double()> cardWidth;
    };
    const Case cases[] = {
        {"phone", kit::DeviceProfile::phone(), [] { return screenWidth() - scaledToWidth(60); }},
        {"tablet", kit::DeviceProfile::tablet(), [] { return scaledToWidth(260); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        kit::Theme::setIndex(0);
        openWindow(c.profile);
        openSecurityCentre("10086");
        const size_t stacked = me->viewControllers().size();
        tapOn(security->passwordView());
        auto* notice = dynamic_cast<BVChangePasswordTipsView*>(BVAlertView::shared().showView());
        ASSERT_TRUE(notice);
        settle(300);
        const QRectF card = notice->card()->convertRect(notice->card()->bounds(), nullptr);
        EXPECT_NEAR(card.width(), c.cardWidth(), 0.5);
        EXPECT_NEAR(card.center().x(), window->bounds().center().x(), 0.5);
        const QRectF sure = notice->sureButton()->frame(), cancel = notice->cancelButton()->frame();
        EXPECT_NEAR(sure.height(), scaledToWidth(44), 0.5);
        EXPECT_NEAR(cancel.top(), sure.bottom(), 0.5);
        EXPECT_NEAR(cancel.bottom(), notice->card()->bounds().height(), 0.5) << "the cancel button closes the card's bottom";
        EXPECT_EQ(notice->card()->backgroundColor(), GlobalPicker::themeBackgroundElevated().at(0));
        kit::Theme::setIndex(1);
        EXPECT_EQ(notice->card()->backgroundColor(), GlobalPicker::themeBackgroundElevated().at(1));
        tapOn(notice->cancelButton());
        settle(300);
        EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
        EXPECT_EQ(me->viewControllers().size(), stacked) << "cancel opens nothing";
    }
    kit::Theme::setIndex(theme);
}

// An account without a password sets its first one from the password row: the rule rows tick as
// the new password is typed, a different repeat is refused without a request, and the accepted
// password returns to the centre, says so, and the row offers a change from then on. The device
// stays signed in and keeps its push registration.
TEST_F(SecurityCentreWindow, AFirstPasswordIsSetFromThePasswordRow) {
    openSecurityCentre("10147");
    EXPECT_EQ(security->passwordView()->titleText(), sys::localized("设置密码"));
    tapOn(security->passwordView());
    auto* notice = dynamic_cast<BVChangePasswordTipsView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(notice);
    settle(300);
    tapOn(notice->sureButton());
    auto* change = waitForTop<BVChangePasswordViewController>();
    ASSERT_TRUE(change);
    EXPECT_FALSE(change->model.has_value());
    QLineEdit* password = change->resetView()->pwdTextField()->lineEdit();
    QLineEdit* repeat = change->verifyView()->pwdTextField()->lineEdit();
    const auto ticks = [&] {
        return std::vector<bool>{change->checkView(0)->isCheck(), change->checkView(1)->isCheck(), change->checkView(2)->isCheck()};
    };
    QTest::keyClicks(password, "abcdef");
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, false}));
    QTest::keyClicks(password, "1");
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(change->nextButton()->isEnabled()) << "the repeat is still empty";
    QTest::keyClicks(repeat, "x");
    EXPECT_TRUE(change->nextButton()->isEnabled()) << "any repeat enables the button";
    tapOn(change->nextButton());
    EXPECT_TRUE(toastSays("前后密码输入不一致"));
    EXPECT_EQ(server->requestCount("app.user/change_emptypwd"), 0);
    repeat->clear();
    QTest::keyClicks(repeat, "abcdef1");
    tapOn(change->nextButton());
    EXPECT_TRUE(toastSays("密码设置成功"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return me->topViewController() == security; }));
    EXPECT_TRUE(server->state().passwordMatches("10147", "abcdef1"));
    EXPECT_EQ(BVSessionStore::shared().userModel().value()->emptyPassword, "0");
    EXPECT_EQ(security->passwordView()->titleText(), sys::localized("修改密码"));
    EXPECT_TRUE(isLoggedIn());
    EXPECT_EQ(server->requestCount("app.message/unbind_fcm_token"), 0);
}

// A user with a phone and no password who binds an e-mail sets a password first; its credential
// of the e-mail scene opens the binding, whose mailed code binds the address and returns to the
// centre, the e-mail card now bound.
TEST_F(SecurityCentreWindow, ASecondContactAsksForAPasswordFirstAndBindsWithItsCredential) {
    openSecurityCentre("10146");  // a phone, no e-mail, no password
    tapOn(security->emailButton());
    auto* first = waitForTop<BVBindEmailSetNewPasswordViewController>();
    ASSERT_TRUE(first);
    QTest::keyClicks(first->resetView()->pwdTextField()->lineEdit(), "Fresh123");
    QTest::keyClicks(first->verifyView()->pwdTextField()->lineEdit(), "Fresh123");
    tapOn(first->nextButton());
    EXPECT_TRUE(toastSays("密码设置成功"));
    auto* bind = waitForTop<BVBindEmailViewController>();
    ASSERT_TRUE(bind);
    ASSERT_TRUE(bind->model.has_value());
    EXPECT_FALSE(bind->model->credentials.isEmpty());
    EXPECT_EQ(BVSessionStore::shared().userModel().value()->emptyPassword, "0");
    EXPECT_EQ(bind->titleLabel()->text(), sys::localized("验证邮箱"));
    QTest::keyClicks(bind->accountField()->lineEdit(), "jo@brisvale.example");
    tapOn(bind->codeView()->sendButton());
    QString code;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        for (const QJsonValue& v : server->state().loginBook().outbox())
            if (v["to"].toString() == "jo@brisvale.example" && v["event"].toString() == "bind_email") code = v["code"].toString();
        return !code.isEmpty();
    }));
    QTest::keyClicks(bind->codeView()->textField()->lineEdit(), code);
    ASSERT_TRUE(bvtest::waitUntil([&] { return me->topViewController() == security; }));
    EXPECT_EQ(server->state().userRecord("10146").value("email").toString(), "jo@brisvale.example");
    settle();
    EXPECT_TRUE(security->emailButton()->isSelected());
    EXPECT_EQ(security->emailButton()->value(), maskedEmail("jo@brisvale.example"));
}

// An expired credential is told and goes back one step, to the screen that gave it, without a
// request: on the binding by the sixth code character, on the password change by its button.
TEST_F(SecurityCentreWindow, AnExpiredCredentialIsToldAndGoesBackToItsStep) {
    openSecurityCentre("10086");
    BVCodeCredentials expired;
    expired.credentials = QStringLiteral("old");
    expired.expiretime = QStringLiteral("1");
    struct Case {
        const char* screen;
        std::function<BaseViewController*()> make;
        std::function<void(BaseViewController*)> confirm;
        const char* path;
    };
    const Case cases[] = {
        {"bind e-mail", [&] { auto* s = new BVBindEmailViewController; s->model = expired; return static_cast<BaseViewController*>(s); },
         [](BaseViewController* s) {
             auto* bind = static_cast<BVBindContactViewController*>(s);
             QTest::keyClicks(bind->accountField()->lineEdit(), "jo@brisvale.example");
             QTest::keyClicks(bind->codeView()->textField()->lineEdit(), "123456");
         },
         "app.user/bind_email"},
        {"change password", [&] { auto* s = new BVChangePasswordViewController; s->model = expired; return static_cast<BaseViewController*>(s); },
         [&](BaseViewController* s) {
             auto* change = static_cast<BVChangePasswordViewController*>(s);
             QTest::keyClicks(change->resetView()->pwdTextField()->lineEdit(), "Fresh123");
             QTest::keyClicks(change->verifyView()->pwdTextField()->lineEdit(), "Fresh123");
             tapOn(change->nextButton());
         },
         "app.user/credentials_editpwd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        auto* step = new BVBindEmailVerifyPasswordViewController;
        me->pushViewController(step, false);
        BaseViewController* screen = c.make();
        me->pushViewController(screen, false);
        settle();
        c.confirm(screen);
        EXPECT_TRUE(toastSays("凭证已过期，请重新验证"));
        ASSERT_TRUE(bvtest::waitUntil([&] { return me->topViewController() == step; }));
        settle();
        EXPECT_EQ(server->requestCount(c.path), 0);
        me->popViewController(false);
        settle();
    }
}

// The closing confirmation's "DeleteService" opens customer service on the centre's stack, once
// for each time it is posted.
TEST_F(SecurityCentreWindow, EachDeleteServiceNoticeOpensCustomerServiceOnce) {
    openSecurityCentre("10086");
    QStringList opened;
    appNavigator().handle(QStringLiteral("bv://account/customer/service"), [&](const QUrl& url, const QVariantMap&, QObject* context) {
        if (context == me) opened << url.toString();
        return true;
    });
    for (int i = 0; i < 2; ++i) sys::NotificationCenter::defaultCenter().post(QStringLiteral("DeleteService"));
    settle();
    EXPECT_EQ(opened, (QStringList{"bv://account/customer/service", "bv://account/customer/service"}));
    appNavigator().reset();
}
