// The security centre's records and view models: the binding cards and where they lead, the
// masked login address, the login devices, two-step verification's switches and closing.
#include "LoginFakeBroker.h"
#include "account/security/BVDeviceManagementViewModel.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/security/BVAccountDeletionViewController.h"
#include "account/security/BVAccDeletionAffirmViewController.h"
#include "account/security/BVDeviceDetailViewController.h"
#include "account/security/BVDeviceManagementModel.h"
#include "account/security/BVDeviceManagementViewController.h"
#include "account/security/BVSecuritySettingsViewModel.h"
#include "account/security/BVTwoFactorViewModel.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/models/account/BVUserModel.h"
#include "network/BVNetworkError.h"
#include "shared/order/BVLostAnswer.h"
#include "support/FakeToast.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so the stores, the broker's records and the
// subscriptions start afresh. Tests push input through subjects, then read what the view models
// emitted, what the broker was sent and what the stored user record now says.
class SecurityViewModelsTest : public testing::Test {
protected:
    // Replaces the stored record as a whole, so a test can call it again midway to play a changed
    // account. The record carries no status, and the lost-answer test relies on that when it
    // expects an empty status after a refusal.
    void signIn(const QString& mobile, const QString& email, const QString& emptyPassword, const QString& twoStep = {}) {
        stores.session.userModel().accept(BVUserModel(sys::JSON(QJsonObject{
            {"id", "7"}, {"mobile", mobile}, {"email", email}, {"empty_password", emptyPassword}, {"two_step_verify", twoStep}})));
    }
    // Must stay above the stores: members are initialised in the order they are declared, and the
    // stores are built from this clock's scheduler.
    bvtest::VirtualTime time;
    bvtest::TestStores stores{time.scheduler};
    bvtest::LoginFakeBroker broker;
    // Declared last and so destroyed first: the subscriptions end while the broker and the stores
    // still exist.
    rx::DisposeBag bag;
};

// A record for the functions that take one directly; it goes into no store and has no id.
BVUserModel user(const char* mobile, const char* email, const char* emptyPassword) {
    return BVUserModel(sys::JSON(QJsonObject{{"mobile", mobile}, {"email", email}, {"empty_password", emptyPassword}}));
}

} // namespace

TEST_F(SecurityViewModelsTest, TheCardsShowTheMaskedContactsAndLeadToTheRightScreen) {
    using Target = BVSecuritySettingsViewModel::CardTarget;
    struct Case {
        BVUserModel user;
        QString mobileValue, emailValue;
        Target phone, email;
    };
    // A number loses its prefix up to the dash and keeps its first three and last four digits:
    // 44-7700900146 leaves 7700900146, shown as 770***0146. With one contact bound, the other card
    // leads to setting a password if empty_password is "1" and to verifying it if "0". The last
    // row shows that the text "true" leads where "0" does, not where "1" does.
    const Case cases[] = {
        {user("", "", "1"), sys::localized("验证手机号"), sys::localized("验证邮箱"), Target::bind, Target::bind},
        {user("44-7700900146", "", "1"), "770***0146", sys::localized("验证邮箱"), Target::verified, Target::setPassword},
        {user("44-7700900146", "", "0"), "770***0146", sys::localized("验证邮箱"), Target::verified, Target::verifyPassword},
        {user("", "alice@example.com", "true"), sys::localized("验证手机号"), "ali***@example.com", Target::verifyPassword, Target::verified},
    };
    for (const Case& c : cases) {
        const auto cards = BVSecuritySettingsViewModel::cards(c.user);
        EXPECT_EQ(cards.mobileValue, c.mobileValue);
        EXPECT_EQ(cards.emailValue, c.emailValue);
        // The phone and e-mail calls differ only in their first flag, whether that contact is
        // bound; the other two flags describe the account and are shared.
        EXPECT_EQ(BVSecuritySettingsViewModel::cardTarget(cards.mobileIsVaild, cards.allNoBind, cards.isEmptyPassword), c.phone);
        EXPECT_EQ(BVSecuritySettingsViewModel::cardTarget(cards.emailIsVaild, cards.allNoBind, cards.isEmptyPassword), c.email);
    }
    // Short numbers keep the masking rule: a remainder of 7 or fewer shows as it is.
    EXPECT_EQ(maskedPhoneNumber("44-1234567"), "1234567");
    // Without a dash there is no prefix to drop, so the 44 stays and the whole text of seven
    // digits counts as the remainder.
    EXPECT_EQ(maskedPhoneNumber("4412345"), "4412345");
}

TEST_F(SecurityViewModelsTest, OnlyFourPartAddressesAreMasked) {
    // Empty parts do not count: 1..2.3.4 leaves 1, 2, 3 and 4 and is masked, while 10.0.0 has only
    // three parts and comes back unchanged. An IPv6 address and an empty text also come back as
    // they are.
    const std::pair<const char*, const char*> cases[] = {
        {"192.168.1.20", "192.***.***.20"}, {"1..2.3.4", "1.***.***.4"}, {"10.0.0", "10.0.0"}, {"fe80::1", "fe80::1"}, {"", ""}};
    for (const auto& [address, shown] : cases) EXPECT_EQ(maskedIPAddress(address), shown) << address;
}

// The detail's four rows, in order, from the record it is handed; a later record replaces them.
TEST_F(SecurityViewModelsTest, TheDetailShowsFourRowsOfTheRecordWithItsAddressMasked) {
    BVDeviceDetailViewModel vm;
    // The filler is given by the caller and stands once for each of the two middle parts.
    EXPECT_EQ(vm.maskedIPAddress("192.168.1.20", "#"), "192.#.#.20");
    // A publish subject keeps no value for later subscribers, so the list has nothing to show
    // until the first record is pushed.
    rx::PublishSubject<BVDeviceManagementModel> records;
    QList<BVDeviceDetailViewModel::Row> rows;
    bag.insert(vm.transform({records.asObservable()}).list.subscribe([&](const QList<BVDeviceDetailViewModel::Row>& r) { rows = r; }));
    EXPECT_TRUE(rows.isEmpty());
    // Two awkward values: a name sent as a number must show as its digits, and a time that cannot
    // be read must show as an empty text, with its row still in place.
    BVDeviceManagementModel login(sys::JSON(QJsonObject{{"device_name", 12345}, {"createtime", "soon"}, {"country_name", "France"}, {"ip", "10.1.2.3"}}));
    records.onNext(login);
    const QList<BVDeviceDetailViewModel::Row> expected{{sys::localized("设备名称"), "12345"},
                                                       {sys::localized("登录时间"), ""},
                                                       {sys::localized("设备地"), "France"},
                                                       {sys::localized("IP地址"), "10.***.***.3"}};
    EXPECT_EQ(rows, expected);
    // Changing the local record does not by itself count as news to the view model; the push after
    // it delivers the new address, which sits in the last row.
    login.ip = "fe80::1";
    records.onNext(login);
    EXPECT_EQ(rows.at(3).second, "fe80::1");
}

TEST_F(SecurityViewModelsTest, LoginDevicesKeepTheServersOrderIconsAndReadableTimes) {
    // Each of the first rows carries one special case: row 0 a numeric name, rows 1 to 3 the
    // device types 2, 3 and 7, row 4 an unreadable time. The others are plain, and row 24 shows
    // that the end of a longer list arrives too.
    QJsonArray answer;
    for (int i = 0; i < 25; ++i)
        answer.append(QJsonObject{{"id", i}, {"device_name", i == 0 ? QJsonValue(12345) : QJsonValue(QStringLiteral("Phone %1").arg(i))},
                                  {"device_type", i == 1 ? "2" : i == 2 ? "3" : i == 3 ? "7" : "1"},
                                  {"createtime", i == 4 ? "soon" : "1700000000"}, {"ip", "192.168.1.20"}});
    broker.requests->answers["app.member/login_device"] = answer;
    auto vm = std::make_shared<BVDeviceManagementViewModel>(BVDeviceManagementViewModel::Services{broker.requests});
    rx::PublishSubject<rx::Unit> reload, get;
    QList<BVDeviceManagementModel> shown;
    bag.insert(vm->transform({reload.asObservable(), get.asObservable()}).list.subscribe([&](const QList<BVDeviceManagementModel>& l) { shown = l; }));
    get.onNext({});
    ASSERT_EQ(shown.size(), 25);
    EXPECT_EQ(shown[0].deviceName, "12345");
    EXPECT_EQ(shown[24].deviceName, "Phone 24");
    // In row order these are the types 1, 2, 3 and 7; the unknown 7 falls back to the phone's
    // icon.
    const char* icons[] = {"device_iphone", "device_ipad", "device_pc", "device_iphone"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown[i].iconName(), icons[i]) << i;
    EXPECT_EQ(shown[4].timeText(), "");
    EXPECT_FALSE(shown[5].timeText().isEmpty());
    broker.failOnly("app.member/login_device");
    reload.onNext({});
    EXPECT_EQ(shown.size(), 25) << "a failed reload keeps the rows";
}

// The switches follow the record; a switch asked for explains itself when its channel is not bound
// or the other one is on; an accepted switch-on and a switch-off are written into the record.
TEST_F(SecurityViewModelsTest, TwoStepSwitchesFollowTheRecordAndAskBeforeChanging) {
    // The view model works on the store's own user model, so records from signIn reach it and its
    // changes can be read back from the store.
    auto vm = std::make_shared<BVTwoFactorViewModel>(stores.session.userModel(), BVTwoFactorViewModel::Services{broker.requests, BVToastService::app()});
    rx::PublishSubject<bool> sms, email;
    rx::PublishSubject<rx::Unit> openSms, smsClosed, openEmail, emailClosed;
    // The inputs are matched by position and several share a type, so swapping two of them would
    // still compile and wire a switch to the wrong channel.
    const auto out = vm->transform({sms.asObservable(), email.asObservable(), openSms.asObservable(), smsClosed.asObservable(),
                                    openEmail.asObservable(), emailClosed.asObservable()});
    std::vector<bool> smsOn, anyOn;
    QList<int> noBinding, otherWay;
    QList<bool> smsSure, emailSure;
    bag.insert(out.mobileIsOpen.subscribe([&](bool on) { smsOn.push_back(on); }));
    bag.insert(out.twoFactorIsOpen.subscribe([&](bool on) { anyOn.push_back(on); }));
    bag.insert(out.noBindingTip.subscribe([&](int v) { noBinding.append(v); }));
    bag.insert(out.otherWayIsOpenTip.subscribe([&](int v) { otherWay.append(v); }));
    bag.insert(out.openSmsSureTip.subscribe([&](bool v) { smsSure.append(v); }));
    bag.insert(out.openEmailSureTip.subscribe([&](bool v) { emailSure.append(v); }));
    EXPECT_EQ(smsOn, std::vector<bool>{false}) << "off until a record arrives";

    signIn("", "a@b.co", "0", "email");
    sms.onNext(true);  // no phone
    signIn("44-7700900001", "a@b.co", "0", "email");
    sms.onNext(true);  // e-mail is on
    // The sure tips carry the state asked for: false here for switching e-mail off, true further
    // down for switching SMS on.
    email.onNext(false);
    EXPECT_EQ(noBinding, QList<int>{1});
    EXPECT_EQ(otherWay, QList<int>{1});
    EXPECT_EQ(emailSure, QList<bool>{false});

    // Reports that the e-mail channel has been closed elsewhere. It only writes "none" into the
    // record; the request count of 1 checked below shows that it sends nothing itself.
    emailClosed.onNext({});
    EXPECT_EQ(stores.session.userModel().value()->twoStepVerify, "none");
    sms.onNext(true);
    EXPECT_EQ(smsSure, QList<bool>{true});
    // Holding the answer keeps the first request running when the second openSms arrives. Answered
    // at once, the second would no longer meet a running request.
    broker.requests->hold("app.user/set_two_step_verify");
    openSms.onNext({});
    openSms.onNext({});  // ignored while the first runs
    // The answer is a JSON null, so the "mobile" found in the record afterwards comes from the
    // view model, not from the server's data.
    broker.requests->release("app.user/set_two_step_verify", sys::JSON(QJsonValue()));
    EXPECT_EQ(broker.requests->count("app.user/set_two_step_verify"), 1);
    EXPECT_EQ(broker.requests->lastBody("app.user/set_two_step_verify"), (QJsonObject{{"method", "mobile"}, {"type", "1"}, {"credentials", ""}}));
    EXPECT_EQ(stores.session.userModel().value()->twoStepVerify, "mobile");
    EXPECT_EQ(smsOn.back(), true);
    // Traced: false before any record, true with the first one (e-mail on), false after
    // emailClosed, true once SMS is on. The second signIn also has e-mail on and adds no entry, so
    // an unchanged state is not repeated.
    EXPECT_EQ(anyOn, (std::vector<bool>{false, true, false, true}));
}

TEST_F(SecurityViewModelsTest, TheClosingRequestIsSentOnceAndMarksTheRecord) {
    signIn("44-7700900001", "", "0");
    auto vm = std::make_shared<BVAccDeletionAffirmViewModel>(stores.session.userModel(),
                                                             BVAccDeletionAffirmViewModel::Services{broker.requests, BVToastService::app()});
    rx::PublishSubject<QString> reason;
    rx::PublishSubject<rx::Unit> confirm;
    int closed = 0;
    bag.insert(vm->transform({reason.asObservable(), confirm.asObservable()}).closeSuccess.subscribe([&](const rx::Unit&) { ++closed; }));
    // The spaces around the word are deliberate test data: the body below must carry the reason
    // exactly as typed, untrimmed.
    reason.onNext(" moving ");
    // Held so that both confirms fall within one running request; only the first may send.
    broker.requests->hold("app.user/apply_shutdown");
    confirm.onNext({});
    confirm.onNext({});
    broker.requests->release("app.user/apply_shutdown", sys::JSON(QJsonValue()));
    EXPECT_EQ(broker.requests->count("app.user/apply_shutdown"), 1);
    EXPECT_EQ(broker.requests->lastBody("app.user/apply_shutdown"), (QJsonObject{{"reason", " moving "}}));
    EXPECT_EQ(closed, 1);
    // The released answer holds no data, so this status was written on success by the view model.
    EXPECT_EQ(stores.session.userModel().value()->status, "shutdown");
}

// Switching two-step on and asking to close the account: a lost answer may have been acted on, so
// the user record is loaded again under the "not confirmed" notice (and tells what happened); a
// refusal only ends the wait.
TEST_F(SecurityViewModelsTest, ALostAnswerReloadsTheUserRecordAndSaysItIsNotConfirmed) {
    const rx::Error lost = BVNetworkError::transport(BVNetworkError::timedOut, "timed out");
    // What the server would say if asked again, which may differ from the local record after a
    // lost answer.
    const auto serverUser = [](const char* twoStep, const char* status) {
        return sys::JSON(QJsonObject{{"id", "7"}, {"mobile", "44-7700900001"}, {"two_step_verify", twoStep}, {"status", status}});
    };
    for (const bool answerLost : {true, false}) {
        SCOPED_TRACE(answerLost);
        std::vector<bool> smsOn;
        int closed = 0;
        rx::DisposeBag subscriptions;  // ends before what it writes into
        // Puts the local record back to "none" with no status, so the second pass does not start
        // from what the first one reloaded.
        signIn("44-7700900001", "", "0", "none");
        auto toast = std::make_shared<bvtest::FakeToast>();
        broker.requests->fail("app.user/set_two_step_verify", answerLost ? lost : bvtest::FakeRequests::refusal());
        broker.requests->fail("app.user/apply_shutdown", answerLost ? lost : bvtest::FakeRequests::refusal());
        // The answer must be overwritten, not merely added: the first pass leaves one behind that
        // says "shutdown".
        broker.requests->answers.insert_or_assign(BVCase::userInfo, serverUser("mobile", "normal"));
        // The broker keeps counting through both passes, so reloads are measured as the difference
        // from this number.
        const int reloadsBefore = broker.requests->count(BVCase::userInfo);

        auto twoStep = std::make_shared<BVTwoFactorViewModel>(stores.session.userModel(), BVTwoFactorViewModel::Services{broker.requests, toast});
        // This subject and "never" stay silent; they fill the inputs that this part does not use.
        rx::PublishSubject<bool> none;
        rx::PublishSubject<rx::Unit> openSms, never;
        const auto out = twoStep->transform({none.asObservable(), none.asObservable(), openSms.asObservable(), never.asObservable(),
                                             never.asObservable(), never.asObservable()});
        subscriptions.insert(out.mobileIsOpen.subscribe([&](bool on) { smsOn.push_back(on); }));
        openSms.onNext({});
        // When the answer is lost, the reload brings "mobile" and the switch turns on. When
        // refused, no reload happens and the record stays at "none".
        EXPECT_EQ(smsOn.back(), answerLost) << "the reloaded record says the server switched it on";
        EXPECT_EQ(broker.requests->count(BVCase::userInfo) - reloadsBefore, answerLost ? 1 : 0);

        // From here the server reports the account as closed, as if it had carried out the request
        // whose answer gets lost.
        broker.requests->answers.insert_or_assign(BVCase::userInfo, serverUser("mobile", "shutdown"));
        auto deletion = std::make_shared<BVAccDeletionAffirmViewModel>(stores.session.userModel(),
                                                                      BVAccDeletionAffirmViewModel::Services{broker.requests, toast});
        rx::PublishSubject<QString> reason;
        rx::PublishSubject<rx::Unit> confirm;
        subscriptions.insert(
            deletion->transform({reason.asObservable(), confirm.asObservable()}).closeSuccess.subscribe([&](const rx::Unit&) { ++closed; }));
        // No reason was entered, yet the request goes out: the second reload counted below can
        // only follow from its failure.
        confirm.onNext({});
        // Even when the reloaded record says "shutdown", success is not announced, because the
        // request itself was never confirmed.
        EXPECT_EQ(closed, 0);
        EXPECT_EQ(stores.session.userModel().value()->status, answerLost ? "shutdown" : "");
        EXPECT_EQ(broker.requests->count(BVCase::userInfo) - reloadsBefore, answerLost ? 2 : 0);

        // Turning it off through the code screen: the same.
        auto closing = std::make_shared<BVTwoFactorCodeViewModel>(QStringLiteral("mobile"), stores.session.userModel(),
                                                                  BVTwoFactorCodeViewModel::Services{broker.requests, toast});
        rx::PublishSubject<QString> code;
        rx::PublishSubject<rx::Unit> send, submit;
        int turnedOff = 0;
        subscriptions.insert(closing->transform({code.asObservable(), send.asObservable(), submit.asObservable()})
                                 .closeSuccess.subscribe([&](const rx::Unit&) { ++turnedOff; }));
        // The sixth digit is enough to send the request: submit never fires in this test, yet a
        // third reload is expected.
        code.onNext(QStringLiteral("123456"));
        EXPECT_EQ(turnedOff, 0);
        EXPECT_EQ(broker.requests->count(BVCase::userInfo) - reloadsBefore, answerLost ? 3 : 0);
        // One notice for each of the three lost answers, and no text on this toast for the three
        // refusals.
        EXPECT_EQ(toast->texts(), answerLost ? QStringList(3, BVLostAnswer::text()) : QStringList());
        EXPECT_TRUE(toast->held.isEmpty());
        // Only the failures are dropped here; the answers and the request counts carry over into
        // the next pass.
        broker.requests->failures.clear();
    }
}

// The logout prompt's key keeps its old spelling; every table, the source language's too, names Brisvale.
TEST_F(SecurityViewModelsTest, TheLogoutPromptNamesBrisvaleInEveryLanguage) {
    for (const char* language : {"zh-Hans", "en", "ja", "zh-Hant"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        // The key is looked up as it is written, so correcting its spelling here alone would no
        // longer match the tables' entry.
        const QString text = sys::localized("退出后将无法收到Brissvale的消息提醒");
        EXPECT_TRUE(text.contains("Brisvale")) << language;
        // Also catches a language without an entry where the lookup hands back the key itself,
        // since the key holds the old spelling.
        EXPECT_FALSE(text.contains("Brissvale")) << language;
    }
}
