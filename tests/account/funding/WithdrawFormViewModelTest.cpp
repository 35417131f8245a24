// The withdrawal account form's view model (currency and channel cascade, prefill, the enable
// rule, the credential's expiry, one save or delete at a time) and the e-mail code step's.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/withdraw/BVWithdrawalFormViewModel.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "rx/Rx.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/JsonText.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/NotificationCenter.h"
#include "account/keys/BVAccountNotificationNames.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

using bvtest::json;
constexpr qint64 kFormNow = 1'800'000'000;

const char* const kBankKind = R"({"id":"1","wallet_type":"bank","name":"Bank","limit":"2","currency_forms":[
  {"currency_code":"CNY","channels":[
    {"id":"101","name":"Local","user_wallet":{"name":"Priya"},"wallet_field":[
      {"key":"name","label":"Holder","type":"text","required":"1"},
      {"key":"country","label":"Country","type":"select","options":["China"],"required":"1"},
      {"key":"number","label":"Number","type":"text","required":"1"},
      {"key":"branch","label":"Branch","type":"text"}]},
    {"id":"102","name":"Fast","wallet_field":[{"key":"number","label":"Number","type":"text","required":"1"}]}]},
  {"currency_code":"USD","channels":[{"id":"103","name":"SWIFT","wallet_field":[
      {"key":"number","label":"Number","type":"text","required":"1"},{"key":"swift","label":"SWIFT","type":"text","value":"X1"}]}]}]})";

struct FormPage {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = [] {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        fake->answers.insert_or_assign(BVCase::withdrawalMethods, json("[]"));
        return fake;
    }();
    std::shared_ptr<bvtest::FakeClock> clock = bvtest::FakeClock::atSeconds(kFormNow);
    rx::BehaviorRelay<std::optional<BVUserModel>> user{std::nullopt};
    std::shared_ptr<BVWithdrawalFormViewModel> vm =
        std::make_shared<BVWithdrawalFormViewModel>(BVWithdrawalFormViewModel::Services{requests, clock, user.asObservable(), &sys::NotificationCenter::defaultCenter()});
    rx::PublishSubject<rx::Unit> save, remove;
    std::optional<BVWithdrawalFormViewModel::BankAuthOutput> out;
    int expiries = 0;
    int updates = 0;
    rx::DisposeBag bag;

    void open(const std::optional<BVWithdrawalUserWallets>& wallet = std::nullopt, const QString& expiry = QString::number(kFormNow + 600)) {
        BVCodeCredentials credential;
        credential.credentials = QStringLiteral("cred");
        credential.expiretime = expiry;
        out = vm->transform({BVWithdrawalManagerModel(json(kBankKind)), wallet, credential, save.asObservable(), remove.asObservable()});
        bag.insert(out->credentialsExpired.drive([this](const rx::Unit&) { ++expiries; }));
        bag.insert(out->updateSuccess.drive([this](const auto&) { ++updates; }));
        time.flush();
    }
    QList<BVBankAuthFormItem> items() {
        QList<BVBankAuthFormItem> value;
        rx::Disposable d = out->items.drive([&value](const auto& v) { value = v; });
        time.flush();
        d.dispose();
        return value;
    }
    bool enabled() {
        bool value = false;
        rx::Disposable d = out->buttonEnable.drive([&value](bool v) { value = v; });
        time.flush();
        d.dispose();
        return value;
    }
    void tap() {
        save.onNext({});
        time.flush();
    }
};

BVWithdrawalUserWallets storedUsdAccount() {
    return BVWithdrawalUserWallets(json(R"({"id":"9","type":"bank","withdraw_channel_id":"103","currency_code":"USD",
        "wallet_content":{"number":"555","swift":"S9"}})"));
}

} // namespace

TEST(WithdrawFormViewModel, AddingPrefillsAndCascades) {
    FormPage page;
    BVUserModel user;
    user.lastName = QStringLiteral("Priya");
    user.familyName = QStringLiteral("Shah");
    page.user.accept(user);
    page.open();
    auto rows = page.items();
    ASSERT_EQ(rows.size(), 7);  // name, currency, channel and four fields
    EXPECT_EQ(rows[0].field.value, "PriyaShah");
    EXPECT_EQ(rows[1].selectedCode, "CNY");
    EXPECT_EQ(rows[2].selectedName, "Local");
    EXPECT_EQ(rows[3].field.value, "Priya");  // the channel's value for the user
    EXPECT_EQ(rows[4].field.value, "China");  // the one option
    EXPECT_FALSE(page.enabled());
    page.vm->fieldValueChanged("number", "62");
    EXPECT_TRUE(page.enabled());
    // Choosing the chosen channel again starts its fields afresh, as another channel does.
    page.vm->channelChanged("101");
    EXPECT_TRUE(page.vm->formValues().value("number").isEmpty());
    EXPECT_EQ(page.vm->formValues().value("name"), "Priya");
    page.vm->channelChanged("102");
    EXPECT_TRUE(page.vm->formValues().value("number").isEmpty());
    page.vm->currencyChanged("USD");
    rows = page.items();
    EXPECT_EQ(rows.last().field.value, "X1");
    EXPECT_EQ(rows[2].selectedChannelId, "103");

    // Without flags: only the fields.
    FormPage wallet;
    wallet.vm->showsNameRow = wallet.vm->showsCurrencyRow = wallet.vm->showsChannelRow = false;
    wallet.open();
    EXPECT_EQ(wallet.items().size(), 4);
}

TEST(WithdrawFormViewModel, EditingStartsDisabledUntilSomethingDiffers) {
    FormPage page;
    page.open(storedUsdAccount());
    EXPECT_EQ(page.items()[1].selectedCode, "USD");
    EXPECT_EQ(page.vm->formValues().value("number"), "555");
    EXPECT_FALSE(page.enabled());
    page.vm->fieldValueChanged("swift", "S10");
    EXPECT_TRUE(page.enabled());
    page.vm->fieldValueChanged("swift", "S9");
    EXPECT_FALSE(page.enabled());
    page.vm->fieldValueChanged("number", " ");  // a space fills a required field
    EXPECT_TRUE(page.enabled());
    page.tap();
    EXPECT_EQ(page.requests->count(BVCase::editWithdrawalMethods), 1);
    const QJsonObject body = page.requests->lastBody(BVCase::editWithdrawalMethods);
    EXPECT_EQ(body.value("channel_id").toString(), "103");
    EXPECT_EQ(body.value("id").toString(), "9");
    EXPECT_EQ(QJsonDocument::fromJson(body.value("content").toString().toUtf8()).object().value("swift").toString(), "S9");
}

TEST(WithdrawFormViewModel, ExpiredCredentialSendsNothing) {
    for (const auto& [expiry, valid] : std::vector<std::pair<QString, bool>>{
             {QString::number(kFormNow - 1), false}, {QString::number(kFormNow), true}, {"abc", false}, {"", false}}) {
        FormPage page;
        page.open(std::nullopt, expiry);
        page.vm->fieldValueChanged("number", "62");
        page.tap();
        EXPECT_EQ(page.requests->count(BVCase::addWithdrawalMethods), valid ? 1 : 0) << expiry.toStdString();
        EXPECT_EQ(page.expiries, valid ? 0 : 1);
    }
    // A deletion does not look at it: it is sent, and the server judges the credential.
    FormPage page;
    page.open(storedUsdAccount(), QString::number(kFormNow - 1));
    page.remove.onNext({});
    page.time.flush();
    EXPECT_EQ(page.requests->count(BVCase::deleteWithdrawalMethods), 1);
    EXPECT_EQ(page.expiries, 0);
    EXPECT_EQ(page.updates, 1);
}

TEST(WithdrawFormViewModel, OneSaveAtATimeAndNeverAgainAfterSuccess) {
    FormPage page;
    page.requests->hold(BVCase::addWithdrawalMethods);
    page.open();
    page.vm->fieldValueChanged("number", "62");
    page.tap();
    page.tap();
    EXPECT_EQ(page.requests->count(BVCase::addWithdrawalMethods), 1);
    const QJsonObject body = page.requests->lastBody(BVCase::addWithdrawalMethods);
    EXPECT_EQ(body.value("withdraw_channel_id").toString(), "101");
    EXPECT_EQ(body.value("wallet_type").toString(), "bank");
    EXPECT_EQ(body.value("currency").toString(), "CNY");
    int posted = 0;
    rx::DisposeBag listening;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::updateWithdrawalMethod,
                                                         [&posted](const sys::Notification&) { ++posted; }, listening);
    page.requests->release(BVCase::addWithdrawalMethods, json("{}"));
    page.time.flush();
    EXPECT_EQ(page.updates, 1);
    EXPECT_EQ(posted, 1);
    page.tap();
    EXPECT_EQ(page.requests->count(BVCase::addWithdrawalMethods), 1);
}

TEST(WithdrawEmailCodeViewModel, OneSendAndOneExchangePerDistinctCode) {
    bvtest::VirtualTime time;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers.insert_or_assign(BVCase::registerCredential, json(R"({"credentials":"c1","expiretime":"1900000000"})"));
    requests->hold(BVCase::sendEms);
    BVUserModel user;
    user.email = QStringLiteral("verified@brisvale.example");
    rx::BehaviorRelay<std::optional<BVUserModel>> users{user};
    BVWithdrawalEmailCodeViewModel vm({requests, users.asObservable()});
    rx::BehaviorSubject<QString> event{QStringLiteral("add_wallet")}, code{QString()};
    rx::PublishSubject<rx::Unit> send, next;
    const auto out = vm.transform({event.asObservable(), code.asObservable(), send.asObservable(), next.asObservable()});
    QList<BVCodeCredentials> credentials;
    rx::DisposeBag bag;
    bag.insert(out.pushToNext.drive([&credentials](const BVCodeCredentials& c) { credentials.append(c); }));
    send.onNext({});
    send.onNext({});  // ignored while the first runs
    time.flush();
    EXPECT_EQ(requests->count(BVCase::sendEms), 1);
    EXPECT_EQ(requests->lastBody(BVCase::sendEms).value("event").toString(), "add_wallet");
    code.onNext("12345");
    code.onNext("123456");
    code.onNext("123456");
    time.flush();
    EXPECT_EQ(requests->count(BVCase::registerCredential), 1);
    EXPECT_EQ(requests->lastBody(BVCase::registerCredential).value("captcha").toString(), "123456");
    ASSERT_EQ(credentials.size(), 1);
    EXPECT_EQ(credentials.first().credentials, "c1");
    next.onNext({});
    time.flush();
    EXPECT_EQ(requests->count(BVCase::registerCredential), 2);
}

// "提交" is on with one character and off when the field is cleared; a code checks itself when it
// has just become 6 characters long, once per distinct code (a 7-character paste does not), and a
// tap checks whatever is typed.
TEST(WithdrawEmailCodeViewModel, TheCodeTurnsSubmitOnAndChecksItselfAtSixCharacters) {
    bvtest::VirtualTime time;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers.insert_or_assign(BVCase::registerCredential, json(R"({"credentials":"c1","expiretime":"1900000000"})"));
    BVUserModel user;
    user.email = QStringLiteral("verified@brisvale.example");
    rx::BehaviorRelay<std::optional<BVUserModel>> users{user};
    BVWithdrawalEmailCodeViewModel vm({requests, users.asObservable()});
    rx::BehaviorSubject<QString> event{QStringLiteral("edit_wallet")}, code{QString()};
    rx::PublishSubject<rx::Unit> send, next;
    const auto out = vm.transform({event.asObservable(), code.asObservable(), send.asObservable(), next.asObservable()});
    bool enabled = true;
    rx::DisposeBag bag;
    bag.insert(out.nextEnable.drive([&enabled](bool on) { enabled = on; }));
    struct Step {
        const char* typed;
        bool tap;
        bool enabled;
        int checks;        // checks sent so far
        const char* sent;  // the code of the last
    };
    const Step steps[] = {
        {"", false, false, 0, ""},
        {"1", false, true, 0, ""},
        {"", false, false, 0, ""},
        {"12345", false, true, 0, ""},
        {"12345", true, true, 1, "12345"},     // as typed, by a tap
        {"123456", false, true, 2, "123456"},  // the sixth character
        {"12345", false, true, 2, "123456"},
        {"123456", false, true, 2, "123456"},  // the same code again after a deletion
        {"123457", false, true, 3, "123457"},  // another one
        {"1234567", false, true, 3, "123457"}, // pasted, 7 long
        {"1234567", true, true, 4, "1234567"},
    };
    for (const Step& step : steps) {
        code.onNext(QString::fromLatin1(step.typed));
        if (step.tap) next.onNext({});
        time.flush();
        EXPECT_EQ(enabled, step.enabled) << step.typed;
        EXPECT_EQ(requests->count(BVCase::registerCredential), step.checks) << step.typed;
        if (step.checks > 0) {
            const QJsonObject body = requests->lastBody(BVCase::registerCredential);
            EXPECT_EQ(body.value("captcha").toString(), step.sent) << step.typed;
            EXPECT_EQ(body.value("scene").toString(), "edit_wallet");
            EXPECT_EQ(body.value("email").toString(), "verified@brisvale.example");
            EXPECT_EQ(body.value("mobile").toString(), "");
            EXPECT_EQ(body.value("method").toString(), "email");
        }
    }
}

// A check tapped again while one runs replaces it: both are sent, only the newer one's
// credential comes through.
TEST(WithdrawEmailCodeViewModel, ANewerCheckReplacesOneUnderWay) {
    bvtest::VirtualTime time;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->hold(BVCase::registerCredential);
    BVUserModel user;
    user.email = QStringLiteral("verified@brisvale.example");
    rx::BehaviorRelay<std::optional<BVUserModel>> users{user};
    BVWithdrawalEmailCodeViewModel vm({requests, users.asObservable()});
    rx::BehaviorSubject<QString> event{QStringLiteral("add_wallet")}, code{QStringLiteral("1234")};
    rx::PublishSubject<rx::Unit> send, next;
    const auto out = vm.transform({event.asObservable(), code.asObservable(), send.asObservable(), next.asObservable()});
    QList<BVCodeCredentials> credentials;
    rx::DisposeBag bag;
    bag.insert(out.pushToNext.drive([&credentials](const BVCodeCredentials& c) { credentials.append(c); }));
    next.onNext({});
    time.flush();
    next.onNext({});
    time.flush();
    EXPECT_EQ(requests->count(BVCase::registerCredential), 2);
    requests->release(BVCase::registerCredential, json(R"({"credentials":"c2","expiretime":"1900000000"})"));
    time.flush();
    ASSERT_EQ(credentials.size(), 1);
    EXPECT_EQ(credentials.first().credentials, "c2");
}

// Without an address on the user's record nothing is shown as one, and the code goes out with
// an empty "email"; a refused send starts no countdown, an answered one does.
TEST(WithdrawEmailCodeViewModel, WithoutAnAddressNothingIsShownAndTheSendStillGoesOut) {
    bvtest::VirtualTime time;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->fail(BVCase::sendEms);
    rx::BehaviorRelay<std::optional<BVUserModel>> users{BVUserModel()};
    BVWithdrawalEmailCodeViewModel vm({requests, users.asObservable()});
    rx::BehaviorSubject<QString> event{QString()}, code{QString()};
    rx::PublishSubject<rx::Unit> send, next;
    const auto out = vm.transform({event.asObservable(), code.asObservable(), send.asObservable(), next.asObservable()});
    QStringList emails;
    int countdowns = 0;
    rx::DisposeBag bag;
    bag.insert(out.email.drive([&emails](const QString& email) { emails.append(email); }));
    bag.insert(out.startCountdown.drive([&countdowns](const rx::Unit&) { ++countdowns; }));
    send.onNext({});
    time.flush();
    EXPECT_EQ(emails, QStringList());
    EXPECT_EQ(requests->count(BVCase::sendEms), 1);
    EXPECT_EQ(requests->lastBody(BVCase::sendEms).value("email").toString(), "");
    EXPECT_EQ(requests->lastBody(BVCase::sendEms).value("event").toString(), "");
    EXPECT_EQ(countdowns, 0);
    requests->failures.clear();
    requests->answers.insert_or_assign(BVCase::sendEms, json(R"({"code":0})"));
    send.onNext({});
    time.flush();
    EXPECT_EQ(countdowns, 1);
}
