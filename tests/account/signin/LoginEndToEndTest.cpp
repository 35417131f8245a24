// Registration, sign-in, sign-out and recovery through the view models, against the simulated
// broker on the loopback interface.
#include "account/login/BVLoginCodeViewModel.h"
#include "account/login/BVLoginPasswordViewModel.h"
#include "account/register/BVForgotPasswordCodeViewModel.h"
#include "account/register/BVRegisterCodeViewModel.h"
#include "account/register/BVRegisterSetPasswordVM.h"
#include "account/register/BVResetPasswordViewModel.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVCountryStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVAPI.h"
#include "network/BVAPISession.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/BehaviorRelay.h"
#include "simulator/SimServer.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"

#include <QDateTime>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Each test runs against its own simulator, but the base URL list, the session store and the
// country store are process-wide singletons. SetUp and TearDown therefore both reset them, so that
// no test depends on which one ran before it. The helpers drive one step each and hand back what
// the next step needs.
class LoginEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        // The simulator has to be up before anything else, because its address becomes the only
        // base URL. When it does not start, the fatal assertion ends SetUp and GoogleTest skips
        // the test body, though TearDown still runs.
        server = bvtest::startSimulator();
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        services = BVLoginServices::live();
        // Replaces the live callback, so a test can check how often a sign-in asks for the user's
        // connection without opening one.
        services.connectUser = [this] { ++connects; };
        clearLoginSession();
        // With the address emptied here, a value found later in a test must have been fetched by
        // the flow under test.
        BVCountryStore::shared().ipInfo().accept(std::nullopt);
    }
    void TearDown() override {
        // Assigning a new bag lets go of the subscriptions first, so that clearing the session and
        // the URLs afterwards does not reach the handlers of the finished test.
        bag = rx::DisposeBag();
        clearLoginSession();
        BVBaseURLManager::shared().setBaseURLs({});
    }

    // The newest code the broker sent to the account.
    QString codeFor(const QString& account) const {
        // The loop has no early exit, so a later entry overwrites an earlier one and the last
        // match wins; this counts on the outbox being in sending order. The account must be
        // spelled as the broker spells it, such as "44-7400999888" for a phone. Without a match
        // the result is an empty string.
        QString code;
        for (const QJsonValue& v : server->state().loginBook().outbox())
            if (v["to"].toString() == account) code = v["code"].toString();
        return code;
    }

    // The registration code step: a code sent and typed gives the credential.
    std::optional<BVCodeCredentials> registerCode(BVLoginType type, const QString& dialingCode, const QString& account,
                                                  const QString& serverAccount) {
        // Nothing is ever sent through submit: typing the full code is expected to be enough. The
        // parameter account is what the user typed, while serverAccount is the same account in the
        // broker's spelling and serves only to find the code in the outbox. A wait that runs out
        // marks the test as failed and leaves the result empty, so callers assert on it before
        // dereferencing.
        auto vm = std::make_shared<BVRegisterCodeViewModel>(services);
        rx::PublishSubject<QString> code;
        rx::PublishSubject<rx::Unit> send, submit;
        const auto out = vm->transform({{type, dialingCode, account, QString()}, code.asObservable(), send.asObservable(), submit.asObservable()});
        // A count rather than a flag: if two countdowns began before the check, the value would be
        // 2 and the wait for exactly 1 would fail.
        int countdowns = 0;
        std::optional<BVCodeCredentials> credential;
        bag.insert(out.startCountdown.subscribe([&](const rx::Unit&) { ++countdowns; }));
        bag.insert(out.pushNextVC.subscribe([&](const std::pair<BVCodeCredentials, QString>& p) { credential = p.first; }));
        send.onNext({});
        EXPECT_TRUE(bvtest::waitUntil([&] { return countdowns == 1; }));
        // The code can be looked up only after the countdown has started, since that is the sign
        // that the broker accepted the request and put the code in its outbox.
        code.onNext(codeFor(serverAccount));
        EXPECT_TRUE(bvtest::waitUntil([&] { return credential.has_value(); }));
        return credential;
    }

    // Turns the credential from registerCode into an account. The password is emitted before the
    // confirmation, so that the confirmation finds a value to send. A refusal shows up as a wait
    // that runs out and gives false.
    [[nodiscard]] bool createAccount(const BVCodeCredentials& credential, const QString& password) {
        auto vm = std::make_shared<BVRegisterSetPasswordVM>(services, BVSessionStore::shared().userModel());
        rx::PublishSubject<QString> typed;
        rx::PublishSubject<rx::Unit> confirm;
        const auto out = vm->transform({credential, QString(), typed.asObservable(), confirm.asObservable()});
        bool done = false;
        bag.insert(out.registerSuccess.subscribe([&](const rx::Unit&) { done = true; }));
        typed.onNext(password);
        confirm.onNext({});
        return bvtest::waitUntil([&] { return done; });
    }

    // The password step; the code step too when the broker asks for it.
    [[nodiscard]] bool signIn(BVLoginType type, const QString& dialingCode, const QString& account, const QString& password,
                const QString& codeAccount = {}) {
        auto vm = std::make_shared<BVLoginPasswordViewModel>(services);
        rx::PublishSubject<QString> typed;
        rx::PublishSubject<rx::Unit> forget, next;
        const auto out = vm->transform({type, dialingCode, account, typed.asObservable(), forget.asObservable(), next.asObservable()});
        bool done = false;
        std::optional<BVLoginInfoModel> twoStep;
        bag.insert(out.loginSuccess.subscribe([&](const rx::Unit&) { done = true; }));
        bag.insert(out.pushTwoStepVerify.subscribe([&](const BVLoginInfoModel& m) { twoStep = m; }));
        typed.onNext(password);
        // There are three ways out of this wait: success, a request for a code, or both activity
        // counters back at zero. The last stands for a refusal and spares the test a full timeout,
        // but it relies on the view model raising a counter before the condition is first checked.
        next.onNext({});
        // A refused sign-in ends with nothing running.
        EXPECT_TRUE(bvtest::waitUntil([&] { return done || twoStep.has_value() || (vm->hudLoading.count() == 0 && vm->loading.count() == 0); }))
            << "the sign-in succeeded, asked for a code or ended";
        // A refused password leaves done false and twoStep empty, so the result is false; a plain
        // success returns true here and skips the code step.
        if (done || !twoStep) return done;

        auto codeVm = std::make_shared<BVLoginCodeViewModel>(services);
        rx::PublishSubject<QString> code;
        rx::PublishSubject<rx::Unit> send, submit;
        // The login answer carries over whole, so the code step works with the account and channel
        // the broker named, not with what was typed. Only codeAccount comes from the caller, to
        // find the code in the outbox.
        const auto codeOut = codeVm->transform({*twoStep, code.asObservable(), send.asObservable(), submit.asObservable()});
        bool sent = false;
        bag.insert(codeOut.startCountdown.subscribe([&](const rx::Unit&) { sent = true; }));
        bag.insert(codeOut.loginSuccess.subscribe([&](const rx::Unit&) { done = true; }));
        send.onNext({});
        EXPECT_TRUE(bvtest::waitUntil([&] { return sent; }));
        code.onNext(codeFor(codeAccount));
        return bvtest::waitUntil([&] { return done; });
    }

    // What the tab bar does: the cloud-messaging token and the server session go, then the local one.
    void signOut() {
        // Each request swallows its own failure by answering with empty JSON. A failed unbinding
        // therefore still leads on to the logout, and a failed logout still sets answered. The
        // local session is cleared last, once both requests have had their turn.
        bool answered = false;
        const auto quiet = [](const BVAPI& api) {
            return BVApiManager::shared().requestJSON(api).asObservable().catchAndReturn(sys::JSON());
        };
        bag.insert(quiet(BVEndpoint::unBindFCM())
                       .flatMap([quiet](const sys::JSON&) { return quiet(BVEndpoint::logout()); })
                       .subscribe([&](const sys::JSON&) { answered = true; }));
        EXPECT_TRUE(bvtest::waitUntil([&] { return answered; }));
        clearLoginSession();
    }

    // Declared first and so destroyed last: the services and the subscriptions are gone before the
    // server is.
    std::unique_ptr<SimServer> server;
    BVLoginServices services;
    rx::DisposeBag bag;
    // GoogleTest builds a new fixture for each test, so this starts at zero and adds up over all
    // the sign-ins within one test.
    int connects = 0;
};

} // namespace

TEST_F(LoginEndToEndTest, RegisterByMailThenSignInSignOutAndSignInAgain) {
    const auto credential = registerCode(BVLoginType::email, "+44", "e2e@brisvale.example", "e2e@brisvale.example");
    ASSERT_TRUE(credential);
    // The broker's expiry time is compared with the real clock here, so the simulator must issue
    // credentials that are still valid at the current second.
    EXPECT_FALSE(checkCredentialsExpiry(credential->expiretime, QDateTime::currentSecsSinceEpoch()));
    ASSERT_TRUE(createAccount(*credential, "Abc12345"));
    EXPECT_TRUE(isLoggedIn());
    ASSERT_TRUE(BVSessionStore::shared().userModel().value());
    EXPECT_EQ(BVSessionStore::shared().userModel().value()->email, "e2e@brisvale.example");
    ASSERT_TRUE(BVCountryStore::shared().ipInfo().value());  // fetched on the way
    // Registration signs the user in, which makes one connection. Signing out adds none, so the
    // later sign-in brings the count to 2.
    EXPECT_EQ(connects, 1);

    signOut();
    EXPECT_FALSE(isLoggedIn());
    EXPECT_FALSE(BVSessionStore::shared().userModel().value());

    ASSERT_TRUE(signIn(BVLoginType::email, "+44", "e2e@brisvale.example", "Abc12345"));
    EXPECT_TRUE(isLoggedIn());
    EXPECT_EQ(connects, 2);
}

TEST_F(LoginEndToEndTest, RegisterByPhoneAndSignInWithTheNumber) {
    // The user types "7400999888" with "+44" beside it, while the broker files the account as
    // "44-7400999888": no plus sign, and a hyphen between the parts.
    const auto credential = registerCode(BVLoginType::mobile, "+44", "7400999888", "44-7400999888");
    ASSERT_TRUE(credential);
    ASSERT_TRUE(createAccount(*credential, "Phone123"));
    EXPECT_EQ(BVSessionStore::shared().userModel().value()->mobile, "44-7400999888");
    signOut();
    EXPECT_TRUE(signIn(BVLoginType::mobile, "+44", "7400999888", "Phone123"));
}

TEST_F(LoginEndToEndTest, ATwoStepUserFinishesWithTheCodeByMailOrSms) {
    EXPECT_TRUE(signIn(BVLoginType::email, "+44", "twostep@brisvale.example", "Demo1234!", "twostep@brisvale.example"));
    // Ends the first session, so that the phone sign-in starts from the same signed-out state as
    // the one by mail.
    signOut();
    EXPECT_TRUE(signIn(BVLoginType::mobile, "+44", "7400123458", "Demo1234!", "44-7400123458"));
}

TEST_F(LoginEndToEndTest, AResetRefusesTheOldPassword) {
    auto codeVm = std::make_shared<BVForgotPasswordCodeViewModel>(services);
    rx::PublishSubject<QString> code;
    rx::PublishSubject<rx::Unit> send, submit;
    const auto out = codeVm->transform({BVLoginType::email, "demo@brisvale.example", code.asObservable(), send.asObservable(),
                                        submit.asObservable()});
    std::optional<BVCodeCredentials> credential;
    bool sent = false;
    bag.insert(out.startCountdown.subscribe([&](const rx::Unit&) { sent = true; }));
    bag.insert(out.pushToNext.subscribe([&](const BVCodeCredentials& c) { credential = c; }));
    send.onNext({});
    ASSERT_TRUE(bvtest::waitUntil([&] { return sent; }));
    code.onNext(codeFor("demo@brisvale.example"));
    ASSERT_TRUE(bvtest::waitUntil([&] { return credential.has_value(); }));

    // The login state is passed as a function, so the view model can ask for it when it needs it
    // instead of keeping the value from construction.
    auto resetVm = std::make_shared<BVResetPasswordViewModel>(services, [] { return isLoggedIn(); });
    rx::PublishSubject<QString> password, again;
    rx::PublishSubject<rx::Unit> confirm;
    const auto resetOut = resetVm->transform({*credential, password.asObservable(), again.asObservable(), confirm.asObservable()});
    bool reset = false;
    bag.insert(resetOut.resetSucess.subscribe([&](const rx::Unit&) { reset = true; }));
    password.onNext("Fresh2024");
    again.onNext("Fresh2024");
    confirm.onNext({});
    ASSERT_TRUE(bvtest::waitUntil([&] { return reset; }));

    // The old password is tried first, while nobody is signed in, so the check that follows can
    // show that the refusal left no session behind. The new password then proves that the account
    // still works.
    EXPECT_FALSE(signIn(BVLoginType::email, "+44", "demo@brisvale.example", "Demo1234!"));
    EXPECT_FALSE(isLoggedIn());
    EXPECT_TRUE(signIn(BVLoginType::email, "+44", "demo@brisvale.example", "Fresh2024"));
}
