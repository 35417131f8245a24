// The security centre in a window against the simulated broker: a phone bound with the code from
// the broker's outbox, a password changed down to the sign-out on the Me tab, and the closing
// confirmation.
#include "account/bindings/BVBindContactViewController.h"
#include "account/security/BVTwoFactorViewModel.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/bindings/BVChangePasswordTipsView.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVResetPasswordView.h"
#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "account/login/BVVerifyPasswordView.h"
#include "account/security/BVAccountDeletionViewController.h"
#include "account/security/BVAccDeletionAffirmViewController.h"
#include "account/security/BVDeviceManagementViewController.h"
#include "account/security/BVDeviceDetailViewController.h"
#include "account/security/BVTwoFactorViewController.h"
#include "account/security/BVTwoFactorOpenSmsTipViewController.h"
#include "account/security/BVTwoFactorSMSCodeViewController.h"
#include "account/security/BVTwoFactorTipViewController.h"
#include "account/security/BVTwoFactorSwitchRow.h"
#include "base/navbar/BaseNavigationBar.h"
#include "account/security/BVSecuritySafetyView.h"
#include "account/security/BVSecuritySettingsButton.h"
#include "account/security/BVSecuritySettingsChangeView.h"
#include "account/security/BVSecurityTwoFactorView.h"
#include "account/security/BVSecuritySettingsViewController.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/stores/BVCountryStore.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/control/TextView.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/refresh/RefreshHeader.h"
#include "base/progress/BVLoading.h"
#include "kit/empty/EmptyState.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVAPISession.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "foundation/palette/TextColors.h"
#include <map>
#include <optional>
#include "support/Hud.h"
#include "support/MeTabShell.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QCoreApplication>
#include <functional>
#include "SecurityCentreFixture.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tests here sign an account in on the simulated broker, drive the security centre through
// taps and key clicks, and then compare three places: the screens, the broker's own state and
// request counts, and the user record in the session store. Answers arrive asynchronously, so a
// step that depends on one polls with waitUntil or waitForTop before it reads a result. Theme,
// language, stored settings and the navigator's routes are shared beyond one window, so tests that
// change them have to mind what they leave behind.
class SecurityScreens : public bvtest::SecurityCentreFixture {
protected:
    // Walks the whole outbox without stopping at the first match, so the last code listed for the
    // account wins. The result is empty while nothing has been sent, which is what the tests poll
    // on. The account must be written as the broker addresses it, for example "44-7400999777" with
    // the dialling code and a hyphen.
    QString codeFor(const QString& account) const {
        QString code;
        for (const QJsonValue& v : server->state().loginBook().outbox())
            if (v["to"].toString() == account) code = v["code"].toString();
        return code;
    }
};

} // namespace

// An account without any contact binds a phone: the card leads straight to the bind screen, the
// code goes to the number, the sixth digit binds it and the card shows the masked number.
TEST_F(SecurityScreens, APhoneIsBoundWithTheOutboxCodeAndTheCardShowsIt) {
    openSecurityCentre("10147");
    // Before binding, the card's value is a prompt instead of a number, and isSelected stands for
    // the bound state.
    EXPECT_EQ(security->phoneButton()->value(), sys::localized("验证手机号"));
    EXPECT_FALSE(security->phoneButton()->isSelected());
    tapOn(security->phoneButton());
    auto* bind = waitForTop<BVBindMobileViewController>();
    ASSERT_TRUE(bind);
    // The number is typed without a dialling code; the outbox and the user record below hold it as
    // "44-7400999777", so the 44 is added by the screen and not by the test.
    QTest::keyClicks(bind->accountField()->lineEdit(), "7400999777");
    tapOn(bind->codeView()->sendButton());
    // The code can be typed once the broker has filed it, so this wait comes before the key clicks
    // below; an empty code would type nothing.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !codeFor("44-7400999777").isEmpty(); }));
    EXPECT_TRUE(bvtest::waitUntil([&] { return bind->codeView()->isCountingDown(); }));
    // No button is tapped after this line, so the return to the security centre shows that typing
    // the code is what submits it.
    QTest::keyClicks(bind->codeView()->textField()->lineEdit(), codeFor("44-7400999777"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return me->topViewController() == security; }));
    EXPECT_EQ(server->state().userRecord("10147").value("mobile").toString(), "44-7400999777");
    // Exactly one request: the automatic submit must not fire a second time, for instance when the
    // field reports another change.
    EXPECT_EQ(server->requestCount("app.user/bind_mobile"), 1);
    window->layoutIfNeeded();
    // The mask drops the dialling code and keeps the first three and last four digits: 7400999777
    // becomes 740, three asterisks, 9777.
    EXPECT_EQ(security->phoneButton()->value(), "740***9777");
    EXPECT_TRUE(security->phoneButton()->isSelected());
}

// What the rows show of the user record: a bound card ticked in green with its value regular and
// faded, an unbound one crossed with its value medium and full; "设置密码" while the account has
// no password, leading to the first password, and "修改密码" as soon as the record has one, leading
// to the password check; a separator under "设备管理" and none under "注销账户".
TEST_F(SecurityScreens, TheRowsShowBoundStatesThePasswordTitleAndTheirSeparators) {
    openSecurityCentre("10146");  // a phone, no e-mail, no password
    time.settle(300);
    const QFont regular = appFont(scaledToWidth(14)), medium = appFont(scaledToWidth(14), kit::FontWeight::Medium);
    // Checks one card against its bound state. The trace text names the card in a failure message,
    // since the same lines run for several cards.
    const auto expectCard = [&](BVSecuritySettingsButton* card, bool bound, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(card->isSelected(), bound);
        const kit::Image state = card->stateImageView()->image();
        EXPECT_EQ(state.name(), bound ? "security_ok" : "security_no");
        // The tint is compared for the bound picture only; the unbound one is identified by its
        // name alone.
        if (bound) {
            EXPECT_EQ(state.tintColor(), QColor(5, 179, 113));
        }
        // Only the weights are compared, so the check does not depend on the family or on how the
        // size was rounded.
        EXPECT_EQ(card->valueLabel()->font().weight(), (bound ? regular : medium).weight());
        EXPECT_EQ(card->valueLabel()->alpha(), bound ? 0.5 : 1.0);
    };
    expectCard(security->phoneButton(), true, "phone");
    EXPECT_EQ(security->phoneButton()->value(), "740***3146");
    expectCard(security->emailButton(), false, "e-mail");
    EXPECT_EQ(security->emailButton()->value(), sys::localized("验证邮箱"));
    // A new width lays the cards out again; the bound value keeps its regular weight.
    window->resize(window->width() + 40, window->height());
    window->layoutIfNeeded();
    expectCard(security->phoneButton(), true, "phone after a new layout");
    EXPECT_FALSE(security->deviceView()->lineHidden());
    EXPECT_TRUE(security->cancelView()->lineHidden());

    // Taps the password row and accepts its notice. A missing notice ends the lambda but not the
    // test, so the waitForTop that follows each call then fails with its own message. The pause
    // lets the notice come to rest before its button is tapped.
    const auto confirmNotice = [&] {
        tapOn(security->passwordView());
        auto* notice = dynamic_cast<BVChangePasswordTipsView*>(BVAlertView::shared().showView());
        EXPECT_TRUE(notice);
        if (!notice) return;
        time.settle(300);
        tapOn(notice->sureButton());
    };
    EXPECT_EQ(security->passwordView()->titleText(), sys::localized("设置密码"));
    confirmNotice();
    EXPECT_TRUE(waitForTop<BVChangePasswordViewController>()) << "a first password";
    // Goes back without an animation, then gives the stack time to settle, because the next part
    // taps the password row of the security centre again.
    me->popViewController(false);
    time.settle(400);

    // Edits a copy of the stored record and puts it back through the store, with no request to the
    // broker. The row title and the e-mail card must therefore change by following the store,
    // while the screen stays open.
    BVUserModel withPassword = *BVSessionStore::shared().userModel().value();
    // This field tells whether the password is empty, so "0" means the account has one and the
    // title moves from setting to changing.
    withPassword.emptyPassword = QStringLiteral("0");
    withPassword.email = QStringLiteral("jo@brisvale.example");
    BVSessionStore::shared().userModel().accept(withPassword);
    window->layoutIfNeeded();
    EXPECT_EQ(security->passwordView()->titleText(), sys::localized("修改密码"));
    expectCard(security->emailButton(), true, "e-mail once bound");
    // The same tap and the same notice as before; only the record differs, and it decides which
    // screen opens.
    confirmNotice();
    EXPECT_TRUE(waitForTop<BVChangeVerifyPasswordViewController>()) << "the password check first";
}

// The password row's notice, the password check, the new password: signed out on the Me tab, and
// the broker takes the new password only.
TEST_F(SecurityScreens, AChangedPasswordSignsOutOntoTheMeTab) {
    openSecurityCentre("10086");
    EXPECT_EQ(security->passwordView()->titleText(), sys::localized("修改密码"));
    tapOn(security->passwordView());
    auto* notice = dynamic_cast<BVChangePasswordTipsView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(notice);
    // The notice is given time to come to rest before its button is tapped.
    time.settle(300);
    tapOn(notice->sureButton());
    auto* verify = waitForTop<BVChangeVerifyPasswordViewController>();
    ASSERT_TRUE(verify);
    QTest::keyClicks(verify->verifyView()->pwdTextField()->lineEdit(), "Wrong123");
    tapOn(verify->nextButton());
    // The count shows that the request reached the broker, not that its answer is back, so the
    // next line also waits for the loading indicator to go.
    ASSERT_TRUE(bvtest::waitUntil([&] { return server->requestCount("app.user/get_credentials") == 1; }));
    ASSERT_TRUE(bvtest::waitUntil([] { return !bvtest::loadingShown(); })) << "the refusal came back";
    // A screen pushed by mistake would need a moment to appear; without this pause the check below
    // could pass too early.
    time.settle(500);
    EXPECT_EQ(me->topViewController(), verify) << "a refused password opens nothing";
    // Key clicks add to what the field already holds, so the refused password has to be cleared
    // before the right one is typed.
    verify->verifyView()->pwdTextField()->lineEdit()->clear();
    QTest::keyClicks(verify->verifyView()->pwdTextField()->lineEdit(), "Demo1234!");
    tapOn(verify->nextButton());
    auto* change = waitForTop<BVChangePasswordViewController>();
    ASSERT_TRUE(change);
    // The screen reached through the password check must have been given a model by it; an empty
    // one would mean the result of the check was not passed on.
    ASSERT_TRUE(change->model.has_value());
    // The same text goes into both fields, since the button is expected to be enabled with two
    // equal entries.
    QTest::keyClicks(change->resetView()->pwdTextField()->lineEdit(), "Fresh123");
    QTest::keyClicks(change->verifyView()->pwdTextField()->lineEdit(), "Fresh123");
    EXPECT_TRUE(change->nextButton()->isEnabled());
    tapOn(change->nextButton());
    // Nothing here taps a sign-out, so the session must end as a result of the accepted change.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !isLoggedIn(); }));
    // Index 3 is the Me tab. The stack is polled separately below, since it may shrink to its root
    // a little after the session ends.
    EXPECT_EQ(tabs->selectedIndex(), 3);
    EXPECT_TRUE(bvtest::waitUntil([&] { return me->viewControllers().size() == 1; }));
    // Both passwords are checked: accepting the new one alone would not show that the old one has
    // stopped working.
    EXPECT_TRUE(server->state().passwordMatches("10086", "Fresh123"));
    EXPECT_FALSE(server->state().passwordMatches("10086", "Demo1234!"));
    // Signing out also has to release the device's push token, and to do so once.
    EXPECT_EQ(server->requestCount("app.message/unbind_fcm_token"), 1);
}

// Closing: the sheet hands over to the confirmation, whose request is sent once however often
// Continue is tapped; the broker marks the account and the store's record, and the sheet closes.
TEST_F(SecurityScreens, TheClosingRequestIsSentOnceAndMarksTheAccount) {
    openSecurityCentre("10147");
    tapOn(security->cancelView());
    BVAccountDeletionViewController* sheet = nullptr;
    // The pointer is assigned inside the polled condition. The cast gives null until the presented
    // controller is of this type, so success means the sheet is up and the pointer is usable.
    ASSERT_TRUE(bvtest::waitUntil([&] { return (sheet = dynamic_cast<BVAccountDeletionViewController*>(presented())); }));
    // Lets the sheet finish coming up, so that the tap meets the button where it will stay.
    time.settle(800);
    tapOn(sheet->continueButton());
    BVAccDeletionAffirmViewController* affirm = nullptr;
    // The first sheet may still be the presented one for a while; the cast to the confirmation's
    // type keeps the poll going until the hand-over is done.
    ASSERT_TRUE(bvtest::waitUntil([&] { return (affirm = dynamic_cast<BVAccDeletionAffirmViewController*>(presented())); }));
    time.settle(800);
    affirm->editView()->setText("moving abroad");
    // Two taps follow each other with no wait between them in the test, so the second comes before
    // anything here has waited for the first one's answer. The count below must still be 1.
    bvtest::tapOn(window.get(), affirm->continueButton());
    bvtest::tapOn(window.get(), affirm->continueButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return presented() == nullptr; }));
    EXPECT_EQ(server->requestCount("app.user/apply_shutdown"), 1);
    // The broker's record and the device's copy are checked apart, because the second has to be
    // updated by the app after the answer.
    EXPECT_EQ(server->state().userRecord("10147").value("status").toString(), "shutdown");
    EXPECT_EQ(BVSessionStore::shared().userModel().value()->status, "shutdown");
}

// An accepted closing request closes the confirmation at once and then says "已提交" as a success;
// with no user record in the store the broker still takes the request, but nothing on the device
// changes: no toast, and the sheet stays.
TEST_F(SecurityScreens, TheAcceptedClosingSaysSubmittedAfterTheSheetGoesAndNothingWithoutARecord) {
    // Both cases run in one test on the same account, so the end of the body has to clear away the
    // toast and the screens of the first round.
    for (const bool withRecord : {true, false}) {
        SCOPED_TRACE(withRecord ? "with the user's record" : "without a record");
        openSecurityCentre("10147");
        // The record is removed after the security centre has opened and before the confirmation
        // is built, so the confirmation starts without a user.
        if (!withRecord) BVSessionStore::shared().userModel().accept(std::nullopt);
        // Counts are taken relative to this value because the broker's counter carries over
        // between rounds: the first goes from 0 to 1, the second from 1 to 2.
        const int sent = server->requestCount("app.user/apply_shutdown");
        // The confirmation is presented directly, without the first sheet, and reads the user from
        // the store's model passed here.
        auto* affirm = new BVAccDeletionAffirmViewController(BVSessionStore::shared().userModel());
        presentPanModal(security, affirm);
        time.settle(800);
        tapOn(affirm->continueButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return server->requestCount("app.user/apply_shutdown") == sent + 1; }));
        if (withRecord) {
            // The order matters: the sheet is first seen to be gone and the toast is looked for
            // afterwards, which matches a success shown over the security centre.
            ASSERT_TRUE(bvtest::waitUntil([&] { return presented() == nullptr; }));
            time.settle(300);
            EXPECT_TRUE(BVProgressHUD::isShowNow());
            EXPECT_EQ(BVProgressHUD::shared()->style(), BVProgressHUD::Success);
            EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("已提交")));
        } else {
            // The request count rises before the answer has been dealt with. Waiting until no
            // loading claim is left makes sure of that, and the further pause would reveal a sheet
            // that closes late.
            ASSERT_TRUE(bvtest::waitUntil([&] { return BVProgressHUD::loadingClaims() == 0; }));
            time.settle(600);
            EXPECT_EQ(presented(), affirm);
            // Some other toast may be showing; what must not appear is the submitted text, hence
            // the two conditions together.
            EXPECT_FALSE(BVProgressHUD::isShowNow() && BVProgressHUD::shared()->text() == sys::localized(QStringLiteral("已提交")));
            EXPECT_FALSE(BVSessionStore::shared().userModel().value());
            // In this case the sheet stays up by design, so the test itself has to dismiss it
            // before the next step.
            dismissPanModal(affirm, false);
            time.settle(800);
        }
        // The toast is a shared object and would otherwise outlive this round.
        BVProgressHUD::hide();
        me->popToRootViewController(false);
        time.settle(600);
    }
}

// The closing sheets' other ways out: the privacy link closes the first sheet and then opens the
// privacy terms, its service icon customer service; the confirmation's service icon closes it and
// the security centre then opens customer service; "稍后" and "保留账户" only close. None of them
// sends the closing request.
TEST_F(SecurityScreens, TheClosingSheetsOtherWaysOutOpenTheirPagesAndSendNothing) {
    openSecurityCentre("10147");
    // The handlers registered below write into this local list by reference, so the navigator is
    // reset at the end of the test. Returning true from a handler reports the link as handled, and
    // no real page opens.
    QStringList opened;
    for (const char* route : {"bv://account/terms/preview", "bv://account/customer/service"})
        appNavigator().handle(QString::fromLatin1(route), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
            opened << url.toString();
            return true;
        });
    // Opens the first sheet and returns it, or null if it did not come up. A fatal assertion
    // returns void and cannot be used in a lambda with a result, so the check here is an EXPECT
    // and the callers assert the pointer.
    const auto openSheet = [&] {
        tapOn(security->cancelView());
        BVAccountDeletionViewController* sheet = nullptr;
        EXPECT_TRUE(bvtest::waitUntil([&] { return (sheet = dynamic_cast<BVAccountDeletionViewController*>(presented())); }));
        time.settle(800);
        window->layoutIfNeeded();
        return sheet;
    };
    const auto openConfirmation = [&] {
        BVAccountDeletionViewController* sheet = openSheet();
        // The cast gives this return the same type as the last one, which the deduced return type
        // of the lambda requires.
        if (!sheet) return static_cast<BVAccDeletionAffirmViewController*>(nullptr);
        tapOn(sheet->continueButton());
        BVAccDeletionAffirmViewController* affirm = nullptr;
        EXPECT_TRUE(bvtest::waitUntil([&] { return (affirm = dynamic_cast<BVAccDeletionAffirmViewController*>(presented())); }));
        time.settle(800);
        window->layoutIfNeeded();
        return affirm;
    };
    // Closing is animated, so the pause comes first and the poll then confirms that nothing is
    // presented.
    const auto closed = [&] {
        time.settle(800);
        return bvtest::waitUntil([&] { return presented() == nullptr; });
    };
    // The link phrase of the privacy sentence.
    BVAccountDeletionViewController* sheet = openSheet();
    ASSERT_TRUE(sheet);
    const QString link = sys::localized(QStringLiteral("点击这里"));
    kit::Label* remind = nullptr;
    // The label is found by its complete localized sentence, so a change of that wording has to be
    // made here as well.
    for (kit::Label* label : sheet->view()->findChildren<kit::Label*>())
        if (label->text() == sys::localized(QStringLiteral("了解更多隐私政策内容，请点击这里"))) remind = label;
    ASSERT_TRUE(remind);
    // Start of the link phrase within the sentence. In the Chinese wording the sentence has 16
    // characters and the phrase starts at 12, so indexes 12 to 15 are the link and 0 to 11 are
    // plain text.
    const int at = int(remind->text().indexOf(link));
    ASSERT_GE(at, 0);
    std::optional<QPointF> onLink, offLink;
    // Probes the label in steps of 2 points, since the position of the phrase depends on language
    // and wrapping. It keeps the first point on the link and the first on the text before it; a
    // negative index means no character there. The break leaves one row only, and the outer
    // condition then ends the search.
    for (double y = 1; y < remind->bounds().height() && !onLink; y += 2)
        for (double x = 1; x < remind->bounds().width(); x += 2) {
            const int index = remind->characterIndexAt({x, y});
            if (index >= at && index < at + link.size()) {
                onLink = QPointF(x, y);
                break;
            }
            if (index >= 0 && index < at && !offLink) offLink = QPointF(x, y);
        }
    ASSERT_TRUE(onLink && offLink);
    // The tap beside the link has to come first, because the tap on the link closes the sheet.
    // Points are converted to window coordinates, in which the taps are made.
    bvtest::tap(window.get(), remind->convertPoint(*offLink, nullptr));
    time.settle(800);
    EXPECT_EQ(presented(), sheet) << "the sentence outside the link does nothing";
    bvtest::tap(window.get(), remind->convertPoint(*onLink, nullptr));
    ASSERT_TRUE(closed());
    // The link is recorded once the sheet has gone, so the route is polled for after the close.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !opened.isEmpty(); }));
    // Comparing the whole list also shows that the link was opened once. The route was registered
    // without a query, yet it receives the complete address with a=38.
    EXPECT_EQ(opened, QStringList{"bv://account/terms/preview?a=38"});
    // The first sheet's service icon, and "稍后".
    opened.clear();
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    tapOn(sheet->serviceButton());
    ASSERT_TRUE(closed());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !opened.isEmpty(); }));
    // The list was cleared before this step, so one entry means that the icon opened customer
    // service and nothing else.
    EXPECT_EQ(opened, QStringList{"bv://account/customer/service"});
    opened.clear();
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    tapOn(sheet->laterButton());
    ASSERT_TRUE(closed());
    // The confirmation's service icon, and "保留账户".
    BVAccDeletionAffirmViewController* affirm = openConfirmation();
    ASSERT_TRUE(affirm);
    kit::Button* service = nullptr;
    // The service button is picked out by the name of its picture. Buttons without an image view
    // are passed over, and the test stops if none matches.
    for (kit::Button* button : affirm->view()->findChildren<kit::Button*>())
        if (button->imageView() && button->imageView()->image().name() == QStringLiteral("nav_service")) service = button;
    ASSERT_TRUE(service);
    tapOn(service);
    ASSERT_TRUE(closed());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !opened.isEmpty(); }));
    // The confirmation has closed by now, so the route recorded here was opened after or during
    // its closing and not in place of it.
    EXPECT_EQ(opened, QStringList{"bv://account/customer/service"});
    opened.clear();
    affirm = openConfirmation();
    ASSERT_TRUE(affirm);
    tapOn(affirm->laterButton());
    ASSERT_TRUE(closed());
    // Gives a route opened by mistake time to arrive before the list is expected to be empty.
    time.settle(500);
    EXPECT_TRUE(opened.isEmpty());
    // The counter covers the whole test, so this holds for all the ways out tried above.
    EXPECT_EQ(server->requestCount("app.user/apply_shutdown"), 0);
    // Drops the handlers, which refer to the local list, before that list goes out of scope.
    appNavigator().reset();
}

// SMS two-step verification: on after the confirmation sheet, off with the code sent to the bound
// phone; the broker and the stored record agree each time.
TEST_F(SecurityScreens, SmsTwoStepTurnsOnWithTheSheetAndOffWithTheCode) {
    openSecurityCentre("10101");
    tapOn(security->twoFactorView());
    // After the tap the screen may or may not be on top already. The new controller is pushed only
    // if it is not; otherwise it is deleted here, since no stack has taken it over. The wait below
    // then picks up whichever one is showing.
    auto* twoFactor = new BVTwoFactorViewController;
    if (!dynamic_cast<BVTwoFactorViewController*>(me->topViewController())) me->pushViewController(twoFactor, false);
    else delete twoFactor;
    twoFactor = waitForTop<BVTwoFactorViewController>();
    ASSERT_TRUE(twoFactor);
    EXPECT_FALSE(twoFactor->smsView()->selectSwitch()->isOn());
    tapOn(twoFactor->smsView()->selectSwitch());
    BVTwoFactorTipViewController* sheet = nullptr;
    // The cast names the SMS sheet, while the pointer has the base type that holds the save
    // button. Any other kind of tip leaves it null and the poll fails.
    ASSERT_TRUE(bvtest::waitUntil([&] { return (sheet = dynamic_cast<BVTwoFactorOpenSmsTipViewController*>(presented())); }));
    EXPECT_FALSE(twoFactor->smsView()->selectSwitch()->isOn()) << "the switch waits for the record";
    time.settle(800);
    tapOn(sheet->saveButton());
    // The switch turns only after the broker has accepted the change, so once it is on the
    // broker's record can be read straight away.
    ASSERT_TRUE(bvtest::waitUntil([&] { return twoFactor->smsView()->selectSwitch()->isOn(); }));
    EXPECT_EQ(server->state().userRecord("10101").value("two_step_verify").toString(), "mobile");
    EXPECT_EQ(twoFactor->titleLabel()->text(), sys::localized("双重验证已开启"));

    // The same switch now takes another path: turning it off opens the code screen instead of a
    // sheet.
    tapOn(twoFactor->smsView()->selectSwitch());
    auto* code = waitForTop<BVTwoFactorSMSCodeViewController>();
    ASSERT_TRUE(code);
    tapOn(code->verifyView()->sendButton());
    // No number is typed on this screen; the code goes to the phone already bound to the account.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !codeFor("44-7400123101").isEmpty(); }));
    QTest::keyClicks(code->verifyView()->textField()->lineEdit(), codeFor("44-7400123101"));
    // The return to the two-step screen marks the accepted code, and the record, switch and store
    // are compared only after it.
    ASSERT_TRUE(bvtest::waitUntil([&] { return me->topViewController() == twoFactor; }));
    EXPECT_EQ(server->state().userRecord("10101").value("two_step_verify").toString(), "");
    EXPECT_FALSE(twoFactor->smsView()->selectSwitch()->isOn());
    // The stored record spells the off state as the word "none".
    EXPECT_EQ(BVSessionStore::shared().userModel().value()->twoStepVerify, "none");
}

// In Arabic the channel rows measure from the leading and trailing edges: the title on the right,
// the switch on the left; the code screen keeps the masked number one left-to-right run inside
// the sentence, on its black or white page.
TEST_F(SecurityScreens, InArabicTheTwoStepRowsMirrorAndTheCodeScreenKeepsTheNumberWhole) {
    // Theme and language are shared by the whole process, so the theme is remembered here and both
    // are set again at the end.
    const int theme = kit::Theme::index();
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    // The fixture's window is replaced after the language has been set, and the Me tab is built
    // again inside the new one, so the layouts start out in Arabic.
    window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
    window->setLanguage(QStringLiteral("ar"));
    showMeTab();
    openSecurityCentre("10101");
    auto* twoFactor = new BVTwoFactorViewController;
    me->pushViewController(twoFactor, false);
    time.settle(500);
    window->layoutIfNeeded();
    // Both rows are cast to their common base, because a braced list in a range loop needs one
    // element type.
    for (BVTwoFactorSwitchRow* row : {static_cast<BVTwoFactorSwitchRow*>(twoFactor->smsView()), static_cast<BVTwoFactorSwitchRow*>(twoFactor->emailView())}) {
        row->layoutIfNeeded();
        const double w = row->bounds().width();
        const QRectF title = row->titleLabel()->frame();
        const QRectF sw = row->selectSwitch()->frame();
        // Frames are measured from the left in Arabic too, so the leading distance is the row's
        // width minus the title's right edge, and the trailing distance of the switch is simply
        // its left edge.
        EXPECT_NEAR(w - title.right(), scaledToWidth(14), 0.5) << "the title 14 from the leading (right) edge";
        EXPECT_NEAR(sw.left(), scaledToWidth(16), 0.5) << "the switch 16 from the trailing (left) edge";
        EXPECT_DOUBLE_EQ(row->selectSwitch()->scale(), 0.8);
    }
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get()), bvtest::shotsFolder() + "/security-two-step-phone-dark-ar.png"));
    auto* code = new BVTwoFactorSMSCodeViewController(BVSessionStore::shared().userModel());
    me->pushViewController(code, false);
    time.settle(500);
    window->layoutIfNeeded();
    const QString masked = maskedPhoneNumber(BVSessionStore::shared().userModel().value()->mobile);
    ASSERT_FALSE(masked.isEmpty());
    // The number must stand between U+2066, which starts a left-to-right isolate, and U+2069,
    // which ends it. Without them the digits and asterisks could be reordered by the Arabic text
    // around them.
    EXPECT_TRUE(code->subtitleLabel()->text().contains(QChar(0x2066) + masked + QChar(0x2069))) << code->subtitleLabel()->text().toStdString();
    EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get()), bvtest::shotsFolder() + "/security-two-step-code-phone-dark-ar.png"));
    // The theme is switched while the code screen is open, so the page and its navigation bar must
    // both follow: index 0 is black, index 1 white.
    for (int look : {0, 1}) {
        kit::Theme::setIndex(look);
        const QColor page = look == 0 ? QColor(0, 0, 0) : QColor(255, 255, 255);
        EXPECT_EQ(code->view()->backgroundColor(), page) << look;
        EXPECT_EQ(code->xNavBar()->backgroundColor(), page) << look;
    }
    kit::Theme::setIndex(theme);
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The device list shows the logins the broker keeps, and a tap opens the one with its address masked.
TEST_F(SecurityScreens, TheDeviceListShowsThisLoginAndItsDetail) {
    openSecurityCentre("10086");
    // The login is added before the list screen is pushed, because the screen loads its rows when
    // it opens.
    server->state().loginBook().addLoginDevice("10086", {"192.168.1.20", "United Kingdom", "Test phone", "1", 1700000000});
    auto* devices = new BVDeviceManagementViewController;
    me->pushViewController(devices, false);
    window->layoutIfNeeded();
    ASSERT_TRUE(bvtest::waitUntil([&] { return devices->list().size() == 1; }));
    EXPECT_EQ(devices->list().first().deviceName, "Test phone");
    // Header and footer each take their text's height and 20; the footer also the safe area.
    window->layoutIfNeeded();
    // Height of a header or footer: its text wrapped to the screen's width less 32, plus 20, all
    // scaled to the width.
    const auto textBlock = [](const char* key) {
        return wrappedTextHeight(sys::localized(QString::fromUtf8(key)), appFont(scaledToWidth(12)), screenWidth() - scaledToWidth(32)) + scaledToWidth(20);
    };
    // With a single login the content is the header, one row of 72 and the footer with the safe
    // area. A second login would add another 72, so this sum depends on the size check above.
    EXPECT_NEAR(devices->collectionView()->contentSize().height(),
                textBlock("设备列表提示语") + scaledToWidth(72) + textBlock("设备底部提示语") + bottomSafeAreaInset(), 1);
    devices->selectRow(0);
    auto* detail = waitForTop<BVDeviceDetailViewController>();
    ASSERT_TRUE(detail);
    const QStringList values = detail->values();
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values[0], "Test phone");
    EXPECT_EQ(values[2], "United Kingdom");
    EXPECT_EQ(values[3], "192.***.***.20");
    EXPECT_EQ(detail->title(), sys::localized("设备详情"));
    // A long place wraps within its value beside a title that stays whole.
    auto* longPlace = new BVDeviceDetailViewController;
    // The detail screen gets its login before it is pushed. The other fields stay those of the
    // listed login; only the place is replaced, on the screen's own model.
    longPlace->model = devices->list().first();
    longPlace->model.countryName = "The United Kingdom of Great Britain and Northern Ireland";
    me->pushViewController(longPlace, false);
    window->layoutIfNeeded();
    // Index 2 is the place, as in the list of values read above.
    kit::Label* title = longPlace->titleLabels()[2];
    kit::Label* place = longPlace->valueLabels()[2];
    // The title must have at least the width its text asks for, so the long value beside it may
    // not squeeze it. The half point allows for rounding.
    EXPECT_GE(title->width() + 0.5, title->intrinsicContentSize().width());
    EXPECT_GE(place->frame().left(), title->frame().right() + scaledToWidth(16) - 0.5);
    // A height above twice the point size means more than one line; the next check then makes sure
    // that all those lines fit in the label.
    EXPECT_GT(place->sizeThatFits({double(place->width()), 1e6}).height(), place->font().pointSizeF() * 2) << "the place wraps";
    EXPECT_LE(place->sizeThatFits({double(place->width()), 1e6}).height(), place->height() + 0.5);
}

// Each login's icon is its device's picture drawn in the theme's text colour, and follows a switch
// of theme while the list is open.
TEST_F(SecurityScreens, TheDeviceIconsTakeTheThemesTextColourThroughASwitch) {
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(0);
    openSecurityCentre("10086");
    // The two logins differ in their fourth field so that both pictures looked for below, the
    // tablet and the computer, are in the list.
    server->state().loginBook().addLoginDevice("10086", {"10.0.0.7", "France", "Tablet", "2", 1700000100});
    server->state().loginBook().addLoginDevice("10086", {"10.0.0.8", "Spain", "Laptop", "3", 1700000200});
    auto* devices = new BVDeviceManagementViewController;
    me->pushViewController(devices, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return devices->list().size() >= 2; }));
    time.settle(300);
    window->layoutIfNeeded();
    // Collects the tint of each device picture by name. The prefix leaves out other images such as
    // the arrow, and two logins with the same picture would share one entry.
    const auto icons = [&] {
        std::map<QString, QColor> found;
        for (kit::ImageView* image : devices->collectionView()->findChildren<kit::ImageView*>())
            if (image->image().name().startsWith(QStringLiteral("device_"))) found[image->image().name()] = image->tintColor();
        return found;
    };
    // The list was opened in theme 0, so the first round checks the starting colour and the second
    // a real switch with the same cells still on screen.
    for (const int index : {0, 1}) {
        kit::Theme::setIndex(index);
        window->layoutIfNeeded();
        const std::map<QString, QColor> shown = icons();
        for (const char* name : {"device_ipad", "device_pc"}) {
            // This has to stop the test when a picture is missing, because std::map::at throws for
            // an unknown key.
            ASSERT_TRUE(shown.count(QString::fromLatin1(name))) << name;
            EXPECT_EQ(shown.at(QString::fromLatin1(name)), GlobalPicker::themeTextPrimary().at(index)) << name << ", theme " << index;
        }
    }
    kit::Theme::setIndex(theme);
}

// In Arabic a login's card reads from the right: the icon 10 in from the card's right edge, the
// texts 6 to its left, and the mirrored arrow 16 in from the left edge; the detail's rows mirror too.
TEST_F(SecurityScreens, InArabicALoginsCardAndItsDetailReadFromTheRight) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    // The language is set before the window is made anew, so the list and its cards are laid out
    // from the right from the start.
    window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
    window->setLanguage(QStringLiteral("ar"));
    showMeTab();
    openSecurityCentre("10086");
    server->state().loginBook().addLoginDevice("10086", {"10.0.0.7", "France", "Tablet", "2", 1700000100});
    auto* devices = new BVDeviceManagementViewController;
    me->pushViewController(devices, false);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !devices->list().isEmpty(); }));
    time.settle(300);
    window->layoutIfNeeded();
    kit::CollectionViewCell* card = devices->collectionView()->cellForItem({0, 0});
    ASSERT_TRUE(card);
    card->layoutIfNeeded();
    // Card, icon, arrow and labels have their own coordinate systems, so the frames are all
    // converted to the window before distances are taken.
    const QRectF box = card->convertRect(card->bounds(), nullptr);
    kit::ImageView* icon = nullptr;
    kit::ImageView* arrow = nullptr;
    // The conditional picks the variable to assign to: a device picture goes to icon and any other
    // image to arrow. A further image in the card could therefore end up as the arrow.
    for (kit::ImageView* image : card->findChildren<kit::ImageView*>())
        (image->image().name().startsWith(QStringLiteral("device_")) ? icon : arrow) = image;
    ASSERT_TRUE(icon && arrow);
    const QRectF iconFrame = icon->convertRect(icon->bounds(), nullptr), arrowFrame = arrow->convertRect(arrow->bounds(), nullptr);
    // In Arabic the icon's distance counts from the card's right edge and the arrow's from its
    // left edge, the reverse of a left-to-right layout.
    EXPECT_NEAR(box.right() - iconFrame.right(), scaledToWidth(10), 0.5);
    EXPECT_NEAR(arrowFrame.left() - box.left(), scaledToWidth(16), 0.5);
    // Labels with text must end 6 to the left of the icon; empty ones are passed over, since they
    // show nothing.
    for (kit::Label* label : card->findChildren<kit::Label*>()) {
        if (!label->text().isEmpty()) {
            EXPECT_NEAR(iconFrame.left() - label->convertRect(label->bounds(), nullptr).right(), scaledToWidth(6), 0.5);
        }
    }
    devices->selectRow(0);
    auto* detail = waitForTop<BVDeviceDetailViewController>();
    ASSERT_TRUE(detail);
    kit::Label* title = detail->titleLabels().first();
    kit::Label* value = detail->valueLabels().first();
    // The title's left edge lies beyond the value's right edge, so this excludes an overlap as
    // well as the wrong order.
    EXPECT_GT(title->convertRect(title->bounds(), nullptr).left(), value->convertRect(value->bounds(), nullptr).right()) << "the title at the right";
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// A failed first load leaves the list empty under its failure view, and a tap on it loads again
// under the loading cover; a pull loads without the cover, its answer replaces the rows, and its
// indicator stops after an answer and after a failure, which keeps the rows.
TEST_F(SecurityScreens, ALoginListRetriesFromItsFailureAndAPullRefreshesWithoutTheCover) {
    openSecurityCentre("10086");
    server->state().loginBook().addLoginDevice("10086", {"192.168.1.20", "United Kingdom", "Test phone", "1", 1700000000});
    // The fault must be in place before the screen is pushed, because the first load starts with
    // the screen.
    server->faults().add(QStringLiteral("app.member/login_device"), SimFault{100, 500});
    auto* devices = new BVDeviceManagementViewController;
    me->pushViewController(devices, false);
    // The layout runs within each poll, so the failure view is looked for in an up-to-date window.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        window->layoutIfNeeded();
        return devices->emptyState()->isShown();
    }));
    EXPECT_TRUE(devices->list().isEmpty());
    // The fault is lifted before the tap, so that the retry can succeed.
    server->faults().reset();
    // The failed load may already have been counted, so the retry is measured from here.
    const int before = server->requestCount("app.member/login_device");
    bool covered = false;
    tapOn(devices->emptyState()->view());
    ASSERT_TRUE(bvtest::waitUntil([&] {
        // The cover is up only while the load runs, so each poll looks for it and a single
        // sighting is kept. Checking after the wait would find it gone.
        covered = covered || devices->view()->viewWithTag(BVLoading::coverTag);
        return !devices->list().isEmpty();
    }));
    EXPECT_TRUE(covered) << "the retry loads under the cover";
    EXPECT_EQ(server->requestCount("app.member/login_device"), before + 1);
    time.settle(300);
    window->layoutIfNeeded();
    EXPECT_FALSE(devices->emptyState()->isShown());

    auto* header = devices->collectionView()->findChild<kit::RefreshHeader*>();
    ASSERT_TRUE(header);
    // Drags down over the list in window coordinates; the callback lets the test's paced time pass
    // between the steps of the drag.
    const auto pull = [&] {
        bvtest::pullDown(window.get(), devices->collectionView()->convertRect(devices->collectionView()->bounds(), nullptr),
                         [&](int ms) { time.settle(ms); });
    };
    // Cleared once here and not between the two pulls, so the final check covers both of them.
    covered = false;
    // Waits for the indicator to stop while watching for the cover. The result is returned so that
    // the caller can make a failure fatal.
    const auto endsUncovered = [&] {
        return bvtest::waitUntil([&] {
            covered = covered || devices->view()->viewWithTag(BVLoading::coverTag);
            return !header->isRefreshing();
        });
    };
    const qsizetype rows = devices->list().size();
    // A login is added between the loads so that the answer differs from what is shown.
    server->state().loginBook().addLoginDevice("10086", {"10.0.0.9", "Italy", "Desk", "3", 1700000300});
    pull();
    ASSERT_TRUE(endsUncovered());
    // Starting from 1 row, a replaced list has 2; an answer appended to the old rows would give 3.
    EXPECT_EQ(devices->list().size(), rows + 1);
    // The fault is added again after the successful pull, so the second pull fails with rows
    // already on screen.
    server->faults().add(QStringLiteral("app.member/login_device"), SimFault{100, 500});
    pull();
    ASSERT_TRUE(endsUncovered());
    EXPECT_EQ(devices->list().size(), rows + 1) << "a failed pull keeps the rows";
    EXPECT_FALSE(covered) << "a pull shows no loading cover";
    server->faults().reset();
}

// The secure mode switch, drawn at 0.8, shows the stored setting and stores only the user's change;
// it posts nothing and leaves the masking of amounts alone.
TEST_F(SecurityScreens, TheSecureModeSwitchStoresTheUsersChange) {
    // Gives the setting a known value before the screen opens, since the switch takes its state
    // from there.
    BVUserDefaults::set(false, BVUserDefaultsKey::secureModeKey);
    openSecurityCentre("10086");
    kit::Switch* secure = security->safetyView()->safetySwitch();
    EXPECT_DOUBLE_EQ(secure->scale(), 0.8) << "drawn smaller than the kit's switch";
    EXPECT_FALSE(secure->isOn());
    // The amounts setting also starts out known, so a change made by the switch would be seen at
    // the end.
    BVUserDefaults::set(false, BVUserDefaultsKey::equityKey);
    int posted = 0;
    // Declared after the counter and so destroyed before it, which ends the observation while the
    // counter it writes to still exists.
    rx::DisposeBag observing;
    sys::NotificationCenter::defaultCenter().addObserver(QStringLiteral("switchSecretMode"), [&posted](const sys::Notification&) { ++posted; }, observing);
    // One tap on and one off; the stored value is read after each, so it has to be written with
    // the tap and not when the screen closes.
    tapOn(secure);
    EXPECT_TRUE(secure->isOn());
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::secureModeKey));
    tapOn(secure);
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::secureModeKey));
    EXPECT_EQ(posted, 0) << "switching secure mode posts nothing";
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::equityKey)) << "nor masks the amounts";
}

// Pictures of the security centre signed in (one account with both contacts, two-step and secure
// mode shown), on a phone in both themes, a tablet and in Arabic; two-step and the devices on a phone. Written to $BV_SCREENSHOT_DIR,
// else into the test's data folder.
TEST_F(SecurityScreens, Pictures) {
    const QString dir = bvtest::shotsFolder();
    const int theme = kit::Theme::index();
    // One combination to draw; the name becomes part of the picture's file name.
    struct Look {
        const char* name;
        bool tablet;
        int theme;
        const char* language;
    };
    // Each look sets theme and language first and then builds a new window and opens the security
    // centre again, so no layout carries over from the look before.
    for (const Look look : {Look{"phone-dark", false, 0, "en"}, Look{"phone-light", false, 1, "en"}, Look{"tablet-dark", true, 0, "en"},
                            Look{"phone-dark-ar", false, 0, "ar"}}) {
        kit::Theme::setIndex(look.theme);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(look.language));
        window = std::make_unique<kit::Window>(look.tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        window->setLanguage(QString::fromLatin1(look.language));
        showMeTab();
        openSecurityCentre("10086");
        time.settle(1500);
        window->layoutIfNeeded();
        const QImage image = kit::renderView(window.get());
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(kit::saveScreenshot(image, QStringLiteral("%1/security-settings-%2.png").arg(dir, QString::fromLatin1(look.name))));
        // Only the two English phone looks go on to the further screens; the tablet and the Arabic
        // look end with the settings picture.
        if (look.tablet || QString::fromLatin1(look.language) == "ar") continue;
        server->state().loginBook().addLoginDevice("10086", {"192.168.1.20", "United Kingdom", "Test tablet", "2", 1700000000});
        // Holds functions that make the screens, not the screens themselves, because each look
        // pushes fresh ones. The names go into the files, as in security-two-step-phone-dark.png.
        const std::vector<std::pair<const char*, std::function<kit::ViewController*()>>> more{
            {"two-step", [] { return new BVTwoFactorViewController; }}, {"devices", [] { return new BVDeviceManagementViewController; }}};
        for (const auto& [name, screen] : more) {
            me->pushViewController(screen(), false);
            time.settle(1500);
            window->layoutIfNeeded();
            EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get()),
                                            QStringLiteral("%1/security-%2-%3.png").arg(dir, QString::fromLatin1(name), QString::fromLatin1(look.name))));
        }
    }
    // Sets the shared language to English and the theme to what it was, so that later tests do not
    // start in the last look.
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    kit::Theme::setIndex(theme);
}
