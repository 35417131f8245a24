// The password and contact binding view models against the in-memory broker: the bind core's
// checks, events, auto-submit and one-request rule, the credential's expiry, the password forms'
// request order, and where the screens go back to.
#include "LoginFakeBroker.h"
#include "account/bindings/BVBindContactViewModel.h"
#include "account/bindings/BVBindSetNewPasswordViewModel.h"
#include "account/bindings/BVBindingNavigation.h"
#include "account/bindings/BVChangePasswordViewModel.h"
#include "account/bindings/BVBindEmailVerifyPasswordViewModel.h"
#include "account/bindings/BVBindMobileVerifyPasswordViewModel.h"
#include "account/bindings/BVChangeVerifyPasswordViewModel.h"
#include "account/bindings/BVVerifyPasswordViewModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "network/BVAPI.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

namespace {

using Channel = BVBindContactViewModel::Channel;

class BindingViewModelsTest : public testing::Test {
protected:
    static constexpr qint64 now = 1'700'000'000;
    void SetUp() override { signIn("44-7700900001", "a@b.co", "0"); }
    void signIn(const QString& mobile, const QString& email, const QString& emptyPassword) {
        stores.session.userModel().accept(BVUserModel(sys::JSON(QJsonObject{
            {"id", "7"}, {"mobile", mobile}, {"email", email}, {"empty_password", emptyPassword}})));
    }
    static BVCodeCredentials credential(const QString& expiretime) {
        BVCodeCredentials c;
        c.credentials = "CRED";
        c.expiretime = expiretime;
        return c;
    }

    // A bind core with its inputs; the outputs are counted.
    struct Bind {
        std::shared_ptr<BVBindContactViewModel> vm;
        rx::PublishSubject<QString> account, dialing, captcha;
        rx::PublishSubject<rx::Unit> send, confirm;
        int countdowns = 0, expired = 0, successes = 0;
        std::vector<bool> submitEnable;
    };
    std::unique_ptr<Bind> bind(Channel channel, std::optional<BVCodeCredentials> model) {
        auto b = std::make_unique<Bind>();
        b->vm = std::make_shared<BVBindContactViewModel>(channel, broker.services(stores));
        const auto out = b->vm->transform({model, b->account.asObservable(), b->dialing.asObservable(), b->captcha.asObservable(),
                                           b->send.asObservable(), b->confirm.asObservable()});
        Bind* raw = b.get();
        bag.insert(out.startCountdown.subscribe([raw](const rx::Unit&) { ++raw->countdowns; }));
        bag.insert(out.credentialsExpires.subscribe([raw](const rx::Unit&) { ++raw->expired; }));
        bag.insert(out.bindSuccess.subscribe([raw](const rx::Unit&) { ++raw->successes; }));
        bag.insert(out.submitEnable.subscribe([raw](bool on) { raw->submitEnable.push_back(on); }));
        return b;
    }

    bvtest::VirtualTime time;
    bvtest::TestStores stores{time.scheduler};
    bvtest::LoginFakeBroker broker;
    rx::DisposeBag bag;
};

} // namespace

// Numbers are checked for their country before anything goes out; the event says bind or change.
TEST_F(BindingViewModelsTest, TheCodeGoesOnlyToAValidAccountWithTheEventOfTheRecord) {
    struct Case {
        Channel channel;
        const char* dialing;
        const char* account;
        bool bound;           // the record already has this channel
        const char* sentTo;   // "" when refused
        const char* event;
    };
    const Case cases[] = {
        {Channel::mobile, "+44", "7400999123", false, "44-7400999123", "bind_mobile"},
        {Channel::mobile, "+44", "7400999123", true, "44-7400999123", "changemobile"},
        {Channel::mobile, "", "7400999123", true, "", ""},  // no country: refused, never "-7400999123"
        {Channel::mobile, "+44", "12", true, "", ""},
        {Channel::email, "", "new@x.example", false, "new@x.example", "bind_email"},
        {Channel::email, "", "new@x.example", true, "new@x.example", "changeemail"},
        {Channel::email, "", "new@x", true, "", ""},
        {Channel::email, "", "a b@x.example", true, "", ""},
    };
    for (const Case& c : cases) {
        const bool mobile = c.channel == Channel::mobile;
        signIn(mobile && c.bound ? "44-7700900001" : "", !mobile && c.bound ? "a@b.co" : "", "0");
        broker.requests->sent.clear();
        broker.toast->shown.clear();
        auto b = bind(c.channel, credential("2000000000"));
        b->dialing.onNext(c.dialing);
        b->account.onNext(c.account);
        b->send.onNext({});
        const QString path = mobile ? "app.sms/send" : "app.ems/send";
        if (QString(c.sentTo).isEmpty()) {
            EXPECT_EQ(broker.requests->count(path), 0) << c.account;
            EXPECT_EQ(broker.toast->texts(), QStringList{sys::localized(mobile ? "请输入有效的手机号" : "邮箱格式不正确")}) << c.account;
            EXPECT_EQ(b->countdowns, 0);
        } else {
            EXPECT_EQ(broker.requests->lastBody(path), (QJsonObject{{mobile ? "mobile" : "email", c.sentTo}, {"event", c.event}}))
                << c.account;
            EXPECT_EQ(b->countdowns, 1) << c.account;
            // An e-mail code is confirmed in words 0.1 s after its countdown started; an SMS is not.
            EXPECT_TRUE(broker.toast->texts().isEmpty());
            time.scheduler->advanceBy(std::chrono::milliseconds(100));
            EXPECT_EQ(broker.toast->texts(), mobile ? QStringList{} : QStringList{sys::localized("发送成功")}) << c.account;
        }
        bag = rx::DisposeBag();
    }
}

// The sixth character confirms once per distinct code; a confirmation while the binding runs is
// ignored; only then is the user record fetched and published.
TEST_F(BindingViewModelsTest, ASixthCharacterConfirmsOncePerCodeAndADoubleTapBindsOnce) {
    broker.requests->answers["app.user/userinfo"] = QJsonObject{{"mobile", "44-7400999123"}, {"email", "a@b.co"}};
    broker.requests->hold("app.user/bind_mobile");
    auto b = bind(Channel::mobile, credential(QString::number(now)));
    b->dialing.onNext("+44");
    b->account.onNext("7400999123");
    for (const char* typed : {"12345", "123456", "12345", "123456"}) b->captcha.onNext(typed);
    b->confirm.onNext({});
    b->confirm.onNext({});
    EXPECT_EQ(broker.requests->count("app.user/bind_mobile"), 1);
    EXPECT_EQ(broker.requests->lastBody("app.user/bind_mobile"),
              (QJsonObject{{"mobile", "44-7400999123"}, {"captcha", "123456"}, {"credentials", "CRED"}}));
    broker.requests->release("app.user/bind_mobile", sys::JSON(QJsonValue()));
    EXPECT_EQ(b->successes, 1);
    EXPECT_EQ(stores.session.userModel().value()->mobile, "44-7400999123");
    b->captcha.onNext("654321");  // a different code confirms again
    EXPECT_EQ(broker.requests->count("app.user/bind_mobile"), 2);
    EXPECT_EQ(b->submitEnable.front(), false);
    EXPECT_EQ(b->submitEnable.back(), true);
}

TEST_F(BindingViewModelsTest, AnExpiredCredentialPopsAndBindsNothing) {
    struct Case {
        QString expiretime;
        bool expired;
    };
    const Case cases[] = {{QString::number(now - 1), true}, {QString::number(now), false}, {"", true},
                          {"+5", true},                     {"abc", true},               {"+" + QString::number(now + 5), false}};
    for (const Case& c : cases) {
        broker.requests->sent.clear();
        auto b = bind(Channel::email, credential(c.expiretime));
        b->account.onNext("new@x.example");
        b->captcha.onNext("123456");
        EXPECT_EQ(b->expired, c.expired ? 1 : 0) << c.expiretime.toStdString();
        EXPECT_EQ(broker.requests->count("app.user/bind_email"), c.expired ? 0 : 1) << c.expiretime.toStdString();
        bag = rx::DisposeBag();
    }
}

// Without any contact the binding needs no credential; with one it needs the password step's.
TEST_F(BindingViewModelsTest, OnlyAnAccountWithoutContactBindsWithoutCredential) {
    signIn("44-7700900001", "", "0");
    auto withContact = bind(Channel::email, std::nullopt);
    withContact->account.onNext("new@x.example");
    withContact->captcha.onNext("123456");
    withContact->confirm.onNext({});
    EXPECT_EQ(broker.requests->count("app.user/bind_email"), 0);
    bag = rx::DisposeBag();

    signIn("", "", "1");
    auto none = bind(Channel::email, std::nullopt);
    none->account.onNext("new@x.example");
    none->captcha.onNext("123456");
    EXPECT_EQ(broker.requests->lastBody("app.user/bind_email"),
              (QJsonObject{{"email", "new@x.example"}, {"captcha", "123456"}, {"credentials", ""}}));
}

// Bound, but the user record did not come: the next confirmation fetches it and does not bind again.
TEST_F(BindingViewModelsTest, AFailedRecordFetchIsRetriedWithoutBindingAgain) {
    broker.failOnly("app.user/userinfo");
    auto b = bind(Channel::email, credential("2000000000"));
    b->account.onNext("new@x.example");
    b->captcha.onNext("123456");
    EXPECT_EQ(b->successes, 0);
    broker.failOnly({});
    b->confirm.onNext({});
    EXPECT_EQ(broker.requests->count("app.user/bind_email"), 1);
    EXPECT_EQ(broker.requests->count("app.user/userinfo"), 2);
    EXPECT_EQ(b->successes, 1);
}

TEST_F(BindingViewModelsTest, ThePasswordCheckSendsItsSceneAndThePasswordAsTypedAndTheNewerTapWins) {
    broker.requests->answers["app.user/get_credentials"] = QJsonObject{{"credentials", "C1"}, {"expiretime", "99"}};
    std::vector<std::shared_ptr<BVVerifyPasswordViewModel>> models = {
        std::make_shared<BVChangeVerifyPasswordViewModel>(broker.services(stores)),
        std::make_shared<BVBindMobileVerifyPasswordViewModel>(broker.services(stores)),
        std::make_shared<BVBindEmailVerifyPasswordViewModel>(broker.services(stores))};
    const char* scenes[] = {"edit_pwd", "bind_mobile", "bind_email"};
    for (int i = 0; i < 3; ++i) {
        rx::PublishSubject<QString> password;
        rx::PublishSubject<rx::Unit> tap;
        const auto out = models[i]->transform({password.asObservable(), tap.asObservable()});
        std::vector<bool> enabled;
        QStringList credentials;
        bag.insert(out.buttonEnable.subscribe([&](bool on) { enabled.push_back(on); }));
        bag.insert(out.toDoNext.subscribe([&](const BVCodeCredentials& c) { credentials.append(c.credentials); }));
        password.onNext(" ");
        password.onNext("");
        password.onNext(" pass 1 ");
        // Two taps while the first check runs: the second replaces it, whichever answer comes first.
        broker.requests->hold("app.user/get_credentials");
        tap.onNext({});
        const auto answerFirst = broker.requests->stopHolding("app.user/get_credentials");
        broker.requests->hold("app.user/get_credentials");
        tap.onNext({});
        broker.requests->release("app.user/get_credentials", QJsonObject{{"credentials", "C2"}, {"expiretime", "99"}});
        answerFirst(broker.requests->answers["app.user/get_credentials"]);
        EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, true})) << scenes[i];
        EXPECT_EQ(broker.requests->lastBody("app.user/get_credentials"), (QJsonObject{{"scene", scenes[i]}, {"password", " pass 1 "}}));
        EXPECT_EQ(credentials, QStringList{"C2"}) << scenes[i];
        bag = rx::DisposeBag();
    }
    EXPECT_EQ(broker.requests->count("app.user/get_credentials"), 6) << "each tap sends its check";
}

// A change withdraws the push token first and registers it again when the change fails; a first
// password keeps it and marks the record.
TEST_F(BindingViewModelsTest, ChangeAndFirstPasswordSendTheirRequestsInOrder) {
    struct Case {
        const char* emptyPassword;
        bool changeFails;
        QStringList paths;
        int changed, firstSet;
    };
    const Case cases[] = {
        {"0", false, {"app.message/unbind_fcm_token", "app.user/credentials_editpwd"}, 1, 0},
        {"0", true, {"app.message/unbind_fcm_token", "app.user/credentials_editpwd", "app.message/add_fcm_token"}, 0, 0},
        {"1", false, {"app.user/change_emptypwd"}, 0, 1},
    };
    for (const Case& c : cases) {
        signIn("44-7700900001", "", c.emptyPassword);
        broker.requests->sent.clear();
        broker.failOnly(c.changeFails ? "app.user/credentials_editpwd" : "");
        auto vm = std::make_shared<BVChangePasswordViewModel>(broker.services(stores));
        rx::PublishSubject<QString> password, affirm;
        rx::PublishSubject<rx::Unit> tap;
        const auto out = vm->transform({credential("2000000000"), password.asObservable(), affirm.asObservable(), tap.asObservable()});
        int changed = 0, firstSet = 0;
        bag.insert(out.resetSucess.subscribe([&](const rx::Unit&) { ++changed; }));
        bag.insert(out.emptyResetSucess.subscribe([&](const rx::Unit&) { ++firstSet; }));
        bag.insert(out.credentialsExpiresSubject.subscribe([](const rx::Unit&) {}));
        password.onNext("abc123");
        affirm.onNext("abc124");
        tap.onNext({});  // a mismatch sends nothing
        affirm.onNext("abc123");
        tap.onNext({});
        EXPECT_EQ(broker.requests->paths(), c.paths) << c.emptyPassword << c.changeFails;
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(firstSet, c.firstSet);
        if (c.firstSet) {
            EXPECT_EQ(stores.session.userModel().value()->emptyPassword, "0");
        }
        bag = rx::DisposeBag();
    }
    EXPECT_EQ(broker.toast->texts().count(sys::localized("前后密码输入不一致")), 3);
}

// The password is set once; after a failed exchange a retry asks only for the credential.
TEST_F(BindingViewModelsTest, AFirstPasswordBeforeBindingIsSetOnceThenExchanged) {
    signIn("44-7700900001", "", "1");
    broker.failOnly("app.user/get_credentials");
    auto vm = std::make_shared<BVBindSetNewPasswordViewModel>(broker.services(stores));
    rx::PublishSubject<QString> password, affirm;
    rx::PublishSubject<rx::Unit> tap;
    const auto out = vm->transform({"bind_email", password.asObservable(), affirm.asObservable(), tap.asObservable()});
    QStringList credentials;
    bag.insert(out.emptyResetSucess.subscribe([&](const BVCodeCredentials& c) { credentials.append(c.credentials); }));
    password.onNext("abc123");
    affirm.onNext("abc123");
    tap.onNext({});
    EXPECT_EQ(stores.session.userModel().value()->emptyPassword, "0");
    broker.failOnly({});
    broker.requests->answers["app.user/get_credentials"] = QJsonObject{{"credentials", "C2"}, {"expiretime", "99"}};
    tap.onNext({});
    EXPECT_EQ(broker.requests->paths(),
              (QStringList{"app.user/change_emptypwd", "app.user/get_credentials", "app.user/get_credentials"}));
    EXPECT_EQ(broker.requests->lastBody("app.user/get_credentials"), (QJsonObject{{"scene", "bind_email"}, {"password", "abc123"}}));
    EXPECT_EQ(credentials, QStringList{"C2"});
}

TEST_F(BindingViewModelsTest, BackSkipsTheCredentialStepAndABindingReturnsToItsOrigin) {
    // Stacks of 2, 3 and 4 screens, with and without a credential.
    EXPECT_EQ(BVBindingNavigation::backTarget(2, true), 0);
    EXPECT_EQ(BVBindingNavigation::backTarget(3, true), 0);
    EXPECT_EQ(BVBindingNavigation::backTarget(4, true), 1);
    EXPECT_EQ(BVBindingNavigation::backTarget(4, false), 2);
    EXPECT_EQ(BVBindingNavigation::backTarget(1, true), -1);
    EXPECT_EQ(BVBindingNavigation::originIndex({"Root", "BVSecuritySettingsViewController", "BVBindMobileVerifyPasswordViewController",
                                                "BVBindMobileViewController"}),
              1);
    EXPECT_EQ(BVBindingNavigation::originIndex({"BVTradeDetailsViewController", "BVWithdrawalManagerViewController", "X"}), 0);
    EXPECT_EQ(BVBindingNavigation::originIndex({"Root", "BVBindMobileViewController"}), -1);
    // The withdrawal-methods screen is an origin of its own, and the lowest origin wins.
    EXPECT_EQ(BVBindingNavigation::originIndex({"Root", "BVWithdrawalManagerViewController", "BVBindEmailViewController"}), 1);
    EXPECT_EQ(BVBindingNavigation::originIndex({"Root", "BVWithdrawalManagerViewController", "BVSecuritySettingsViewController",
                                                "BVBindEmailViewController"}),
              1);
}
