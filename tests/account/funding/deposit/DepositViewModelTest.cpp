// The deposit page's view model on a fake broker: the load of its three lists, the chosen method,
// and one deposit per confirmation with the values it is sent with.
#include "account/deposit/BVDepositViewModel.h"
#include "account/endpoints/BVAccountEndpoints.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "rx/Rx.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/JsonText.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "account/deposit/BVDepositAdjustModel.h"
#include "sys/BVOutsideServices.h"
#include "base/model/ErrorTracker.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <gtest/gtest.h>
#include <thread>

namespace {

using bvtest::json;
using VM = BVDepositViewModel;

const char* const kDepositMethods = R"([
  {"id":"1","tag":"usdt","name":"USDT","network":"TRC20","weigh":"9","moneyRate":"1","currency":"USD","currency_symbol":"$"},
  {"id":"2","tag":"bank_alipay","name":"Bank","weigh":"5","moneyRate":"7.1","currency":"CNY","currency_symbol":"¥",
   "banklist_arr":[{"name":"A","code":"ICBC"},{"name":"B","code":"ABC"}]},
  {"id":"3","tag":"wallet","name":"E-wallet","weigh":"1","moneyRate":"1","currency":"USD","currency_symbol":"$",
   "channels":[{"name":"W","scheme":"wallet1"},{"name":"V","scheme":"wallet2"}]}
])";

struct DepositPage {
    bvtest::VirtualTime time;
    bvtest::LocaleScope locale{"en_US"};
    std::shared_ptr<bvtest::FakeRequests> requests = [] {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        fake->answers.insert_or_assign(BVCase::moneyList, json(R"({"list":[{"money":"50"},{"money":"100"}]})"));
        fake->answers.insert_or_assign(BVCase::payList, json(kDepositMethods));
        fake->answers.insert_or_assign(BVCase::depositCoupon,
                                       json(R"({"all_coupon":[{"id":"c1","min_amount":"100","money":"5"}]})"));
        fake->answers.insert_or_assign(BVCase::depositSubmit, json(R"({"orderid":"D1"})"));
        fake->answers.insert_or_assign(BVCase::thirdDepositInfo,
                                       json(R"({"type":"app","param":{"data":"http://127.0.0.1:1/pay/D1"}})"));
        return fake;
    }();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::optional<BVBillInfo> bill;
    QList<std::pair<bool, double>> tracked;
    QList<int> sentWhenTracked;  // deposits sent by then
    rx::BehaviorRelay<std::optional<BVIpInfoModel>> ip{std::nullopt};
    std::shared_ptr<VM> vm = std::make_shared<VM>(VM::Services{requests, toast, nullptr, ip.asObservable(), [this] { return bill; },
                                                               [this](bool first, double amount) {
                                                                   tracked.append({first, amount});
                                                                   sentWhenTracked.append(requests->count(BVCase::depositSubmit));
                                                               }});
    rx::PublishSubject<rx::Unit> switchWay, pay;
    rx::BehaviorSubject<QString> amount{QString()};
    rx::BehaviorSubject<std::optional<BVDepositCouponsItemModel>> voucher{std::nullopt};
    rx::BehaviorSubject<VM::WayIndex> index{VM::WayIndex{0, 0, 0}};
    rx::BehaviorSubject<QList<BVDepositCouponsItemModel>> coupons{{}};
    std::optional<VM::DepositOutput> out;
    QList<BVDepositCheckoutOrder> checkouts;
    QList<BVThirdPayResultModel> pages;
    rx::DisposeBag bag;

    void open() {
        out = vm->transform({switchWay.asObservable(), pay.asObservable(), amount.asObservable(), voucher.asObservable(),
                             index.asObservable(), coupons.asObservable()});
        bag.insert(out->orderSubmitSucceed.drive([this](const BVDepositCheckoutOrder& o) { checkouts.append(o); }));
        bag.insert(out->orderSubmitWithThird.drive([this](const BVThirdPayResultModel& p) { pages.append(p); }));
        time.flush();
    }
    template <class T>
    std::optional<T> latest(const rx::Driver<T>& driver) {
        std::optional<T> value;
        rx::Disposable d = driver.drive([&value](const T& v) { value = v; });
        time.flush();
        d.dispose();
        return value;
    }
    void choose(int row, int bank = 0) {
        index.onNext({row, 0, bank});
        time.flush();
    }
    void type(const char* text) {
        amount.onNext(QString::fromUtf8(text));
        time.flush();
    }
    void tap() {
        pay.onNext({});
        time.flush();
    }
    int count(BVAPI::Case kind) const { return requests->count(kind); }
    QJsonObject body() const { return requests->lastBody(BVCase::depositSubmit); }
};

} // namespace

TEST(DepositViewModel, LoadsTheThreeListsAndChoosesTheFirstRow) {
    DepositPage page;
    page.open();
    ASSERT_TRUE(page.latest(page.out->moneyModel)) << page.requests->lines().join(" | ").toStdString();
    EXPECT_EQ(page.latest(page.out->moneyModel)->list.size(), 2);
    ASSERT_TRUE(page.latest(page.out->wayModel));
    EXPECT_EQ(page.latest(page.out->wayModel)->id, "1");
    ASSERT_EQ(page.latest(page.out->couponsModel)->size(), 1);
    EXPECT_EQ(page.latest(page.out->couponsModel)->first().id, "c1");
    EXPECT_EQ(page.latest(page.out->payButtonEnable), false);
    page.type("9.99");
    EXPECT_EQ(page.latest(page.out->payButtonEnable), false);
    page.type("10");
    EXPECT_EQ(page.latest(page.out->payButtonEnable), true);
    page.choose(1, 1);
    EXPECT_EQ(page.latest(page.out->wayModel)->bankSelectIndex, 1);
    page.choose(7);  // out of range: the choice stays
    EXPECT_EQ(page.latest(page.out->wayModel)->id, "2");

    std::optional<QList<BVDepositWayListItem>> rows;
    page.bag.insert(page.out->pushSelectWay.drive([&rows](const QList<BVDepositWayListItem>& r) { rows = r; }));
    page.switchWay.onNext({});
    page.time.flush();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 3);
}

TEST(DepositViewModel, OneFailedListLeavesAllThreeAsTheyWere) {
    DepositPage page;
    page.requests->fail(BVCase::depositCoupon);
    std::vector<rx::Error> errors;
    page.bag.insert(page.vm->error.asDriver().drive([&errors](const rx::Error& e) { errors.push_back(e); }));
    page.open();
    EXPECT_FALSE(page.latest(page.out->moneyModel));
    EXPECT_FALSE(page.latest(page.out->wayModel));
    EXPECT_EQ(errors.size(), 1u);

    page.requests->failures.clear();
    page.vm->reloadTrigger.onNext({});
    page.time.flush();
    EXPECT_TRUE(page.latest(page.out->moneyModel));
    EXPECT_EQ(page.count(BVCase::payList), 2);
}

TEST(DepositViewModel, ABankDepositIsSentOnceWithExactMoney) {
    DepositPage page;
    page.bill = BVBillInfo();
    page.bill->amount = "12.5";
    page.open();
    page.choose(1, 1);
    page.requests->hold(BVCase::depositSubmit);
    page.type("250.25");
    BVDepositCouponsItemModel voucher;
    voucher.id = "c1";
    voucher.minAmount = "100";
    page.voucher.onNext(voucher);
    EXPECT_EQ(page.latest(page.out->lastArrivalValue), std::pair(QString("250.25"), true));
    page.tap();
    page.tap();  // ignored while the first runs
    EXPECT_EQ(page.count(BVCase::depositSubmit), 1);
    EXPECT_EQ(page.tracked, (QList<std::pair<bool, double>>{{false, 250.25}})) << "reported before its answer";
    EXPECT_EQ(page.sentWhenTracked, QList<int>{0}) << "and before its request";
    page.requests->release(BVCase::depositSubmit, json(R"({"orderid":"D9"})"));
    page.time.flush();

    const QJsonObject body = page.body();
    EXPECT_EQ(body.value("money"), "250.25");
    EXPECT_EQ(body.value("rmb_price"), "1776.78");
    EXPECT_EQ(body.value("type"), "2");
    EXPECT_EQ(body.value("currency_code"), "CNY");
    EXPECT_EQ(body.value("bankcode"), "ABC");
    EXPECT_EQ(body.value("coupon_id"), "c1");
    EXPECT_EQ(page.checkouts, (QList<BVDepositCheckoutOrder>{{"D9", "bank_alipay", "Bank"}}));
    EXPECT_EQ(page.tracked, (QList<std::pair<bool, double>>{{false, 250.25}}));
    EXPECT_EQ(page.count(BVCase::thirdDepositInfo), 0);

    // A voucher whose minimum is not reached travels with no deposit.
    page.type("99.5");
    page.tap();
    EXPECT_FALSE(page.body().contains("coupon_id"));
    EXPECT_FALSE(page.latest(page.out->lastArrivalValue)->second);
    EXPECT_EQ(page.count(BVCase::depositSubmit), 2);
}

TEST(DepositViewModel, AWebMethodLooksUpItsPageOnce) {
    DepositPage page;
    page.open();
    page.choose(2);
    page.type("20");
    page.requests->hold(BVCase::thirdDepositInfo);
    page.tap();
    page.tap();  // the page lookup still runs
    page.requests->release(BVCase::thirdDepositInfo, json(R"({"type":"web","param":{"data":"https://pay.example/D1"}})"));
    page.time.flush();
    EXPECT_EQ(page.count(BVCase::depositSubmit), 1);
    EXPECT_EQ(page.count(BVCase::thirdDepositInfo), 1);
    EXPECT_EQ(page.requests->lastBody(BVCase::thirdDepositInfo).value("orderid"), "D1");
    ASSERT_EQ(page.pages.size(), 1);
    EXPECT_FALSE(page.pages[0].isApp);
    EXPECT_EQ(page.pages[0].url, "https://pay.example/D1");
    EXPECT_EQ(page.pages[0].schemes, (QStringList{"wallet1", "wallet2"}));
    EXPECT_EQ(page.tracked, (QList<std::pair<bool, double>>{{true, 20}}));  // no bill: a first deposit
    EXPECT_FALSE(page.body().contains("bankcode"));
    EXPECT_TRUE(page.checkouts.isEmpty());
}

TEST(DepositViewModel, ARefusalAndALostAnswerOpenNothing) {
    DepositPage page;
    page.open();
    page.type("20");
    page.requests->fail(BVCase::depositSubmit, rx::Error{QString(), 400, "金额错误", {}});
    page.tap();
    EXPECT_TRUE(page.toast->shown.isEmpty());  // the request manager shows the server's message
    page.requests->fail(BVCase::depositSubmit, BVNetworkError::transport(BVNetworkError::timedOut, "timed out"));
    page.tap();
    EXPECT_EQ(page.toast->texts(), QStringList{VM::unconfirmedText()});
    EXPECT_EQ(page.toast->held, QStringList{VM::unconfirmedText()}) << "held until the user has read it";
    EXPECT_EQ(page.count(BVCase::depositSubmit), 2);
    EXPECT_TRUE(page.checkouts.isEmpty());
    EXPECT_EQ(page.tracked, (QList<std::pair<bool, double>>{{true, 20}, {true, 20}})) << "each deposit sent is reported, whatever its answer";
}

// After a lost answer the pay button stays off, and taps send nothing, until the page's three
// lists have loaded again; then the button follows the amount again.
TEST(DepositViewModel, ALostAnswerKeepsPayOffUntilThePageHasLoadedAgain) {
    DepositPage page;
    page.open();
    page.type("20");
    ASSERT_EQ(page.latest(page.out->payButtonEnable), true);
    const int loads = page.count(BVCase::depositCoupon);
    page.requests->fail(BVCase::depositSubmit, BVNetworkError::transport(BVNetworkError::timedOut, "timed out"));
    page.requests->hold(BVCase::depositCoupon);
    page.tap();
    EXPECT_EQ(page.count(BVCase::depositCoupon), loads + 1) << "the page loads again";
    EXPECT_EQ(page.latest(page.out->payButtonEnable), false);
    page.type("30");
    EXPECT_EQ(page.latest(page.out->payButtonEnable), false) << "typing does not turn it on before the reload";
    page.tap();
    EXPECT_EQ(page.count(BVCase::depositSubmit), 1) << "a second tap before the reload sends nothing";
    page.requests->release(BVCase::depositCoupon, json(R"({"all_coupon":[]})"));
    page.time.flush();
    EXPECT_EQ(page.latest(page.out->payButtonEnable), true);
}

TEST(DepositViewModel, AVoucherLeavesTheOfferOnlyOnceADepositWithItWasAccepted) {
    DepositPage page;
    page.requests->answers.insert_or_assign(
        BVCase::depositCoupon, json(R"({"all_coupon":[{"id":"c1","min_amount":"100","money":"5"},{"id":"c2","min_amount":"500","money":"20"}]})"));
    page.open();
    const auto offered = [&page] {
        QStringList ids;
        for (const BVDepositCouponsItemModel& v : page.latest(page.out->couponsModel).value_or(QList<BVDepositCouponsItemModel>())) ids << v.id;
        return ids;
    };
    ASSERT_EQ(offered(), (QStringList{"c1", "c2"}));
    BVDepositCouponsItemModel voucher;
    voucher.id = "c1";
    voucher.minAmount = "100";
    page.voucher.onNext(voucher);
    page.type("100");
    page.requests->fail(BVCase::depositSubmit, rx::Error{QString(), 400, "金额错误", {}});
    page.tap();
    EXPECT_EQ(offered(), (QStringList{"c1", "c2"})) << "a refused deposit spends nothing";
    page.requests->failures.clear();
    page.tap();
    ASSERT_EQ(page.checkouts.size(), 1);
    EXPECT_EQ(page.body().value("coupon_id"), "c1");
    EXPECT_EQ(offered(), QStringList{"c2"});
    EXPECT_EQ(page.count(BVCase::depositCoupon), 1);
}

namespace {

// The attribution service's three lookups, answered when the test says, on a thread of their own.
struct HeldAttribution : BVOutsideServices {
    QStringList asked;
    QList<IdentifierCompletion> completions;
    void attributionAdvertisingIdentifier(IdentifierCompletion c) override { hold(QStringLiteral("advertising"), std::move(c)); }
    void attributionVendorIdentifier(IdentifierCompletion c) override { hold(QStringLiteral("vendor"), std::move(c)); }
    void attributionDeviceIdentifier(IdentifierCompletion c) override { hold(QStringLiteral("device"), std::move(c)); }
    void hold(const QString& what, IdentifierCompletion c) {
        asked << what;
        completions << std::move(c);
    }
};

} // namespace

// The device record changes only with a fact that changes it: the same address again, or an
// answer the record already holds, makes no new record; an answer after the record has gone
// reaches nothing.
TEST(DepositViewModel, TheDeviceRecordChangesOnlyWithANewFact) {
    HeldAttribution attribution;
    rx::BehaviorRelay<std::optional<BVIpInfoModel>> ip{std::nullopt};
    auto record = std::make_unique<BVDepositDeviceRecord>(attribution, ip.asObservable());
    QList<BVDepositAdjustModel> changes;
    rx::DisposeBag bag;
    bag.insert(record->changes().subscribe([&changes](const BVDepositAdjustModel& next) { changes << next; }));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.last().userAgent, currentDepositUserAgent());

    BVIpInfoModel address;
    address.ip = QStringLiteral("203.0.113.5");
    ip.accept(address);
    ip.accept(address);
    EXPECT_EQ(changes.size(), 2);
    attribution.completions[0](QStringLiteral("IDFA-1"));
    attribution.completions[0](QStringLiteral("IDFA-1"));
    ASSERT_TRUE(bvtest::waitUntil([&changes] { return changes.size() == 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.last().idfa, "IDFA-1");
    EXPECT_EQ(changes.last().ipAddress, "203.0.113.5");

    record.reset();
    attribution.completions[1](QStringLiteral("ADID-1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.size(), 3);
}

// A deposit sent before the lookups answered carries empty identifiers beside the user agent and
// the known address; answers that come on another thread, and a newer address, reach the next one.
TEST(DepositViewModel, TheDeviceRecordFillsAsItsLookupsAnswerAndFollowsTheAddress) {
    DepositPage page;
    HeldAttribution attribution;
    BVIpInfoModel ip;
    ip.ip = QStringLiteral("203.0.113.5");
    page.ip.accept(ip);
    page.vm = std::make_shared<VM>(VM::Services{page.requests, page.toast, &attribution, page.ip.asObservable(), [] { return std::nullopt; }, {}});
    page.open();
    EXPECT_EQ(attribution.asked, (QStringList{"advertising", "device", "vendor"}));
    page.type("20");
    page.tap();
    QJsonObject body = page.body();
    for (const char* key : {"idfa", "idfv", "adid"}) EXPECT_EQ(body.value(key), "") << key;
    EXPECT_EQ(body.value("ip_adresse"), "203.0.113.5");
    EXPECT_EQ(body.value("user_agent"), currentDepositUserAgent());
    EXPECT_FALSE(body.value("user_agent").toString().isEmpty());

    std::thread answers([&attribution] {
        attribution.completions[0](QStringLiteral("IDFA-1"));
        attribution.completions[1](QStringLiteral("ADID-1"));
        attribution.completions[2](std::nullopt);  // unknown: stays empty
    });
    answers.join();
    ip.ip = QStringLiteral("198.51.100.7");
    page.ip.accept(ip);
    ASSERT_TRUE(bvtest::waitUntil([&] {
        page.tap();
        return page.body().value("adid") == "ADID-1";
    }));
    body = page.body();
    EXPECT_EQ(body.value("idfa"), "IDFA-1");
    EXPECT_EQ(body.value("idfv"), "");
    EXPECT_EQ(body.value("ip_adresse"), "198.51.100.7");
}
