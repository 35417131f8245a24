// Leaving the withdrawal account form in a window: the bar's arrow goes past the e-mail code step
// to the methods screen, and does nothing on a stack of two; a swipe from the leading edge does
// the same without animation, and on a stack of two pops one screen.
#include "account/withdraw/BVWithdrawalFormViewModel.h"
#include "account/withdraw/BVWithdrawalFormViewController.h"
#include "base/navbar/BaseNavigationBar.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "kit/controller/NavigationController.h"
#include "rx/Rx.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/JsonText.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/NotificationCenter.h"

#include <QPointer>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a small navigation stack with the account form on top, drives it with synthetic mouse and
// key events, and checks which screen ends up on top. The fixture creates the controllers and the
// fake request list; a test calls open() first, because navigation is null and the form has no
// view model until then. Every open() puts the methods screen at the root, so the two stack depths
// differ only in whether the e-mail step lies between. This JSON gives the form a single channel
// with one required text field, so one typed value can complete it.
const char* const kCryptoKind = R"({"id":"2","wallet_type":"usdt","name":"USDT","limit":"3","currency_forms":[
  {"currency_code":"USDT","channels":[{"id":"201","name":"TRC20","wallet_field":[
      {"key":"address","label":"Address","type":"text","required":"1"}]}]}]})";

class WithdrawFormBackTest : public bvtest::WindowTest {
protected:
    kit::NavigationController* navigation = nullptr;
    kit::ViewController* methods = new kit::ViewController;
    kit::ViewController* emailStep = new kit::ViewController;
    // Leaving the form may destroy it, so it is held by a QPointer, which then reads null instead
    // of dangling.
    QPointer<BVWithdrawalFormViewController> form = new BVWithdrawalFormViewController;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();

    // The form on top of the methods screen and the e-mail step (`full`), or alone over one screen.
    void open(bool full) {
        form->managerModel = BVWithdrawalManagerModel(bvtest::json(kCryptoKind));
        form->model.credentials = QStringLiteral("cred");
        // Later than the fake clock below, which stands at 1,800,000,000 seconds.
        form->model.expiretime = QStringLiteral("4000000000");
        form->setViewModel(std::make_shared<BVWithdrawalFormViewModel>(BVWithdrawalFormViewModel::Services{
            requests, bvtest::FakeClock::atSeconds(1'800'000'000), rx::just(std::optional<BVUserModel>()), &sys::NotificationCenter::defaultCenter()}));
        window->makeKeyAndVisible();
        navigation = new kit::NavigationController(methods);
        window->setRootViewController(navigation);
        // With `full` the stack is methods, e-mail step, form; without it, methods and form. The
        // unused e-mail step never joins a stack, so it is deleted here and the pointer must not
        // be used afterwards.
        if (full) navigation->pushViewController(emailStep, false);
        else delete emailStep;
        navigation->pushViewController(form, false);
        run();
    }
    void tapBack() {
        kit::View* arrow = form->xNavBar()->leftButton();
        bvtest::tapOn(window.get(), arrow);
        run();
    }
    void swipeBack() {
        const double y = window->bounds().height() / 2;
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {4, y});
        // The press at x = 4 starts the drag at the leading edge. The moves then go 14, 34, up to
        // 294, fifteen in all, with run(16) before each so the drag is spread over time rather
        // than arriving as one jump.
        for (double x = 14; x <= 300; x += 20) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {300, y});
        run();
    }
};

} // namespace

TEST_F(WithdrawFormBackTest, TheArrowGoesPastTheCodeStep) {
    open(true);
    ASSERT_EQ(navigation->topViewController(), form.data());
    tapBack();
    EXPECT_EQ(navigation->topViewController(), methods);
    // A size of one shows that the e-mail step left the stack together with the form.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(WithdrawFormBackTest, TheArrowDoesNothingOnAStackOfTwo) {
    open(false);
    tapBack();
    EXPECT_EQ(navigation->topViewController(), form.data());
}

TEST_F(WithdrawFormBackTest, ASwipeGoesPastTheCodeStepWithoutAnimation) {
    open(true);
    swipeBack();
    EXPECT_EQ(navigation->topViewController(), methods);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(WithdrawFormBackTest, ASwipeOnAStackOfTwoPopsTheForm) {
    open(false);
    swipeBack();
    // With nothing between them, popping one screen already reaches the methods screen, unlike the
    // arrow, which leaves the form in place here.
    EXPECT_EQ(navigation->topViewController(), methods);
}

TEST_F(WithdrawFormBackTest, ASavedAddressReturnsPastTheCodeStepOrStaysOnAStackOfTwo) {
    for (const bool full : {true, false}) {
        // The fixture is set up once per test, not once per pass, so the second pass rebuilds it
        // by hand. The new request list also starts its counts at zero, which the checks for
        // exactly one request rely on.
        if (!full) {  // a fresh window for the second case
            TearDown();
            window = std::make_unique<kit::Window>();
            methods = new kit::ViewController;
            emailStep = new kit::ViewController;
            form = new BVWithdrawalFormViewController;
            requests = std::make_shared<bvtest::FakeRequests>();
        }
        // Saving also requests the methods list, so its answer must be in place before the submit
        // tap.
        requests->answers.insert_or_assign(BVCase::withdrawalMethods, bvtest::json("[]"));
        open(full);
        // value(0) gives null when the form has no rows, so the assertion below fails cleanly
        // instead of reading past the end.
        auto* address = qobject_cast<kit::TextField*>(form->rowViews().value(0));
        ASSERT_TRUE(address) << full;
        QTest::keyClicks(address->lineEdit(), "TQ12");
        run();
        ASSERT_TRUE(form->submitButton()->isEnabled()) << full;
        tap(form->submitButton());
        ASSERT_EQ(requests->count(BVCase::addWithdrawalMethods), 1) << full;
        ASSERT_EQ(requests->count(BVCase::withdrawalMethods), 1) << full;
        EXPECT_EQ(navigation->topViewController(), full ? methods : form.data()) << full;
    }
}
