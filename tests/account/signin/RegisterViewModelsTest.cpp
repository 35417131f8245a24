// The registration and recovery view models, against the in-memory broker.
#include "LoginFakeBroker.h"
#include "account/register/BVRegisterSetPasswordVM.h"
#include "account/register/BVRegisterViewModel.h"
#include "account/register/BVResetPasswordViewModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "network/BVAPI.h"
#include "network/BVConsole.h"
#include "rx/BehaviorRelay.h"
#include "support/VirtualTime.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

// Each test feeds the inputs of one view model through subjects, subscribes to its outputs, and
// then checks those outputs along with what the broker recorded: request paths, bodies, tokens and
// toasts. Outputs are subscribed before the first input is sent, because a publish subject replays
// nothing to a late subscriber. The members are shared by the test bodies, so a test that needs
// another expiry or referral code changes them before it builds or drives its view model.
class RegisterViewModelsTest : public testing::Test {
protected:
    void SetUp() override {
        BVIpInfoModel ip;
        ip.country = "GB";
        stores.countries.ipInfo().accept(ip);
        credential.credentials = "CRED";
        // Seconds since the epoch, held as text. The reset test replaces it with the broker
        // clock's current second to stand right on the limit.
        credential.expiretime = "2000000000";
    }
    // Declared before the stores, which take its scheduler when they are built. The bag comes last
    // so that it is destroyed first, ending the subscriptions while the broker and stores still
    // exist.
    bvtest::VirtualTime time;
    bvtest::TestStores stores{time.scheduler};
    bvtest::LoginFakeBroker broker;
    BVCodeCredentials credential;
    rx::DisposeBag bag;
};

} // namespace

TEST_F(RegisterViewModelsTest, NextNeedsTwoCharactersAndBothBoxes) {
    auto vm = std::make_shared<BVRegisterViewModel>(broker.services(stores), "GB");
    rx::PublishSubject<QString> account;
    // Relays hold a value from the start, so both boxes count as ticked and the first typed text
    // is what produces the first button state.
    rx::BehaviorRelay<bool> agree{true}, notAmerican{true};
    rx::PublishSubject<BVStatementType> statement;
    const auto out = vm->transform({account.asObservable(), rx::never<rx::Unit>(), rx::never<BVCountryModel>(), rx::never<QString>(),
                                    agree.asObservable(), notAmerican.asObservable(), rx::never<rx::Unit>(),
                                    {rx::never<QString>(), rx::never<QString>(), rx::never<QString>(),
                                     rx::never<std::pair<QString, QString>>()},
                                    statement.asObservable()});
    std::vector<bool> enabled;
    int opened = 0;
    bag.insert(out.buttonEnabled.subscribe([&](bool on) { enabled.push_back(on); }));
    bag.insert(out.openStatement.subscribe([&](const BVStatementItemModel&) { ++opened; }));
    account.onNext("a");
    account.onNext("ab");
    notAmerican.accept(false);
    notAmerican.accept(true);
    agree.accept(false);
    // One value per change: "a" is too short, "ab" is enough, unticking the second box disables,
    // ticking it enables again, and unticking the first disables. No value arrives before the
    // first text.
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, true, false}));
    statement.onNext(BVStatementType::privacyPolicy);  // statements not loaded yet
    EXPECT_EQ(opened, 0);
}

// A phone candidate leaves one console line: why it is no number, or the number as parsed; an
// e-mail candidate none. The hand-over carries the number as typed, its dialling code apart.
TEST_F(RegisterViewModelsTest, APhoneCandidateSaysOnTheConsoleHowItParsed) {
    QStringList console;
    BVConsole::setSink([&](const QString& line) { console.append(line); });
    auto vm = std::make_shared<BVRegisterViewModel>(broker.services(stores), "GB");
    rx::PublishSubject<QString> account;
    rx::PublishSubject<BVCountryModel> picked;
    rx::PublishSubject<rx::Unit> next;
    const auto out = vm->transform({account.asObservable(), rx::never<rx::Unit>(), picked.asObservable(), rx::never<QString>(),
                                    rx::just(true), rx::just(true), next.asObservable(),
                                    {rx::never<QString>(), rx::never<QString>(), rx::never<QString>(),
                                     rx::never<std::pair<QString, QString>>()},
                                    rx::never<BVStatementType>()});
    QList<RegisterCodeHandOver> handed;
    bag.insert(out.pushToNextVC.subscribe([&](const RegisterCodeHandOver& h) { handed.append(h); }));
    BVCountryModel uk;
    uk.countryCode = "GB";
    uk.dialingCode = "+44";
    // Sent only after the hand-over is subscribed, since the subject would not repeat the country
    // later.
    picked.onNext(uk);
    // Types a candidate, presses next and returns only the lines with one of the two parse
    // prefixes, so other console output cannot upset the counts. Clearing first keeps each
    // candidate's lines apart.
    const auto lines = [&](const char* typed) {
        console.clear();
        account.onNext(QString::fromLatin1(typed));
        next.onNext(rx::Unit());
        QStringList mine;
        for (const QString& l : console)
            if (l.startsWith(QStringLiteral("无效的电话号码: ")) || l.startsWith(QStringLiteral("验证成功: "))) mine.append(l);
        return mine;
    };
    const QStringList invalid = lines("123");
    ASSERT_EQ(invalid.size(), 1);
    EXPECT_TRUE(invalid.first().startsWith(QStringLiteral("无效的电话号码: ")));
    EXPECT_GT(invalid.first().size(), QStringLiteral("无效的电话号码: ").size()) << "with the parser's reason";
    EXPECT_TRUE(handed.isEmpty());
    // The console shows the parsed form with code and spacing, while the hand-over checked below
    // keeps the ten digits as they were typed.
    EXPECT_EQ(lines("7911123456"), QStringList{QStringLiteral("验证成功: +44 7911 123456")});
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().account, "7911123456");
    EXPECT_EQ(handed.first().countryCode, "+44");
    EXPECT_TRUE(lines("trader@brisvale.example").isEmpty());
    // The sink refers to the local list, so it is removed before that list goes out of scope.
    BVConsole::setSink({});
}

// The account is created once per credential; when the chain after it fails, a new confirm runs
// only the chain again with the token kept in memory.
TEST_F(RegisterViewModelsTest, AStrandedRegistrationRerunsOnlyTheChain) {
    broker.requests->answers["app.user/credentials_register"] = QJsonObject{{"token", "NEW"}, {"is_new_user", "1"}};
    // Registration itself succeeds and yields a token; the user-info request after it is the one
    // that fails.
    broker.failOnly("app.user/userinfo");
    auto vm = std::make_shared<BVRegisterSetPasswordVM>(broker.services(stores), stores.session.userModel());
    rx::PublishSubject<QString> password;
    rx::PublishSubject<rx::Unit> confirm;
    const auto out = vm->transform({credential, "REF", password.asObservable(), confirm.asObservable()});
    int successes = 0;
    std::vector<bool> sure;
    bag.insert(out.registerSuccess.subscribe([&](const rx::Unit&) { ++successes; }));
    bag.insert(out.sureEnable.subscribe([&](bool on) { sure.push_back(on); }));
    password.onNext("abc12");
    confirm.onNext({});  // refused on the device: the rules do not hold
    password.onNext("abc123");
    confirm.onNext({});
    EXPECT_EQ(sure, (std::vector<bool>{false, true}));
    // Two confirms but one request: the five-character password sent nothing, the six-character
    // one did.
    EXPECT_EQ(broker.requests->paths().count("app.user/credentials_register"), 1);
    EXPECT_EQ(broker.requests->lastBody("app.user/credentials_register"),
              (QJsonObject{{"register_device", "ios"}, {"credentials", "CRED"}, {"password", "abc123"}, {"regcode", "REF"},
                           {"device_uuid", "DEVICE-1"}}));
    // The new token is set for the chain and blanked again once the chain fails, so a
    // half-finished registration leaves nobody signed in.
    EXPECT_EQ(broker.tokens, (QStringList{"NEW", ""}));
    EXPECT_EQ(successes, 0);

    broker.failOnly({});
    // It has to be the same view model, as that is where the token is kept. The registration count
    // stays at one while "NEW" is set a second time.
    confirm.onNext({});
    EXPECT_EQ(broker.requests->paths().count("app.user/credentials_register"), 1);
    EXPECT_EQ(broker.tokens, (QStringList{"NEW", "", "NEW"}));
    EXPECT_EQ(successes, 1);
}

TEST_F(RegisterViewModelsTest, ADeepLinkReferralCodeWinsAndAnAnswerWithoutTokenSignsNobodyIn) {
    // Set before the view model is built; it then replaces the "TYPED" code passed to transform.
    stores.pendingLinks.deepLinkCode().accept(QStringLiteral("DEEP"));
    broker.requests->answers["app.user/credentials_register"] = QJsonObject{{"token", ""}, {"credentials", "C"}};
    auto vm = std::make_shared<BVRegisterSetPasswordVM>(broker.services(stores), stores.session.userModel());
    rx::PublishSubject<QString> password;
    rx::PublishSubject<rx::Unit> confirm;
    const auto out = vm->transform({credential, "TYPED", password.asObservable(), confirm.asObservable()});
    bag.insert(out.registerSuccess.subscribe([](const rx::Unit&) {}));
    password.onNext("abc123");
    confirm.onNext({});
    EXPECT_EQ(broker.requests->lastBody("app.user/credentials_register")["regcode"], "DEEP");
    // Not even an empty token is set, unlike the failed chain above, which records a blank one.
    EXPECT_TRUE(broker.tokens.isEmpty());
    // Reading by value gives a default pair when no toast was shown, so the check fails rather
    // than reading past the end.
    EXPECT_EQ(broker.toast->shown.value(0).second, sys::localized(QStringLiteral("授权失败")));
    // The registration request alone: without a token the chain after it never starts.
    EXPECT_EQ(broker.requests->paths().size(), 1);
}

TEST_F(RegisterViewModelsTest, AResetChecksExpiryAndConfirmationBeforeSending) {
    bool loggedIn = false;
    // The login state is read through a callback on a local flag, so the test can flip it after
    // the view model exists.
    auto vm = std::make_shared<BVResetPasswordViewModel>(broker.services(stores), [&] { return loggedIn; });
    rx::PublishSubject<QString> password, again;
    rx::PublishSubject<rx::Unit> confirm;
    credential.expiretime = QString::number(broker.clock->secondsSinceEpoch());
    const auto out = vm->transform({credential, password.asObservable(), again.asObservable(), confirm.asObservable()});
    int expired = 0, reset = 0;
    std::vector<bool> enabled;
    bag.insert(out.credentialsExpiresSubject.subscribe([&](const rx::Unit&) { ++expired; }));
    bag.insert(out.resetSucess.subscribe([&](const rx::Unit&) { ++reset; }));
    bag.insert(out.buttonEnable.subscribe([&](bool on) { enabled.push_back(on); }));
    password.onNext("Abc123");
    again.onNext("abc123");
    // The button asks only that both fields are acceptable; it is already on while "Abc123" and
    // "abc123" differ. The comparison waits for confirm.
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
    confirm.onNext({});  // differs in case only
    EXPECT_EQ(broker.toast->shown.value(0), (std::pair<unsigned, QString>{3, sys::localized(QStringLiteral("前后密码输入不一致"))}));
    // The mismatch stops everything, the push-token unbinding included.
    EXPECT_TRUE(broker.requests->sent.isEmpty());

    again.onNext("Abc123");
    loggedIn = true;
    confirm.onNext({});  // the same second as the expiry still counts
    // The unbinding goes out ahead of the reset, and the list keeps the order of sending.
    EXPECT_EQ(broker.requests->paths(), (QStringList{"app.message/unbind_fcm_token", "app.user/credentials_resetpwd"}));
    EXPECT_EQ(reset, 1);

    // With expiry at second N, the confirm at N was sent and this one at N+1 is refused. The
    // passwords still match, so expiry alone stops it.
    broker.clock->time = broker.clock->time.addSecs(1);
    confirm.onNext({});
    EXPECT_EQ(expired, 1);
    // Still the two requests of the successful reset; an expired credential reaches no endpoint.
    EXPECT_EQ(broker.requests->sent.size(), 2);
}
