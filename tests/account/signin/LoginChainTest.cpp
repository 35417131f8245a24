// The post-login chain and the view models that run it, against an in-memory broker.
#include "LoginFakeBroker.h"
#include "account/login/BVLoginCodeViewModel.h"
#include "account/login/BVLoginPasswordViewModel.h"
#include "account/login/BVLoginViewModel.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/BehaviorRelay.h"
#include "support/VirtualTime.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the tests below: they push text and taps into subjects, and the view model turns
// them into requests to the fake broker. An answer arrives inside the push itself unless its path
// is held, so expectations can follow a tap directly, with no waiting.
class LoginChainTest : public testing::Test {
protected:
    // Address information is stored up front so that the chain has no reason to request it;
    // otherwise app.index/get_userip would appear among the recorded paths. The country also ends
    // up as the "code" of add_login_device.
    void SetUp() override {
        BVIpInfoModel ip;
        ip.ip = "1.2.3.4";
        ip.country = "GB";
        stores.countries.ipInfo().accept(ip);
    }

    // A password step for the e-mail account, its outputs counted.
    void openPasswordStep() {
        // Must run before any typing or tapping: a publish subject replays nothing, so what is
        // pushed before transform has subscribed is lost. Answers may still be set afterwards, as
        // they are looked up when the request is made.
        vm = std::make_shared<BVLoginPasswordViewModel>(broker.services(stores));
        const auto out = vm->transform({BVLoginType::email, "+44", "a@b.co", password.asObservable(), forget.asObservable(),
                                        next.asObservable()});
        bag.insert(out.loginSuccess.subscribe([this](const rx::Unit&) { ++successes; }));
        bag.insert(out.pushTwoStepVerify.subscribe([this](const BVLoginInfoModel& m) { twoSteps.append(m); }));
    }
    // The password goes first because the tap sends what has been typed by then.
    void signInWithPassword() {
        password.onNext("secret1");
        next.onNext({});
    }

    // Declared before the stores, whose initialiser takes its scheduler; members are built in
    // declaration order.
    bvtest::VirtualTime time;
    bvtest::TestStores stores{time.scheduler};
    bvtest::LoginFakeBroker broker;
    std::shared_ptr<BVLoginPasswordViewModel> vm;
    rx::PublishSubject<QString> password;
    rx::PublishSubject<rx::Unit> forget, next;
    // Holds the subscriptions to the outputs. Replacing it with an empty bag disposes them, which
    // is how a test leaves the screen.
    rx::DisposeBag bag;
    // Adds up over the whole test, like twoSteps; neither is reset between sign-ins.
    int successes = 0;
    QList<BVLoginInfoModel> twoSteps;
};

} // namespace

// The user info answers "0" for both coupons and has_latest, yet the stored user must end with "7"
// and "1": the coupon values are laid over it whichever of the two requests is answered first.
TEST_F(LoginChainTest, AStoredTokenLoadsTheUserInStagesAndTheCouponFieldsWin) {
    broker.requests->answers["app.user/two_step_login"] = QJsonObject{{"token", "T1"}};
    broker.requests->answers["app.user/userinfo"] = QJsonObject{{"moni", "1"}, {"coupons", "0"}, {"has_latest", "0"}};
    openPasswordStep();
    signInWithPassword();

    const QStringList paths = broker.requests->paths();
    // Stops the test on a wrong count, since the iterator ranges below reach five places in and
    // would run past the end of a shorter list.
    ASSERT_EQ(paths.size(), 8) << qPrintable(paths.join(' '));
    EXPECT_EQ(paths.at(0), "app.user/two_step_login");
    // One login request, then four, then three. Each group is compared as a set, so the order
    // inside a group is free, but no request may slip into a neighbouring group.
    EXPECT_EQ(QSet<QString>(paths.begin() + 1, paths.begin() + 5),
              (QSet<QString>{"app.member/add_login_device", "app.message/add_fcm_token", "app.user/userinfo", "app.coupon/check_coupon"}));
    EXPECT_EQ(QSet<QString>(paths.begin() + 5, paths.end()),
              (QSet<QString>{"app.trading/chicang", "app.trading/pending_order", "app.products/get_user_products"}));
    EXPECT_EQ(broker.requests->lastBody("app.user/two_step_login"),
              (QJsonObject{{"mobile", ""}, {"email", "a@b.co"}, {"password", "secret1"}, {"device_uuid", "DEVICE-1"}}));
    EXPECT_EQ(broker.requests->lastBody("app.member/add_login_device")["code"], "GB");
    // The "1" comes from the user info answer, which is why the trading requests have to wait for
    // the second group.
    EXPECT_EQ(broker.requests->lastBody("app.trading/chicang")["moni"], "1");
    // Every token write is recorded, so a single entry also shows that no rollback followed.
    EXPECT_EQ(broker.tokens, QStringList{"T1"});
    ASSERT_TRUE(stores.session.userModel().value());
    EXPECT_EQ(stores.session.userModel().value()->coupons, "7");
    EXPECT_EQ(stores.session.userModel().value()->hasLatest, "1");
    EXPECT_EQ(stores.account.demoAccount().value(), "1");
    EXPECT_EQ(stores.instruments.userProductList().value().size(), 1);
    EXPECT_EQ(broker.connects, 1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(broker.attribution.isEmpty());  // the password step sends no new-user events
}

// A chain that stops anywhere leaves nobody half signed in: the token goes, the session is cleared
// and the stream stays shut; the screen stays for another try.
TEST_F(LoginChainTest, EachFailingRequestOfTheChainIsRolledBack) {
    broker.requests->answers["app.user/two_step_login"] = QJsonObject{{"token", "T1"}};
    // One view model serves all seven failures and the final success, so a failed chain must also
    // leave the next button working again.
    openPasswordStep();
    for (const QString path : {"app.member/add_login_device", "app.message/add_fcm_token", "app.user/userinfo",
                               "app.coupon/check_coupon", "app.trading/chicang", "app.trading/pending_order",
                               "app.products/get_user_products"}) {
        broker.failOnly(path);
        // Tokens and cleared sessions start afresh for each path, while connects and successes
        // keep adding up: their zeros cover all rounds so far.
        broker.tokens.clear();
        broker.clearedSessions = 0;
        signInWithPassword();
        // T1 is written before the requests that follow the login, and the rollback shows as a
        // second write with an empty token.
        EXPECT_EQ(broker.tokens, (QStringList{"T1", ""})) << qPrintable(path);
        EXPECT_EQ(broker.clearedSessions, 1) << qPrintable(path);
        EXPECT_EQ(broker.connects, 0) << qPrintable(path);
        EXPECT_EQ(successes, 0) << qPrintable(path);
    }
    // With no path left to fail, the same screen signs in; the 1 below is the first success of the
    // whole test.
    broker.failOnly({});
    signInWithPassword();
    EXPECT_EQ(successes, 1);
}

TEST_F(LoginChainTest, WithoutAddressInformationTheChainAsksForItFirst) {
    stores.countries.ipInfo().accept(std::nullopt);
    broker.requests->answers["app.user/two_step_login"] = QJsonObject{{"token", "T1"}};
    openPasswordStep();
    signInWithPassword();
    // value(1) gives an empty string when there is no second request, so the expectation fails
    // instead of reading out of range.
    EXPECT_EQ(broker.requests->paths().value(1), "app.index/get_userip");
    ASSERT_TRUE(stores.countries.ipInfo().value());
    EXPECT_EQ(stores.countries.ipInfo().value()->country, "GB");
    EXPECT_EQ(broker.requests->lastBody("app.member/add_login_device")["ip"], "9.9.9.9");
    EXPECT_EQ(successes, 1);
}

TEST_F(LoginChainTest, AnAnswerWithoutTokenOpensTheCodeStepOnlyWithACredential) {
    openPasswordStep();
    broker.requests->answers["app.user/two_step_login"] = QJsonObject{{"token", ""}, {"credentials", "C1"}, {"two_step_verify", "mobile"}};
    signInWithPassword();
    ASSERT_EQ(twoSteps.size(), 1);
    EXPECT_EQ(twoSteps.first().credentials, "C1");
    EXPECT_TRUE(broker.tokens.isEmpty());

    // Now neither token nor credential: the code step must not open a second time, and a message
    // that authorisation failed is shown instead.
    broker.requests->answers["app.user/two_step_login"] = QJsonObject{{"token", ""}};
    signInWithPassword();
    EXPECT_EQ(twoSteps.size(), 1);
    EXPECT_EQ(broker.toast->shown, (QList<std::pair<unsigned, QString>>{{1, sys::localized(QStringLiteral("授权失败"))}}));
    // Two taps, two login requests: without a token no further request of the chain is sent.
    EXPECT_EQ(broker.requests->paths().size(), 2);
}

TEST_F(LoginChainTest, TapsWhileASignInRunsAreIgnoredAndTheLoginSucceedsOnce) {
    // Holding the answer keeps the first sign-in running; otherwise it would be finished before
    // the next tap could overlap it.
    broker.requests->hold("app.user/two_step_login");
    openPasswordStep();
    signInWithPassword();
    next.onNext({});
    next.onNext({});
    EXPECT_EQ(broker.requests->paths(), QStringList{"app.user/two_step_login"});
    broker.requests->release("app.user/two_step_login", QJsonObject{{"token", "T1"}});
    EXPECT_EQ(successes, 1);
    // Counted again after the release, because taps that were queued rather than dropped would
    // only send their requests now.
    EXPECT_EQ(broker.requests->paths().count("app.user/two_step_login"), 1);
}

TEST_F(LoginChainTest, LeavingTheScreenDuringTheChainRollsItBack) {
    broker.requests->answers["app.user/two_step_login"] = QJsonObject{{"token", "T1"}};
    // The chain is stopped after the token was written but before the user is known, so there is
    // something to roll back.
    broker.requests->hold("app.user/userinfo");
    openPasswordStep();
    signInWithPassword();
    EXPECT_EQ(broker.tokens, QStringList{"T1"});
    // The view model lives on in the fixture, so it is the disposal of the subscriptions that
    // triggers the rollback, not its destruction.
    bag = rx::DisposeBag();  // the screen and its bindings go
    EXPECT_EQ(broker.tokens, (QStringList{"T1", ""}));
    EXPECT_EQ(broker.clearedSessions, 1);
}

TEST_F(LoginChainTest, TheForgotLinkCarriesTheAccountAsTheServerNamesIt) {
    vm = std::make_shared<BVLoginPasswordViewModel>(broker.services(stores));
    const auto out = vm->transform({BVLoginType::mobile, "+44", "7400123456", password.asObservable(), forget.asObservable(),
                                    next.asObservable()});
    std::optional<std::pair<BVLoginType, QString>> opened;
    bag.insert(out.pushForgetVC.subscribe([&](const std::pair<BVLoginType, QString>& p) { opened = p; }));
    std::vector<bool> enabled;
    bag.insert(out.nextStepEnable.subscribe([&](bool e) { enabled.push_back(e); }));
    password.onNext(" ");
    forget.onNext({});
    ASSERT_TRUE(opened);
    // The plus sign is dropped and a hyphen joins the parts: "+44" and "7400123456" become
    // "44-7400123456".
    EXPECT_EQ(opened->second, "44-7400123456");
    // The first false arrives on subscribing, before anything is typed. A single space then
    // enables the button, so the password is not trimmed.
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
}

// The code step: one automatic submit per distinct six-character code, the countdown only after a
// code went out, and a token answer finishing the login.
TEST_F(LoginChainTest, TheCodeStepSubmitsEachDistinctSixCharacterCodeOnce) {
    BVLoginInfoModel record;
    record.credentials = "C1";
    record.account = "a@b.co";
    // Selects the e-mail route: the code is requested from app.ems/send with the account under
    // "email".
    record.twoStepVerify = BVLoginType::email;
    auto codeVm = std::make_shared<BVLoginCodeViewModel>(broker.services(stores));
    rx::PublishSubject<QString> code;
    rx::PublishSubject<rx::Unit> send, submit;
    const auto out = codeVm->transform({record, code.asObservable(), send.asObservable(), submit.asObservable()});
    int countdowns = 0;
    bag.insert(out.startCountdown.subscribe([&](const rx::Unit&) { ++countdowns; }));
    bag.insert(out.loginSuccess.subscribe([this](const rx::Unit&) { ++successes; }));

    // A failed send must not start the countdown; the same tap starts it once the send succeeds.
    broker.failOnly("app.ems/send");
    send.onNext({});
    EXPECT_EQ(countdowns, 0);
    broker.failOnly({});
    send.onNext({});
    EXPECT_EQ(countdowns, 1);
    EXPECT_EQ(broker.requests->lastBody("app.ems/send"), (QJsonObject{{"email", "a@b.co"}, {"event", "login"}}));

    broker.failOnly("app.user/credentials_login");
    // Only the first "123456" and the final "123457" are sent. Five and seven characters are
    // passed over, and the second "123456" equals the last code submitted, even with "12345" typed
    // in between. The requests fail, so the step stays open for the next code.
    for (const char* typed : {"12345", "123456", "12345", "123456", "1234567", "123457"}) code.onNext(typed);
    EXPECT_EQ(broker.requests->paths().count("app.user/credentials_login"), 2);
    submit.onNext({});  // the button sends whatever is typed
    EXPECT_EQ(broker.requests->lastBody("app.user/credentials_login")["captcha"], "123457");

    // The request itself now succeeds, so the empty token alone is what keeps the login from
    // finishing.
    broker.failOnly({});
    broker.requests->answers["app.user/credentials_login"] = QJsonObject{{"token", ""}};
    submit.onNext({});
    EXPECT_EQ(successes, 0);  // an answer without token never signs in
    EXPECT_TRUE(broker.tokens.isEmpty());
    broker.requests->answers["app.user/credentials_login"] = QJsonObject{{"token", "T2"}};
    // "123457" goes out once more: the rule against repeating a code binds the automatic submit,
    // not the button.
    submit.onNext({});
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(broker.tokens, QStringList{"T2"});
}

TEST_F(LoginChainTest, OutsideSignInsSendTheirTokensAndReportNewUsers) {
    auto loginVm = std::make_shared<BVLoginViewModel>(broker.services(stores), "GB");
    rx::PublishSubject<QString> apple, google, facebook;
    rx::PublishSubject<std::pair<QString, QString>> limited;
    // The account step's inputs stay silent, so whatever happens here comes from the outside
    // sign-ins.
    BVLoginViewModel::LoginV2Input input{rx::never<QString>(), rx::never<rx::Unit>(), rx::never<BVCountryModel>(),
                                         rx::never<rx::Unit>(),
                                         {apple.asObservable(), google.asObservable(), facebook.asObservable(), limited.asObservable()}};
    const auto out = loginVm->transform(input);
    bag.insert(out.loginSuccess.subscribe([this](const rx::Unit&) { ++successes; }));
    bag.insert(out.pushTwoStepVerify.subscribe([this](const BVLoginInfoModel& m) { twoSteps.append(m); }));

    // A token together with is_new_user "1" runs the whole chain and also reports the
    // registration.
    broker.requests->answers["app.user/google_auth"] = QJsonObject{{"token", "G"}, {"is_new_user", "1"}};
    google.onNext("test-google-ann");
    EXPECT_EQ(broker.requests->lastBody("app.user/google_auth"),
              (QJsonObject{{"id_token", "test-google-ann"}, {"device_uuid", "DEVICE-1"}, {"regcode", ""}, {"kind", "ios"}}));
    EXPECT_EQ(broker.attribution, QStringList{"c4nz1w"});
    EXPECT_EQ(broker.appEvents, QStringList{"CompleteRegistration:google"});
    EXPECT_EQ(successes, 1);

    // An empty token with a credential leads to the code step, as after a password, and the count
    // of app events stays at one.
    broker.requests->answers["app.user/facebook_login2"] = QJsonObject{{"token", ""}, {"credentials", "C"}};
    limited.onNext({"test-facebook-bo.N1", "N1"});
    EXPECT_EQ(broker.requests->lastBody("app.user/facebook_login2")["nonce"], "N1");
    EXPECT_EQ(twoSteps.size(), 1);
    EXPECT_EQ(broker.appEvents.size(), 1);
}

TEST_F(LoginChainTest, TheAccountStepPicksTheCountryOfTheAddressAndChecksTheAccount) {
    BVCountryModel us, gb;
    us.countryCode = "US";
    us.dialingCode = "+1";
    gb.countryCode = "GB";
    gb.dialingCode = "+44";
    // The US comes first in the list, so finding GB selected cannot be a matter of order.
    stores.countries.countryList().accept({us, gb});
    auto loginVm = std::make_shared<BVLoginViewModel>(broker.services(stores), "GB");
    rx::PublishSubject<QString> account;
    rx::PublishSubject<rx::Unit> picker, nextTap;
    rx::PublishSubject<BVCountryModel> picked;
    const auto out = loginVm->transform({account.asObservable(), picker.asObservable(), picked.asObservable(), nextTap.asObservable(), {
        rx::never<QString>(), rx::never<QString>(), rx::never<QString>(), rx::never<std::pair<QString, QString>>()}});
    QStringList pickerCodes;
    QList<BVLoginNextStep> steps;
    bag.insert(out.pushCountryVC.subscribe([&](const QString& c) { pickerCodes.append(c); }));
    bag.insert(out.nextStep.subscribe([&](const BVLoginNextStep& s) { steps.append(s); }));
    // The values are not checked; the empty handler is there because an Rx output does its work
    // only while subscribed.
    bag.insert(out.countryModel.subscribe([](const BVCountryModel&) {}));

    picker.onNext({});
    account.onNext("7400123456");
    nextTap.onNext({});
    nextTap.onNext({});  // each tap pushes: the screen ignores the second while it pushes
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps.first().type, BVLoginType::mobile);
    EXPECT_EQ(steps.first().code, "+44");
    // The same digits are accepted with +44 but refused with +1: the picker now reports US, no
    // third step is pushed, and a message asks for a valid mobile number.
    picked.onNext(us);
    picker.onNext({});
    nextTap.onNext({});
    EXPECT_EQ(pickerCodes, (QStringList{"GB", "US"}));
    EXPECT_EQ(steps.size(), 2);
    EXPECT_EQ(broker.toast->shown.value(0), (std::pair<unsigned, QString>{3, sys::localized(QStringLiteral("请输入有效的手机号"))}));
}
