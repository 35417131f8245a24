// Adding a withdrawal account in a window against the simulated broker, through the e-mail code
// step and the form, and what follows: the 24-hour hold, a withdrawal once it has passed, the
// lowered bill and the review that pays it out.
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVCodeNotFoundViewController.h"
#include "account/withdraw/BVWDWayView.h"
#include "account/withdraw/BVWithdrawDeleteViewController.h"
#include "account/withdraw/BVWithdrawFundsViewController.h"
#include "account/withdraw/BVWithdrawFundsViewModel.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewModel.h"
#include "account/withdraw/BVWithdrawalFormViewController.h"
#include "account/withdraw/BVWithdrawManagerHeaderView.h"
#include "account/withdraw/BVWithdrawTableViewCell.h"
#include "account/withdraw/BVWithdrawalManagerViewController.h"
#include "account/withdraw/BVWithdrawalManagerViewModel.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "kit/list/TableView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/device/BVClock.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/SimulatorClock.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

// Drives the withdrawal screens by taps and key presses against a simulator started for each test,
// and checks both what the window shows and what the server recorded. Each test signs a seeded
// user in by writing the shared stores directly, then walks through the e-mail code step to an
// account form. Replies arrive asynchronously, so the steps wait for a screen or a count before
// touching it. The shared singletons are pointed at the test's own server and clock and must be
// put back before those are destroyed.
TEST(WithdrawAccountEndToEnd, AnAddedAccountHoldsThenAWithdrawalIsPaidOut) {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator({.seedBooks = true});
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(time.clock);
    const QString userId = QStringLiteral("10101");
    const QJsonObject record = server->state().userRecord(userId);
    // A refused login gives no value and would store an empty token instead of stopping here. The
    // token must be in place before the page sends its first request.
    BVUserDefaults::set(server->state().login(record.value("email").toString(), QString(), "Demo1234!").value_or(QString()),
                        BVUserDefaultsKey::token);
    BVSessionStore::shared().userModel().accept(BVUserModel(sys::JSON(record)));
    // Filled before the page exists, because the balance is read back through value()-> further
    // down, which needs a bill to be there.
    BVFundsStore::shared().userBillInfo().accept(BVBillInfo(sys::JSON(server->book().bill(userId))));
    // Declared ahead of `restore`: locals are destroyed in reverse order, so the handlers that
    // refer to these lists are replaced while the lists still exist.
    QStringList opened, service;
    // Put back also when a check ends the test early; the routes' handlers hold `opened` and `service`.
    struct Restore {
        ~Restore() {
            BVURLNavigator::shared().handle(QStringLiteral("bv://account/transaction/details"),
                                            [](const QUrl&, const QVariantMap&, QObject*) { return false; });
            BVURLNavigator::shared().handle(QStringLiteral("bv://account/customer/service"),
                                            [](const QUrl&, const QVariantMap&, QObject*) { return false; });
            // The clock belongs to `time`, which outlives this object but not the test, so the
            // shared manager must let go of it here.
            BVApiManager::shared().setScheduler(nullptr);
            BVBaseURLManager::shared().setBaseURLs({});
            BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
            // Objects released with deleteLater otherwise wait for an event loop; delivering those
            // events here destroys them while the server and the clock are still alive.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    } restore;
    BVURLNavigator::shared().handle(QStringLiteral("bv://account/transaction/details"), [&opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened.append(url.toString());
        return true;
    });
    BVURLNavigator::shared().handle(QStringLiteral("bv://account/customer/service"), [&service](const QUrl& url, const QVariantMap&, QObject*) {
        service.append(url.toString());
        return true;
    });
    auto* page = new BVWithdrawFundsViewController;
    auto services = BVWithdrawFundsViewModel::Services::live();
    // The page judges the hold by the simulator's clock, so moving the server's time forward later
    // moves the page's too. The main scheduler is the one the API manager was given, which keeps
    // replies and page on one timeline.
    services.clock = std::make_shared<bvtest::SimulatorClock>(*server);
    services.mainScheduler = time.clock;
    page->setViewModel(std::make_shared<BVWithdrawFundsViewModel>(services));
    {
        // Kept in its own block so that the window is destroyed before `restore` runs, while the
        // routes, the server address and the scheduler are still the test's.
        kit::Window window;
        auto* navigation = new kit::NavigationController(page);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        window.layoutIfNeeded();
        const auto tap = [&window](kit::View* view) { bvtest::tapOn(&window, view); };
        const auto top = [navigation] { return navigation->topViewController(); };
        // With BV_SCREENSHOT_DIR set, the screens along the way are stored there as pictures.
        const auto picture = [&window](const char* name) {
            if (!qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR")) return;
            window.layoutIfNeeded();
            kit::saveScreenshot(kit::renderView(&window),
                                QStringLiteral("%1/withdraw-%2.png").arg(qEnvironmentVariable("BV_SCREENSHOT_DIR"), QLatin1String(name)));
        };
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->methodNameLabel()->text().contains("Priya Shah"); }));
        time.settle(300);

        // Methods, then the USDT kind's add button, then the e-mail code with the code the broker sent.
        tap(page->changeButton());
        QPointer<BVWithdrawalManagerViewController> methods;
        // The cast stays null until the methods screen is on top, and && then stops before the
        // table is asked. The header of section 1 is part of the wait because its add button is
        // dereferenced next.
        ASSERT_TRUE(bvtest::waitUntil([&] { return (methods = qobject_cast<BVWithdrawalManagerViewController*>(top())) && methods->tableView()->numberOfSections() == 3 && methods->headerView(1); }));
        time.settle(600);
        picture("methods");
        tap(methods->headerView(1)->addButton());
        QPointer<BVWithdrawalEmailCodeViewController> step;
        ASSERT_TRUE(bvtest::waitUntil([&] { return (step = qobject_cast<BVWithdrawalEmailCodeViewController*>(top())); }));
        time.settle(600);
        // Under the bar "出金方式管理": where the code goes, the address masked; "提交" off until a code is typed.
        EXPECT_EQ(step->title(), sys::localized(QStringLiteral("出金方式管理")));
        EXPECT_EQ(step->titleLabel()->text(), sys::localized(QStringLiteral("邮箱验证")));
        EXPECT_EQ(step->subTitleLabel()->text(), sys::localized(QStringLiteral("验证码已发送提示语")).arg("ver***@brisvale.example"));
        EXPECT_EQ(step->nextButton()->title(), sys::localized(QStringLiteral("提交")));
        EXPECT_FALSE(step->nextButton()->isEnabled());
        EXPECT_NEAR(step->verifyView()->frame().height(), scaledToWidth(50), 0.5);
        EXPECT_GT(step->nextButton()->frame().top(), step->helpButton()->frame().bottom());
        tap(step->sendButton());
        // Two sides are awaited: the outbox shows that the server issued a code, the countdown
        // that the screen has reacted to the answer.
        ASSERT_TRUE(bvtest::waitUntil([&] { return !server->state().loginBook().outbox().isEmpty(); }));
        ASSERT_TRUE(bvtest::waitUntil([&] { return step->verifyView()->isCountingDown(); }));
        picture("email-code");
        // "没有收到验证码?" (below the keyboard until it closes): the e-mail help sheet, whose link
        // closes it and opens customer service.
        step->codeField()->resignFirstResponder();
        time.settle(600);
        tap(step->helpButton());
        // The sheet may be presented by the navigation controller or by the step itself, so both
        // are asked; null means that neither shows one.
        const auto presented = [&] {
            kit::ViewController* shown = navigation->presentedViewController();
            return shown ? shown : step->presentedViewController();
        };
        QPointer<BVCodeNotFoundViewController> help;
        // Held through the general type but cast to the e-mail variant, so another kind of help
        // sheet would leave the pointer null and fail the wait.
        ASSERT_TRUE(bvtest::waitUntil([&] { return (help = qobject_cast<BVEmailCodeNotFoundViewController*>(presented())); }));
        help->tapOnlineService();
        ASSERT_TRUE(bvtest::waitUntil([&] { return service.size() == 1 && !presented(); }));
        EXPECT_EQ(top(), step);
        const QString code = server->state().loginBook().outbox().last().toObject().value("code").toString();
        // No tap on "提交" follows: typing the whole code is enough to check it and open the form.
        // The keys go straight to the inner line edit, so the keyboard closed above need not be
        // opened again.
        QTest::keyClicks(step->codeField()->lineEdit(), code);
        QPointer<BVWithdrawalFormViewController> form;
        ASSERT_TRUE(bvtest::waitUntil([&] { return (form = qobject_cast<BVWithdrawalFormViewController*>(top())) && !form->rowViews().isEmpty(); }));
        time.settle(600);
        EXPECT_EQ(server->requestCount("app.user/get_credentials"), 1);

        // The crypto form: the address only.
        ASSERT_EQ(form->rowViews().size(), 1);
        auto* address = qobject_cast<kit::TextField*>(form->rowViews().at(0));
        ASSERT_TRUE(address);
        EXPECT_FALSE(form->submitButton()->isEnabled());
        picture("form-crypto");
        QTest::keyClicks(address->lineEdit(), "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t");
        ASSERT_TRUE(bvtest::waitUntil([&] { return form->submitButton()->isEnabled(); }));
        address->resignFirstResponder();
        time.settle(600);
        tap(form->submitButton());
        bvtest::tapOn(&window, form->submitButton());  // a second tap while the first runs
        ASSERT_TRUE(bvtest::waitUntil([&] { return top() == methods && methods->tableView()->numberOfRows(1) == 2; }));
        // The two taps together may send one request. The section went from one row to two and the
        // user from two accounts to three; a repeated submission would show up as a second
        // request.
        EXPECT_EQ(server->requestCount("app.withdraw/add_wallet2"), 1);
        EXPECT_EQ(server->withdrawals().wallets(userId).size(), 3);

        // Back on the funds page the new account holds withdrawals.
        navigation->popViewController(false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return top() == page && !page->warningLabel()->text().isEmpty(); }));
        // Cleared first because typed keys are added to what the field already holds: after a 10,
        // the same keys could read 1050.
        page->amountField()->setText(QString());
        QTest::keyClicks(page->amountField()->lineEdit(), "50");
        time.settle(300);
        // The hold is what keeps the button off: the same 50 is accepted below once the time has
        // moved, with the amount untouched.
        EXPECT_FALSE(page->nextButton()->isEnabled());
        picture("funds-hold");

        // A day and an hour later it is over.
        server->state().loginBook().advance(25 * 3600);
        page->viewModel().reloadTrigger.onNext({});
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->warningLabel()->text().isEmpty() && page->nextButton()->isEnabled(); }));
        // Read before the tap; taken afterwards it might already be the lowered balance, and the
        // wait for a change would time out.
        const QString before = BVFundsStore::shared().userBillInfo().value()->amount;
        page->amountField()->resignFirstResponder();
        time.settle(600);
        tap(page->nextButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return !opened.isEmpty(); }));
        // The records open, and a tenth of a second later the order's toast shows.
        time.settle(100);
        EXPECT_TRUE(BVProgressHUD::isShowNow());
        EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized(QStringLiteral("订单提交成功")));
        ASSERT_TRUE(bvtest::waitUntil([&] { return BVFundsStore::shared().userBillInfo().value()->amount != before; }));
        // The bill falls by 52.50 for a withdrawal of 50, so 2.50 goes on top of the amount typed:
        // a balance of 1000.00 would become 947.50. The two fixed decimals matter, as the amounts
        // are compared as text.
        EXPECT_EQ(BVFundsStore::shared().userBillInfo().value()->amount, QString::number(before.toDouble() - 52.5, 'f', 2));
        const auto orders = server->withdrawals().orders(userId);
        ASSERT_EQ(orders.size(), 1);
        EXPECT_EQ(orders.first().state, "0");
        // The order moves from "0" to "1" through the server's clock, with nothing tapped: the
        // whole review time passes in one step, and the orders are then fetched again.
        server->state().loginBook().advance(SimWithdrawBook::kReviewSeconds);
        EXPECT_EQ(server->withdrawals().orders(userId).first().state, "1");
    }
}

// Starts on the methods screen, not the funds page, and removes the one account in section 1. The
// delete sheet is opened twice: cancelled first, to show that nothing is sent, then confirmed.
TEST(WithdrawAccountEndToEnd, AStoredAccountIsDeletedFromItsForm) {
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator({.seedBooks = true});
    // Stands before the shared objects are changed, so a check that fails below still clears the
    // address, the scheduler and the token. No routes are replaced here, so none are put back.
    struct Restore {
        ~Restore() {
            BVApiManager::shared().setScheduler(nullptr);
            BVBaseURLManager::shared().setBaseURLs({});
            BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    } restore;
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    BVApiManager::shared().setScheduler(time.clock);
    const QString userId = QStringLiteral("10101");
    const QJsonObject record = server->state().userRecord(userId);
    BVUserDefaults::set(server->state().login(record.value("email").toString(), QString(), "Demo1234!").value_or(QString()),
                        BVUserDefaultsKey::token);
    BVSessionStore::shared().userModel().accept(BVUserModel(sys::JSON(record)));
    auto* methods = new BVWithdrawalManagerViewController;
    auto list = withdrawalMethodList(sys::JSON(QJsonValue(server->withdrawals().methodTypes(userId))).arrayValue());
    // The list comes straight from the server's book and is set before the window shows the
    // screen, which is why the row count can be checked below without waiting.
    methods->methodList = list;
    // Declared after `restore`, so it is destroyed first, as the inner block arranges in the test
    // above.
    kit::Window window;
    auto* navigation = new kit::NavigationController(methods);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    const auto tap = [&window](kit::View* view) { bvtest::tapOn(&window, view); };
    const auto top = [navigation] { return navigation->topViewController(); };
    ASSERT_EQ(methods->tableView()->numberOfRows(1), 1);
    time.settle(300);
    ASSERT_TRUE(methods->cell(1, 0));
    tap(methods->cell(1, 0)->editButton());
    QPointer<BVWithdrawalEmailCodeViewController> step;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (step = qobject_cast<BVWithdrawalEmailCodeViewController*>(top())); }));
    EXPECT_EQ(step->event, "edit_wallet");
    time.settle(600);
    tap(step->sendButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !server->state().loginBook().outbox().isEmpty(); }));
    QTest::keyClicks(step->codeField()->lineEdit(), server->state().loginBook().outbox().last().toObject().value("code").toString());
    QPointer<BVWithdrawalFormViewController> form;
    ASSERT_TRUE(bvtest::waitUntil([&] { return (form = qobject_cast<BVWithdrawalFormViewController*>(top())) && !form->rowViews().isEmpty(); }));
    time.settle(600);
    // The stored address, unchanged: saving is off; deleting is confirmed in a sheet.
    EXPECT_EQ(qobject_cast<kit::TextField*>(form->rowViews().at(0))->text(), "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE");
    EXPECT_FALSE(form->submitButton()->isEnabled());
    ASSERT_FALSE(form->deleteButton()->isHidden());
    tap(form->deleteButton());
    BVWithdrawDeleteViewController* sheet = nullptr;
    // The plain pointer is looked up again for the second opening, because the first sheet is
    // closed by then.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        sheet = qobject_cast<BVWithdrawDeleteViewController*>(navigation->presentedViewController());
        if (!sheet) sheet = qobject_cast<BVWithdrawDeleteViewController*>(form->presentedViewController());
        return sheet != nullptr;
    }));
    time.settle(500);
    // The cancel area grows by the bottom inset: with a scaled height of 50 and an inset of 34 it
    // would be 84 high.
    EXPECT_NEAR(sheet->cancelButton()->frame().height(), scaledToHeight(50) + bottomSafeAreaInset(), 0.5);
    EXPECT_NEAR(sheet->button()->frame().height(), scaledToWidth(50), 0.5);
    tap(sheet->cancelButton());  // closes only
    ASSERT_TRUE(bvtest::waitUntil([&] { return !form->presentedViewController() && !navigation->presentedViewController(); }));
    EXPECT_EQ(server->requestCount("app.withdraw/delete_wallet2"), 0);
    time.settle(300);
    tap(form->deleteButton());
    ASSERT_TRUE(bvtest::waitUntil([&] {
        sheet = qobject_cast<BVWithdrawDeleteViewController*>(navigation->presentedViewController());
        if (!sheet) sheet = qobject_cast<BVWithdrawDeleteViewController*>(form->presentedViewController());
        return sheet != nullptr;
    }));
    time.settle(500);
    tap(sheet->button());
    ASSERT_TRUE(bvtest::waitUntil([&] { return top() == methods && methods->tableView()->numberOfRows(1) == 0; }));
    EXPECT_EQ(server->requestCount("app.withdraw/delete_wallet2"), 1);
    // Two seeded accounts less one: the account outside section 1 is untouched.
    EXPECT_EQ(server->withdrawals().wallets(userId).size(), 1);
}
