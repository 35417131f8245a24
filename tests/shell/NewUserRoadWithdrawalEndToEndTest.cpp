// The new user's road, its withdrawal: from the demo account back to the real one, the withdraw
// page of a user without a withdrawal account, the phone the accounts screen asks for, the crypto
// account added behind the mailed code, the day's hold, and one withdrawal when it is over.
#include "NewUserRoadFixture.h"

#include "account/bindings/BVBindContactViewController.h"
#include "account/bindings/BVBindMobileViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVBindMobileVerifyPasswordViewController.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVVerifyPasswordView.h"
#include "account/me/BVAccountViewController.h"
#include "account/panels/BVAccountFooterView.h"
#include "account/panels/BVAccountRealPayoutsView.h"
#include "account/panels/BVAccountVerificationView.h"
#include "account/panels/BVDemoDealMenuView.h"
#include "account/panels/BVAccountHeaderView.h"
#include "account/records/BVWithdrawalRecordModel.h"
#include "account/records/lists/BVWithdrawalRecordViewController.h"
#include "account/security/BVSecuritySafetyView.h"
#include "account/security/BVSecuritySettingsButton.h"
#include "account/security/BVSecuritySettingsChangeView.h"
#include "account/security/BVSecurityTwoFactorView.h"
#include "account/security/BVSecuritySettingsViewController.h"
#include "account/withdraw/BVWDWayView.h"
#include "account/withdraw/BVWithdrawFundsViewController.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"
#include "account/withdraw/BVWithdrawalFormViewController.h"
#include "account/withdraw/BVWithdrawManagerHeaderView.h"
#include "account/withdraw/BVWithdrawTableViewCell.h"
#include "account/withdraw/BVWithdrawalManagerViewController.h"
#include "base/alert/BVAlertView.h"
#include "base/popup/BVOperateTipsView.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "shared/panels/BVAccountPayoutButton.h"
#include "simulator/SimServer.h"
#include "sys/Localization.h"

#include <QJsonArray>

// From Me on the demo account: the paid deposit in the real account, a phone bound and the crypto
// account added with the mailed code, its day's hold, then one withdrawal a day later; it ends on Me.
void NewUserRoad::withdrawOnce(const QString& userId, const QString& address, const QString& password, const QString& depositOrder) {
    BVAccountHeaderView* header = nullptr;
    // The checkout's order is paid outside the app (the broker's payment page) and the money
    // arrives in the real account.
    ASSERT_TRUE(server->deposits().payFromPage(depositOrder));
    tapText("切换到真实账户");
    ASSERT_TRUE(bvtest::waitUntil([] { return BVAccountStore::shared().demoAccount().value() == QLatin1String("0"); }))
        << "back on the real account";
    time.settle(1000);
    closeAlerts();
    ASSERT_TRUE(bvtest::waitUntil([&] { return (header = meTab()->currentHeader()) && header->realPayoutsView(); }));
    tapOn(header->realPayoutsView()->payoutButton());
    auto* funds = waitForTop<BVWithdrawFundsViewController>();
    ASSERT_TRUE(funds) << "Me's withdraw button opens the withdraw page";
    ASSERT_TRUE(bvtest::waitUntil([&] { return funds->balanceLabel()->text() == QLatin1String("$100.00"); }))
        << "the paid deposit is the balance, not " << funds->balanceLabel()->text().toStdString();
    ASSERT_TRUE(bvtest::waitUntil([&] { return !funds->addTile()->isHidden(); })) << "a new user has no account to withdraw to";

    // The crypto account's add button: without a phone the app asks for one first and leads to
    // the security centre, where the number is bound with its text message's code.
    tapOn(funds->addTile());
    auto* methods = waitForTop<BVWithdrawalManagerViewController>();
    ASSERT_TRUE(methods);
    ASSERT_TRUE(bvtest::waitUntil([&] { return methods->tableView()->numberOfSections() == 3 && methods->headerView(1); }));
    time.settle(400);
    tapOn(methods->headerView(1)->addButton());
    BVOperateTipsView* phoneFirst = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (phoneFirst = dynamic_cast<BVOperateTipsView*>(BVAlertView::shared().showView())); }));
    time.settle(400);
    tapOn(phoneFirst->sureButton());
    auto* securityCentre = waitForTop<BVSecuritySettingsViewController>();
    ASSERT_TRUE(securityCentre) << "the notice leads to the security centre";
    tapOn(securityCentre->phoneButton());
    auto* phonePassword = waitForTop<BVBindMobileVerifyPasswordViewController>();
    ASSERT_TRUE(phonePassword) << "binding a phone asks for the password first";
    type(phonePassword->verifyView()->pwdTextField(), password);
    tapOn(phonePassword->nextButton());
    auto* bindPhone = waitForTop<BVBindMobileViewController>();
    ASSERT_TRUE(bindPhone) << (top() ? top()->metaObject()->className() : "none");
    const QString number = QStringLiteral("7400999777");
    type(bindPhone->accountField(), number);
    tapOn(bindPhone->codeView()->sendButton());
    QString mobile;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        for (const QJsonValue& v : server->state().loginBook().outbox())
            if (v["to"].toString().endsWith(number)) mobile = v["to"].toString();
        return !mobile.isEmpty();
    })) << "the code is texted";
    type(bindPhone->codeView()->textField(), codeFor(mobile));
    ASSERT_TRUE(bvtest::waitUntil([&] { return top() == methods; })) << "the sixth digit binds the phone and leads back to the accounts";
    time.settle(600);
    EXPECT_EQ(server->state().userRecord(userId).value("mobile").toString(), mobile);

    // Now the e-mail code step, with the code the broker mailed, and the form with the address.
    tapOn(methods->headerView(1)->addButton());
    auto* mailStep = waitForTop<BVWithdrawalEmailCodeViewController>();
    ASSERT_TRUE(mailStep) << "with a phone the add button asks for the e-mail code";
    EXPECT_EQ(mailStep->subTitleLabel()->text(), sys::localized(QStringLiteral("验证码已发送提示语")).arg(maskedEmail(address)));
    const int mailed = int(server->state().loginBook().outbox().size());
    tapOn(mailStep->sendButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return server->state().loginBook().outbox().size() > mailed; })) << "the code is mailed";
    const QJsonObject mail = server->state().loginBook().outbox().last().toObject();
    EXPECT_EQ(mail.value("to").toString(), address);
    type(mailStep->codeField(), mail.value("code").toString());
    auto* walletForm = waitForTop<BVWithdrawalFormViewController>();
    ASSERT_TRUE(walletForm) << "the code opens the account form";
    ASSERT_TRUE(bvtest::waitUntil([&] { return walletForm->rowViews().size() == 1; }));
    auto* walletAddress = qobject_cast<kit::TextField*>(walletForm->rowViews().at(0));
    ASSERT_TRUE(walletAddress);
    type(walletAddress, QStringLiteral("TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return walletForm->submitButton()->isEnabled(); }));
    tapOn(walletForm->submitButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return top() == methods && methods->tableView()->numberOfRows(1) == 1 && methods->cell(1, 0); })) << "the account is listed";
    EXPECT_EQ(server->requestCount("app.withdraw/add_wallet2"), 1);
    time.settle(600);
    tapOn(methods->cell(1, 0));
    ASSERT_EQ(waitForTop<BVWithdrawFundsViewController>(), funds);
    EXPECT_TRUE(funds->methodNumberLabel()->text().endsWith(QStringLiteral("jLj6t"))) << funds->methodNumberLabel()->text().toStdString();

    // The new account holds withdrawals for a day: the page says so and the button stays off.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !funds->warningLabel()->text().isEmpty(); })) << "the hold is told";
    type(funds->amountField(), QStringLiteral("50"));
    EXPECT_FALSE(funds->nextButton()->isEnabled());
    tapOn(funds->nextButton());
    time.settle(1000);
    EXPECT_EQ(sent.count("app.withdraw/putforward2"), 0) << "a tap during the hold sends nothing";
    tapBack();
    ASSERT_TRUE(bvtest::waitUntil([&] { return top() == meTab(); }));

    // A day and an hour later the user comes back: the hold is over and one withdrawal goes.
    ASSERT_EQ(control(QStringLiteral("/sim/clock"), {{"advance", 25 * 3600}}), 200);
    time.settle(600);
    ASSERT_TRUE(bvtest::waitUntil([&] { return (header = meTab()->currentHeader()) && header->realPayoutsView(); }));
    tapOn(header->realPayoutsView()->payoutButton());
    funds = waitForTop<BVWithdrawFundsViewController>();
    ASSERT_TRUE(funds);
    ASSERT_TRUE(bvtest::waitUntil([&] { return funds->methodNumberLabel()->text().endsWith(QStringLiteral("jLj6t")); }))
        << "the chosen account is kept";
    EXPECT_TRUE(funds->warningLabel()->text().isEmpty()) << funds->warningLabel()->text().toStdString();
    type(funds->amountField(), QStringLiteral("50"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return funds->nextButton()->isEnabled(); }));
    tapOn(funds->nextButton());
    auto* records = waitForTop<BVTransactionDetailsViewController>();
    ASSERT_TRUE(records) << "the withdrawal opens the records";
    auto* withdrawals = qobject_cast<BVWithdrawalRecordViewController*>(records->madePage(3));
    ASSERT_TRUE(withdrawals);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !withdrawals->list().isEmpty(); }));
    time.settle(800);
    QList<BVWithdrawalRecordModel> listed;
    for (const BVWithdrawalRecordSectionModel& day : withdrawals->list()) listed += day.list;
    ASSERT_EQ(listed.size(), 1) << "the record shows the withdrawal once";
    QStringList amounts;  // what the page shows of it
    for (kit::Label* label : withdrawals->view()->findChildren<kit::Label*>())
        if (label->isVisible() && label->text().contains(QStringLiteral("50.00"))) amounts << label->text();
    EXPECT_FALSE(amounts.isEmpty()) << "the withdrawn amount is on the page";
    time.settle(5000);  // past any back-off
    ASSERT_TRUE(sent.arrived(*server, "app.withdraw/putforward2"));
    EXPECT_EQ(sent.count("app.withdraw/putforward2"), 1) << "one withdrawal request";
    EXPECT_EQ(server->requestCount("app.withdraw/putforward2"), 1);
    const auto orders = server->withdrawals().orders(userId);
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.first().cents, 5000);
    EXPECT_EQ(listed.first().id, orders.first().id);
    tab(3)->popToRootViewController(false);
    time.settle(800);
    closeAlerts();

    // A bank account next: its form's name row reads the names the identity form sent, and the
    // account holder is filled with them, not with the nickname.
    ASSERT_TRUE(bvtest::waitUntil([&] { return (header = meTab()->currentHeader()) && header->realPayoutsView(); }));
    tapOn(header->realPayoutsView()->payoutButton());
    funds = waitForTop<BVWithdrawFundsViewController>();
    ASSERT_TRUE(funds);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !funds->methodNumberLabel()->text().isEmpty(); }));
    tapOn(funds->changeButton());
    methods = waitForTop<BVWithdrawalManagerViewController>();
    ASSERT_TRUE(methods);
    ASSERT_TRUE(bvtest::waitUntil([&] { return methods->tableView()->numberOfSections() == 3 && methods->headerView(0); }));
    time.settle(400);
    tapOn(methods->headerView(0)->addButton());
    auto* bankMail = waitForTop<BVWithdrawalEmailCodeViewController>();
    ASSERT_TRUE(bankMail);
    const int mailedBefore = int(server->state().loginBook().outbox().size());
    tapOn(bankMail->sendButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return server->state().loginBook().outbox().size() > mailedBefore; }));
    type(bankMail->codeField(), server->state().loginBook().outbox().last().toObject().value("code").toString());
    auto* bankForm = waitForTop<BVWithdrawalFormViewController>();
    ASSERT_TRUE(bankForm);
    QStringList fields;
    EXPECT_TRUE(bvtest::waitUntil([&] {
        fields.clear();
        for (kit::TextField* field : bankForm->view()->findChildren<kit::TextField*>())
            if (field->isVisibleTo(window.get())) fields << field->text();
        return fields.contains(QStringLiteral("RobinNewcomer")) && fields.contains(QStringLiteral("Robin Newcomer"));
    })) << "the name row and the account holder: " << fields.join(" | ").toStdString();
    const QString nickname = BVSessionStore::shared().userModel().value()->nickname;
    EXPECT_TRUE(nickname.isEmpty() || !fields.contains(nickname)) << "the nickname is no account holder";
    tab(3)->popToRootViewController(false);
    time.settle(800);
    closeAlerts();
}
