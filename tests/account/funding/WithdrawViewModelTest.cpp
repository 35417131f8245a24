// The withdrawal records, the money and hold rules, and the withdraw funds view model on a fake
// broker: the chosen account and its default, the hold, and one withdrawal per confirmation.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/keys/BVAccountNotificationNames.h"
#include "account/withdraw/BVWithdrawFundsViewModel.h"
#include "account/withdraw/BVWithdrawRules.h"
#include "account/withdraw/BVWithdrawalFormViewModel.h"
#include "account/withdraw/BVWithdrawalManagerViewModel.h"
#include "account/withdraw/BVWithdrawalModels.h"
#include "base/model/BVBaseRefresh.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVUserModel.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "rx/Rx.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/JsonText.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <gtest/gtest.h>

namespace {

using bvtest::json;
using WithdrawVM = BVWithdrawFundsViewModel;

// The fixed present, in seconds, for these tests. Ages are written as offsets from it and the fake
// clock starts at it, so no result depends on the day the tests run.
constexpr qint64 kWithdrawNow = 1'800'000'000;

// Two kinds with accounts: a bank account and two USDT addresses, the newest change 3 days ago.
QByteArray withdrawMethodsJson(qint64 bankChange = kWithdrawNow - 3 * 86400) {
    // One arg() call fills both places marked %1, so the bank account's creation and update times
    // are equal. The USDT times, 1000 and 2000, are so old that the bank's change stays the
    // latest. The third kind has no user_wallets key at all, which must read as no accounts.
    return QStringLiteral(R"([
      {"id":"1","wallet_type":"bank","name":"Bank","limit":"2","user_wallets":[
        {"id":"11","type":"bank","createtime":"%1","updatetime":"%1","currency_code":"CNY","rate":"7.2","name":"B","number":"62"}]},
      {"id":"2","wallet_type":"usdt","name":"USDT","limit":"3","user_wallets":[
        {"id":"21","type":"usdt","createtime":"1000","updatetime":"2000","currency_code":"USDT","rate":"1","number":"T1"},
        {"id":"22","type":"usdt","createtime":"1000","currency_code":"USDT","rate":"19.80275","number":"T2"}]},
      {"id":"3","wallet_type":"ewallet","name":"E-wallet","limit":"2"}
    ])")
        .arg(bankChange)
        .toUtf8();
}

// Stands in for the page: subjects play the user's input, relays play the stored user and bill,
// and the drivers in out are what the page would show. Members are built in the order written, and
// vm uses those above it, so it must stay below them. The bag, declared last, is destroyed first
// and ends the subscriptions while everything they refer to still exists. Several lambdas hold
// this, so an object must not be copied or moved.
struct WithdrawPage {
    bvtest::VirtualTime time;
    bvtest::LocaleScope locale{"en_US"};
    std::shared_ptr<bvtest::FakeRequests> requests = [] {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        fake->answers.insert_or_assign(BVCase::withdrawalMethods, sys::JSON::parse(withdrawMethodsJson()));
        fake->answers.insert_or_assign(BVCase::updateDefaultWithdrawalMethods, json("{}"));
        fake->answers.insert_or_assign(BVCase::withdrawalSubmit, json(R"({"id":"70001"})"));
        // Differs from the starting 1000.00, so a reloaded bill can be told from the first one.
        fake->answers.insert_or_assign(BVCase::userBill, json(R"({"amount":"947.50"})"));
        return fake;
    }();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    // The clock is separate from the scheduler in time: advancing one does not move the other, and
    // a test about elapsed hours has to move both.
    std::shared_ptr<bvtest::FakeClock> clock = bvtest::FakeClock::atSeconds(kWithdrawNow);
    rx::BehaviorRelay<std::optional<BVUserModel>> user{[] {
        BVUserModel u;
        // Forty days is well past the 24-hour hold, as are the bank account's 3 days, so a page is
        // free to withdraw unless a test changes one of them.
        u.passwordUpdatetime = QString::number(kWithdrawNow - 40 * 86400);
        return std::optional(u);
    }()};
    rx::BehaviorRelay<std::optional<BVBillInfo>> bill{[] {
        BVBillInfo b;
        b.amount = QStringLiteral("1000.00");
        return std::optional(b);
    }()};
    // The user and the bill are each handed over as a stream to read and a callback to write, both
    // on the same relay. What the view model stores therefore comes back to it, and the tests can
    // read it from the relay.
    std::shared_ptr<WithdrawVM> vm = std::make_shared<WithdrawVM>(WithdrawVM::Services{
        requests, toast, clock, time.scheduler, user.asObservable(), [this](const BVUserModel& u) { user.accept(u); },
        bill.asObservable(), [this](const BVBillInfo& b) { bill.accept(b); }, &sys::NotificationCenter::defaultCenter()});
    rx::PublishSubject<rx::Unit> getData, add, change, submit;
    rx::PublishSubject<BVWithdrawalUserWallets> select;
    // Starts with an empty text, as the field does, so the view model has an amount before
    // anything is typed.
    rx::BehaviorSubject<QString> amount{QString()};
    // Empty until open() has run; chosenId() and the calls of latest() in the tests read it
    // without checking.
    std::optional<WithdrawVM::WithdrawFundsOutput> out;
    int successes = 0;
    rx::DisposeBag bag;

    // The outputs are connected before getData fires, because a PublishSubject does not repeat an
    // event for those who subscribe later. Tests that need other answers, failures or another user
    // set them before this call.
    void open() {
        out = vm->transform({getData.asObservable(), select.asObservable(), add.asObservable(), change.asObservable(),
                             amount.asObservable(), submit.asObservable()});
        bag.insert(out->submitSuccess.drive([this](const rx::Unit&) { ++successes; }));
        getData.onNext({});
        time.flush();
    }
    // Reads the current value by subscribing for a moment, so it suits drivers that hand a new
    // subscriber their last value. For events such as clearAmount or pushMethods the tests
    // subscribe beforehand instead. When nothing arrives the test is marked as failed and a
    // default T is returned, so the caller can go on.
    template <class T>
    T latest(const rx::Driver<T>& driver) {
        std::optional<T> value;
        rx::Disposable d = driver.drive([&value](const T& v) { value = v; });
        time.flush();
        // The callback writes to the local value, so the subscription has to end before the
        // function returns.
        d.dispose();
        EXPECT_TRUE(value.has_value());
        return value.value_or(T());
    }
    void type(const char* text) {
        amount.onNext(QString::fromUtf8(text));
        time.flush();
    }
    // Sends the event whether or not buttonEnable is true, so a tap that sends no request shows
    // that the view model itself refused it.
    void tap() {
        submit.onNext({});
        time.flush();
    }
    // An empty id means that no account is chosen.
    QString chosenId() { return latest(out->nowMethod).value_or(BVWithdrawalUserWallets()).id; }
    int count(BVAPI::Case kind) const { return requests->count(kind); }
};

} // namespace

TEST(WithdrawRecords, ReadLeniently) {
    // Times are read as whole numbers, given as text or as a number. "4.2e1" is 42 as a
    // floating-point value but gives 0 here, as do a leading space, an empty text and a missing
    // key.
    for (const auto& [text, expected] : std::vector<std::pair<const char*, qint64>>{
             {R"({"createtime":"42"})", 42}, {R"({"createtime":42})", 42}, {R"({"createtime":"4.2e1"})", 0},
             {R"({"createtime":" 42"})", 0}, {R"({"createtime":""})", 0}, {"{}", 0}, {R"({"createtime":"-7"})", -7}})
        EXPECT_EQ(BVWithdrawalUserWallets(json(text)).createTime, expected) << text;
    const BVWithdrawalUserWallets wallet(json(R"({"rate":7.1,"wallet_content":{"bank":"X","no":123}})"));
    EXPECT_EQ(wallet.currencyRate, "7.1");
    EXPECT_EQ(wallet.contentMap.value("bank"), "X");
    EXPECT_EQ(wallet.contentMap.value("no"), "123");
    // The two bank lists treat odd entries differently: this one drops whatever is not text, while
    // bankArr below keeps every position, turning 3 into "3" and null into an empty text.
    EXPECT_EQ(BVWithdrawalMethodModel(json(R"({"banklist":["A",3,null,"B"]})")).bankList, QStringList({"A", "B"}));
    EXPECT_EQ(BVWithdrawalManagerModel(json(R"({"bank_arr":["A",3,null,"B"]})")).bankArr, QStringList({"A", "3", "", "B"}));
    EXPECT_TRUE(BVWithdrawalManagerModel(json(R"({"name":"x"})")).userWallets.isEmpty());

    const BVWithdrawalChannel channel(json(R"({"id":"5","wallet_field":[
        {"key":"a","type":"SELECT","required":1,"options":["x",2]},
        {"key":"b","type":"select","required":true},
        {"key":"c","type":"readonly","required":"0"},
        {"key":"d","required":"1"}],"user_wallet":["not","a","map"]})"));
    // The fields are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(channel.walletField.size(), 4);
    // Type names are matched by case: "SELECT" is not recognised and becomes a text field, while
    // "select" in the next entry is.
    EXPECT_EQ(channel.walletField[0].type, BVWithdrawalFieldType::text);
    EXPECT_TRUE(channel.walletField[0].required);
    EXPECT_EQ(channel.walletField[0].options, QStringList({"x", "2"}));
    EXPECT_EQ(channel.walletField[1].type, BVWithdrawalFieldType::select);
    // The number 1 and the text "1" mean required, but the JSON value true does not.
    EXPECT_FALSE(channel.walletField[1].required);
    EXPECT_EQ(channel.walletField[2].type, BVWithdrawalFieldType::readonly);
    EXPECT_TRUE(channel.walletField[3].required);
    // An array where a map is expected reads as an empty map.
    EXPECT_TRUE(channel.userWallet.isEmpty());
}

TEST(WithdrawRecords, SharedPicksAndRowTexts) {
    const auto list = withdrawalMethodList(sys::JSON::parse(withdrawMethodsJson()).arrayValue());
    BVUserModel user;
    user.defaultWalletId = QStringLiteral("22");
    EXPECT_EQ(pickSelectedWallet(list, user)->id, "22");  // the second kind's, although the first has one
    user.defaultWalletId = QStringLiteral("99");
    // An id that no account has falls back to the first account of the list.
    EXPECT_EQ(pickSelectedWallet(list, user)->id, "11");
    // Without a user nothing is picked, even though the list has accounts.
    EXPECT_FALSE(pickSelectedWallet(list, std::nullopt));
    EXPECT_FALSE(pickSelectedWallet({list[2]}, user));
    EXPECT_EQ(latestWalletChange(list), kWithdrawNow - 3 * 86400);
    // No account gives no value rather than a time of 0, and the hold rule relies on telling the
    // two apart.
    EXPECT_FALSE(latestWalletChange({list[2]}));

    BVWithdrawalManagerModel kind;
    kind.userWallets.resize(2);
    // The comma expression sets the limit and then passes the same kind on. With two accounts the
    // kind is full at a limit of 2 and not at 1 or 3; a limit that is no number never makes it
    // full.
    for (const auto& [limit, full] : std::vector<std::pair<const char*, bool>>{{"2", true}, {"1", false}, {"3", false}, {"", false}, {"ab", false}})
        EXPECT_EQ(withdrawalKindFull((kind.limit = QString::fromLatin1(limit), kind)), full) << limit;
    kind.userWallets.clear();
    kind.limit = QStringLiteral("0");
    // A limit of "0" is a number and is met by zero accounts, unlike an empty limit.
    EXPECT_TRUE(withdrawalKindFull(kind));

    BVWithdrawalUserWallets wallet;
    wallet.type = QStringLiteral("usdt");
    wallet.number = QStringLiteral("ABCDEFGHIJ0123456789");
    EXPECT_EQ(withdrawalNumberText(wallet), wallet.number);
    wallet.number += QLatin1Char('Z');
    // At 20 characters the address was whole; the 21st brings the cut to the first 10 and last 10
    // around nine dots.
    EXPECT_EQ(withdrawalNumberText(wallet), "ABCDEFGHIJ.........123456789Z");
    // A bank account's number is shown whole, however long.
    wallet.type = QStringLiteral("bank");
    wallet.number = QStringLiteral("6222021234567890123456789");
    EXPECT_EQ(withdrawalNumberText(wallet), wallet.number);
    wallet.number = QStringLiteral("12345678");
    EXPECT_EQ(withdrawalNumberText(wallet), wallet.number);
    wallet.type = QStringLiteral("ewallet");
    wallet.number = QStringLiteral("pay.quick.user@example.com");
    EXPECT_EQ(withdrawalNumberText(wallet), wallet.number);

    // A notification's list, or an empty one for anything else.
    rx::BehaviorRelay<QList<BVWithdrawalManagerModel>> relay{list};
    applyMethodListNotification({BVNotificationName::updateWithdrawalMethod, {}, {{"list", QVariant::fromValue(list.mid(1))}}}, relay);
    EXPECT_EQ(relay.value().size(), 2);
    // A payload of the wrong type empties the relay; the two kinds from the call before are not
    // kept.
    applyMethodListNotification({BVNotificationName::updateWithdrawalMethod, {}, {{"list", QStringLiteral("x")}}}, relay);
    EXPECT_TRUE(relay.value().isEmpty());
}

TEST(WithdrawRules, AmountsAreExactDecimals) {
    bvtest::LocaleScope locale("en_US");
    // Despite its name, below() is true for an empty text and for 10, and false for 9.99 and for
    // text that is no number. An empty field thus passes here yet fails reachesMinimum().
    EXPECT_TRUE(BVWithdrawRules::below(""));
    EXPECT_FALSE(BVWithdrawRules::below("9.99"));
    EXPECT_TRUE(BVWithdrawRules::below("10"));
    EXPECT_FALSE(BVWithdrawRules::below("abc"));
    EXPECT_FALSE(BVWithdrawRules::reachesMinimum(""));
    EXPECT_EQ(BVWithdrawRules::convertedPrice("100", "7.2"), "720.000000");
    // The exact product is 1397869.9836475, which lies halfway between two values of six places,
    // so the smallest binary error would tip the rounding.
    EXPECT_EQ(BVWithdrawRules::convertedPrice("70589.69", "19.80275"), "1397869.983648");  // a double gives ...647
    EXPECT_EQ(BVWithdrawRules::convertedPrice("", "7.2"), "0.000000");
    // The same product as above without its trailing zeros: this form is for showing, the
    // six-place one goes into the request.
    EXPECT_EQ(BVWithdrawRules::receiveMoney("100", "7.2"), "720");
    EXPECT_EQ(BVWithdrawRules::receiveMoney("0.1", "0.2"), "0.02");
    EXPECT_EQ(BVWithdrawRules::receiveMoney("x", "7.2"), "0");
    // The whole balance may be withdrawn, and an empty balance counts as 0. The comparison is by
    // value, so "50" and "50.00" are equal.
    for (const auto& [amount, available, ok] : std::vector<std::tuple<const char*, const char*, bool>>{
             {"50", "50", true}, {"50.01", "50", false}, {"10", "", false}, {"0", "", true}, {"50", "50.00", true}})
        EXPECT_EQ(BVWithdrawRules::isAvailable(amount, available), ok) << amount << " of " << available;
    EXPECT_EQ(BVWithdrawRules::canonicalMoney("12.50"), "12.5");
}

TEST(WithdrawRules, HoldAfterTheLatestAccountOrPasswordChange) {
    const qint64 now = kWithdrawNow;
    const QString twoDaysAgo = QString::number(now - 2 * 86400);
    struct Case {
        // No value stands for no account, which is not the same as a very old change.
        std::optional<qint64> wallet;
        QString password;
        bool allowed;
        const char* key;  // the warning's text, "" for none
    };
    const Case cases[] = {
        {now - 3 * 3600, twoDaysAgo, false, "出金限制提示语"},
        {now - 3 * 86400, QString::number(now - 3 * 3600), false, "出金限制密码提示语"},
        {now - 3 * 3600, QString::number(now - 3 * 3600), false, "出金限制密码提示语"},
        {now - 86400, twoDaysAgo, false, "出金限制提示语"},  // exactly 24 hours: still held
        {now - 86401, twoDaysAgo, true, ""},
        {now - 3 * 86400, "0", true, ""},
        {now - 3 * 86400, "", false, ""},  // a password time that does not read: never evaluated
        {now - 3 * 86400, "abc", false, ""},
        {now - 3 * 86400, "1.7e9", false, ""},
        {std::nullopt, twoDaysAgo, false, ""},  // no account: nothing to say
    };
    for (const Case& c : cases) {
        const auto hold = BVWithdrawRules::evaluateHold(c.wallet, c.password, now);
        EXPECT_EQ(hold.allowWithdraw, c.allowed) << c.key;
        if (!*c.key) {
            EXPECT_TRUE(hold.warning.isEmpty());
            continue;
        }
        // The hold runs from the later of the two changes. With the account changed 3 hours ago
        // and the password 2 days ago, it starts 3 hours back and ends in 21 hours. When both
        // times are equal, the password's text is expected. Rows without an account have left the
        // loop by now, so the optional holds a value.
        const qint64 start = std::max(*c.wallet, c.password.toLongLong());
        EXPECT_EQ(hold.warning, sys::localized(QString::fromUtf8(c.key))
                                    .arg(BVWithdrawRules::holdTimeText(start), BVWithdrawRules::holdTimeText(start + 86400)));
        // In the row of exactly 24 hours this equals the present, so the end second still belongs
        // to the hold and the next one is free.
        EXPECT_EQ(hold.endsAt, start + 86400);
    }
    // The loop builds its expected texts with holdTimeText() too, so a function that returned
    // nothing would pass there; this line catches it.
    EXPECT_FALSE(BVWithdrawRules::holdTimeText(now).isEmpty());
}

TEST(WithdrawFundsViewModel, ChoosesTheDefaultAndStoresItOnce) {
    WithdrawPage page;
    auto user = *page.user.value();
    user.defaultWalletId = QStringLiteral("22");
    page.user.accept(user);
    page.open();
    EXPECT_EQ(page.chosenId(), "22");
    EXPECT_TRUE(page.latest(page.out->hasMethod));
    EXPECT_EQ(page.latest(page.out->rateValue), std::pair(QStringLiteral("19.80275"), QStringLiteral("USDT")));
    // The choice is sent once even though the user already had 22 as the default.
    EXPECT_EQ(page.count(BVCase::updateDefaultWithdrawalMethods), 1);
    page.getData.onNext({});  // the same account again: no second default
    page.time.flush();
    EXPECT_EQ(page.count(BVCase::updateDefaultWithdrawalMethods), 1);

    // No match: the first account of the first kind with one, stored as the default.
    user.defaultWalletId = QStringLiteral("99");
    // A changed user alone makes the view model choose again; no new fetch is asked for.
    page.user.accept(user);
    page.time.flush();
    EXPECT_EQ(page.chosenId(), "11");
    EXPECT_EQ(page.requests->lastBody(BVCase::updateDefaultWithdrawalMethods).value("id").toString(), "11");
    // The default was written through the callback once the request had succeeded.
    EXPECT_EQ(page.user.value()->defaultWalletId, "11");

    // A pick on the methods screen, and the list they post.
    BVWithdrawalUserWallets picked;
    picked.id = QStringLiteral("21");
    picked.currencyCode = QStringLiteral("USDT");
    page.select.onNext(picked);
    page.time.flush();
    EXPECT_EQ(page.latest(page.out->currencySymbol), "USDT");
    // Left empty until something is pushed, so a missing push differs from an empty list.
    std::optional<QList<BVWithdrawalManagerModel>> pushed;
    page.bag.insert(page.out->pushMethods.drive([&pushed](const auto& list) { pushed = list; }));
    page.add.onNext({});
    page.time.flush();
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->size(), 3);
    // Posted on the same centre that the page's services were given, as the methods screen would
    // do after a change.
    postMethodList(sys::NotificationCenter::defaultCenter(), {});
    page.time.flush();
    EXPECT_FALSE(page.latest(page.out->hasMethod));
    EXPECT_EQ(page.latest(page.out->warningMessage), "");
}

TEST(WithdrawFundsViewModel, HoldDisablesTheButtonUntilItEnds) {
    WithdrawPage page;
    // Has to be in place before open(), which makes the first fetch.
    page.requests->answers.insert_or_assign(BVCase::withdrawalMethods, sys::JSON::parse(withdrawMethodsJson(kWithdrawNow - 3 * 3600)));
    page.open();
    page.type("50");
    EXPECT_FALSE(page.latest(page.out->buttonEnable));
    EXPECT_FALSE(page.latest(page.out->warningMessage).isEmpty());
    // The hold ends 21 hours later and is evaluated again then.
    page.clock->time = page.clock->time.addSecs(21 * 3600 + 1);
    // The clock has moved 21 hours and one second, which puts the change 24 hours and one second
    // back, just past the hold. It is moved first because the evaluation reads it when the
    // scheduler reaches the end of the hold, and 22 hours go beyond that point.
    page.time.scheduler->advanceBy(std::chrono::hours(22));
    EXPECT_TRUE(page.latest(page.out->buttonEnable));
    EXPECT_EQ(page.latest(page.out->warningMessage), "");
}

TEST(WithdrawFundsViewModel, AmountDrivesReceivedAmountAndButton) {
    WithdrawPage page;
    page.open();
    // An empty amount counts as fine for the minimum's hint, yet the button stays off.
    EXPECT_TRUE(page.latest(page.out->below));
    EXPECT_EQ(page.latest(page.out->receiveMoney), "0");
    EXPECT_FALSE(page.latest(page.out->buttonEnable));
    page.type("9.99");
    EXPECT_FALSE(page.latest(page.out->below));
    EXPECT_FALSE(page.latest(page.out->buttonEnable));
    page.type("100");
    EXPECT_TRUE(page.latest(page.out->buttonEnable));
    // 100 at 7.2, the rate of account 11, which is chosen because the user has no default.
    EXPECT_EQ(page.latest(page.out->receiveMoney), "720");
    EXPECT_EQ(page.latest(page.out->userAmount), "1000.00");
}

TEST(WithdrawFundsViewModel, OneWithdrawalPerConfirmationWithExactValues) {
    WithdrawPage page;
    // A held request stays unanswered until it is released, which leaves time for a second tap
    // while the first withdrawal runs.
    page.requests->hold(BVCase::withdrawalSubmit);
    page.open();
    page.type("100");
    page.tap();
    page.tap();  // ignored while the first runs
    EXPECT_EQ(page.count(BVCase::withdrawalSubmit), 1);
    const QJsonObject body = page.requests->lastBody(BVCase::withdrawalSubmit);
    EXPECT_EQ(body.value("id").toString(), "11");
    EXPECT_EQ(body.value("money").toString(), "100");
    // The request carries the price with six places, where the page would show 720.
    EXPECT_EQ(body.value("rmb_price").toString(), "720.000000");
    page.requests->release(BVCase::withdrawalSubmit, json("{}"));
    page.time.flush();
    EXPECT_EQ(page.successes, 1);
    // The bill was loaded again after the withdrawal, replacing 1000.00.
    EXPECT_EQ(page.bill.value()->amount, "947.50");

    // More than is available: a toast and nothing sent.
    page.type("947.51");
    page.tap();
    // 947.51 is one cent over the reloaded balance but well under the first 1000.00, so the
    // refusal shows that the check uses the new bill.
    EXPECT_EQ(page.count(BVCase::withdrawalSubmit), 1);
    EXPECT_EQ(page.toast->texts(), QStringList{sys::localized(QStringLiteral("可出金金额不足"))});
}

TEST(WithdrawFundsViewModel, AFailedBillReloadStillShowsTheAcceptedWithdrawal) {
    WithdrawPage page;
    page.requests->fail(BVCase::userBill);
    page.open();
    page.type("50");
    page.tap();
    // The withdrawal was accepted before the bill failed to load, so success is still reported and
    // the old balance simply stays.
    EXPECT_EQ(page.successes, 1);
    EXPECT_EQ(page.bill.value()->amount, "1000.00");
}

// A lost answer: never resent; the notice is held, the amount leaves the field, and the button
// stays off (a tap sends nothing) until the reloaded bill says where the money stands.
TEST(WithdrawFundsViewModel, ALostAnswerIsNeverResentAndKeepsTheButtonOffUntilTheBillHasLoaded) {
    WithdrawPage page;
    page.open();
    int cleared = 0;
    // An event is not repeated, so the counter has to listen before the tap.
    page.bag.insert(page.out->clearAmount.drive([&cleared](const rx::Unit&) { ++cleared; }));
    page.type("50");
    // A timeout leaves open whether the withdrawal was carried out, unlike the plain failure
    // further down, which counts as a refusal.
    page.requests->fail(BVCase::withdrawalSubmit, BVNetworkError::transport(BVNetworkError::timedOut, "timed out"));
    // Holding the bill keeps the page in the uncertain state long enough to test it.
    page.requests->hold(BVCase::userBill);
    const int loads = page.count(BVCase::withdrawalMethods);
    page.tap();
    EXPECT_EQ(page.count(BVCase::withdrawalSubmit), 1);
    EXPECT_EQ(page.successes, 0);
    EXPECT_EQ(page.toast->texts(), QStringList{WithdrawVM::unconfirmedText()});
    EXPECT_EQ(page.toast->held, QStringList{WithdrawVM::unconfirmedText()}) << "held until the user has read it";
    EXPECT_EQ(cleared, 1) << "the amount leaves the field";
    EXPECT_EQ(page.count(BVCase::withdrawalMethods), loads + 1);
    page.type("50");
    // The amount is valid and covered, so only the pending reload can keep the button off.
    EXPECT_FALSE(page.latest(page.out->buttonEnable)) << "off while nobody knows whether the withdrawal went through";
    page.tap();
    EXPECT_EQ(page.count(BVCase::withdrawalSubmit), 1) << "a second tap before the reload sends nothing";
    page.requests->release(BVCase::userBill, json(R"({"amount":"947.50"})"));
    page.time.flush();
    EXPECT_EQ(page.bill.value()->amount, "947.50");
    EXPECT_TRUE(page.latest(page.out->buttonEnable)) << "the reload has said where things stand";
    // A refusal: the request manager tells; nothing else happens.
    page.requests->fail(BVCase::withdrawalSubmit);
    page.tap();
    EXPECT_EQ(page.count(BVCase::withdrawalSubmit), 2);
    // Still the one notice from the lost answer: the refusal adds none from the view model.
    EXPECT_EQ(page.toast->shown.size(), 1);
}

// A refused default changes nothing and is not sent again while the choice stays: a reload that
// chooses the same account sends nothing; the next distinct choice is sent and stored.
TEST(WithdrawFundsViewModel, ARefusedDefaultWaitsForTheNextDistinctChoice) {
    WithdrawPage page;
    page.requests->fail(BVCase::updateDefaultWithdrawalMethods);
    page.open();
    EXPECT_EQ(page.chosenId(), "11");
    EXPECT_EQ(page.count(BVCase::updateDefaultWithdrawalMethods), 1);
    // The default is stored only after the request succeeds, so a refusal leaves it empty although
    // 11 is the chosen account.
    EXPECT_EQ(page.user.value()->defaultWalletId, "");
    page.getData.onNext({});
    page.time.flush();
    EXPECT_EQ(page.chosenId(), "11");
    EXPECT_EQ(page.count(BVCase::updateDefaultWithdrawalMethods), 1);
    // Requests succeed again from here, so the one thing still needed for a new attempt is a
    // different choice.
    page.requests->failures.clear();
    BVWithdrawalUserWallets picked;
    picked.id = QStringLiteral("21");
    page.select.onNext(picked);
    page.time.flush();
    EXPECT_EQ(page.count(BVCase::updateDefaultWithdrawalMethods), 2);
    EXPECT_EQ(page.requests->lastBody(BVCase::updateDefaultWithdrawalMethods).value("id").toString(), "21");
    EXPECT_EQ(page.user.value()->defaultWalletId, "21");
}

TEST(WithdrawalManagerViewModel, ANewerPullAbandonsTheRunningOneAndOnlyItsListIsShown) {
    bvtest::VirtualTime time;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    rx::BehaviorRelay<std::optional<BVUserModel>> user{[] {
        BVUserModel u;
        u.defaultWalletId = QStringLiteral("22");
        return std::optional(u);
    }()};
    auto vm = std::make_shared<BVWithdrawalManagerViewModel>(BVWithdrawalManagerViewModel::Services{requests, user.asObservable(), &sys::NotificationCenter::defaultCenter()});
    rx::PublishSubject<QList<BVWithdrawalManagerModel>> handed;
    const auto out = vm->transform({handed.asObservable()});
    std::vector<qsizetype> lists;
    std::vector<QString> picks;
    int ends = 0;
    // Declared after the vectors and the counter, so the subscriptions end before the variables
    // they write to are gone.
    rx::DisposeBag bag;
    bag.insert(out.list.drive([&lists](const QList<BVWithdrawalManagerModel>& list) { lists.push_back(list.size()); }));
    bag.insert(out.selectWallet.drive([&picks](const BVWithdrawalUserWallets& wallet) { picks.push_back(wallet.id); }));
    bag.insert(vm->baserefreshOutputs.endHeaderRefreshRespond.drive([&ends](const rx::Unit&) { ++ends; }));
    time.flush();
    // The list driver starts with an empty list, which picks no account.
    EXPECT_EQ(lists, std::vector<qsizetype>{0});
    EXPECT_TRUE(picks.empty());

    requests->hold(BVCase::withdrawalMethods);
    vm->baseRefreshInputs.beginHeaderRefresh.onNext({});
    time.flush();
    vm->baseRefreshInputs.beginHeaderRefresh.onNext({});
    time.flush();
    // The second pull makes its own request instead of being dropped while the first one runs.
    ASSERT_EQ(requests->count(BVCase::withdrawalMethods), 2);
    requests->release(BVCase::withdrawalMethods, sys::JSON::parse(withdrawMethodsJson()));
    time.flush();
    // The list is posted to the other pages first (this page hears it too), then shown.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(lists, (std::vector<qsizetype>{0, 3, 3}));
    EXPECT_EQ(picks, (std::vector<QString>{"22", "22"}));
}

// A methods list changed by a pull or by a deletion goes out on the centre its view model was
// handed, which the pages of that centre hear, and not on the app's.
TEST(WithdrawalMethodsList, AChangedListIsPostedOnTheCentreTheViewModelWasHanded) {
    bvtest::VirtualTime time;
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers.insert_or_assign(BVCase::withdrawalMethods, sys::JSON::parse(withdrawMethodsJson()));
    requests->answers.insert_or_assign(BVCase::deleteWithdrawalMethods, json("{}"));
    rx::BehaviorRelay<std::optional<BVUserModel>> user{std::optional(BVUserModel())};
    sys::NotificationCenter own;
    std::vector<qsizetype> heard, heardByTheApp;
    // Stands after both vectors and the private centre, so the observers are removed while these
    // still exist. That matters most for the app's centre, which outlives the test.
    rx::DisposeBag bag;
    own.addObserver(BVNotificationName::updateWithdrawalMethod, [&heard](const sys::Notification& n) { heard.push_back(methodList(n).size()); }, bag);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::updateWithdrawalMethod, [&heardByTheApp](const sys::Notification& n) { heardByTheApp.push_back(methodList(n).size()); }, bag);

    auto manager = std::make_shared<BVWithdrawalManagerViewModel>(BVWithdrawalManagerViewModel::Services{requests, user.asObservable(), &own});
    const auto managerOut = manager->transform({rx::never<QList<BVWithdrawalManagerModel>>()});
    // The values are not looked at; the subscription is there because an Rx chain does its work
    // only while someone listens.
    bag.insert(managerOut.list.drive([](const auto&) {}));
    manager->baseRefreshInputs.beginHeaderRefresh.onNext({});
    time.flush();
    EXPECT_EQ(heard, std::vector<qsizetype>{3}) << "the pull's list";

    auto form = std::make_shared<BVWithdrawalFormViewModel>(
        BVWithdrawalFormViewModel::Services{requests, bvtest::FakeClock::atSeconds(kWithdrawNow), user.asObservable(), &own});
    BVWithdrawalUserWallets wallet;
    // The id is all this test sets on the account to be deleted.
    wallet.id = QStringLiteral("21");
    rx::PublishSubject<rx::Unit> remove;
    const auto formOut = form->transform({BVWithdrawalManagerModel(), wallet, BVCodeCredentials(), rx::never<rx::Unit>(), remove.asObservable()});
    bag.insert(formOut.updateSuccess.drive([](const auto&) {}));
    remove.onNext({});
    time.flush();
    ASSERT_EQ(requests->count(BVCase::deleteWithdrawalMethods), 1);
    // The sizes count kinds and not accounts, and the fake still answers with the same three, so
    // the second 3 stands for a second post and not for a shorter list.
    EXPECT_EQ(heard, (std::vector<qsizetype>{3, 3})) << "and the list after the deletion";
    EXPECT_TRUE(heardByTheApp.empty());
}
