// The deposit order's detail view model headless: rows 8, 9 and 10, the paid amount's digits, the
// one switch over load, pull and live results, the retry after a failure, and the payment page.
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/BVBaseRefresh.h"
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"

#include "account/records/detail/BVDepositRecordDetailViewModel.h"
#include "account/records/detail/BVDepositRecordAmountCell.h"
#include "account/records/detail/BVWithdrawalRecordDetailViewModel.h"
#include "kit/text/Label.h"
#include "rx/Rx.h"
#include "socket/UserEventRecords.h"
#include "sys/JSON.h"

#include <gtest/gtest.h>

namespace {

// Drives two order detail view models with canned server answers and virtual time, with no page on
// screen. The static text and row builders are called directly on hand-made orders, while the
// loading tests push subjects through transform and collect what comes out. The order id, load
// requests and payment taps go in as streams; live results arrive through a factory given to the
// view model, and retry and pull through its own subjects. Answers must be registered before the
// input that triggers the request, and time flushed before results are read, except for a live
// result, which is checked at once.
BVDepositRecordModel detailOrder(const QString& orderImg, const QString& couponId) {
    BVDepositRecordModel order;
    order.orderImg = orderImg;
    order.couponId = couponId;
    return order;
}

// Member order matters. requests and events stand before vm because its initializer uses both, and
// bag comes last so that it is destroyed first, ending the subscriptions that append to lists and
// payments while those still exist.
struct RecordDetail : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    rx::PublishSubject<BVMarketSocketAmountModel> events;
    BVDepositRecordDetailViewModel vm{{requests, [this] { return events.asObservable(); }}};
    rx::BehaviorRelay<QString> id{QStringLiteral("90001")};
    rx::PublishSubject<rx::Unit> getData, pay;
    QList<QList<BVDepositRecordDetailItemModel>> lists;
    QList<BVThirdPayResultModel> payments;
    rx::DisposeBag bag;

    // getData and pay hold no value, so binding alone shows nothing; the first load is the one a
    // test asks for. The default answer is replaced by tests that need another status.
    void SetUp() override {
        requests->answers.insert_or_assign(BVCase::depositRecordDetail,
                                           sys::JSON(QJsonObject{{"id", "90001"}, {"status", "0"}, {"coupon_id", "0"}}));
        auto out = vm.transform({id.asObservable(), getData.asObservable(), pay.asObservable()});
        out.list.subscribe([this](const QList<BVDepositRecordDetailItemModel>& l) { lists.append(l); }).disposed(bag);
        out.orderSubmitWithThird.subscribe([this](const BVThirdPayResultModel& r) { payments.append(r); }).disposed(bag);
        time.flush();
    }
};

} // namespace

TEST(RecordDetailRows, EightNineOrTenRowsAndThePaidAmount) {
    struct Case { const char* image; const char* coupon; int rows; const char* last; };
    // Eight rows are the base. An image adds "Voucher", and any coupon id other than "0" adds
    // "Coupon" after it, even an empty one: "" with no image gives 9 rows.
    for (const Case& c : {Case{"", "0", 8, nullptr}, Case{"https://v.png", "0", 9, "Voucher"}, Case{"", "", 9, "Coupon"},
                          Case{"https://v.png", "12", 10, "Coupon"}}) {
        const auto rows = BVDepositRecordDetailViewModel::makeDetailRows(detailOrder(c.image, c.coupon));
        EXPECT_EQ(rows.size(), c.rows) << c.image << c.coupon;
        if (c.last) { EXPECT_EQ(rows.last().title, c.last); }
    }
    BVDepositRecordModel paid;
    paid.status = "1";
    paid.price = "100";
    paid.countRate = "7.2";
    paid.currencySymbol = "¥";
    struct Digits { const char* precision; const char* text; };
    // The paid amount is price times rate, 100 × 7.2 = 720, written with precision decimals. Text
    // that is no number, or empty, falls back to two, while "0" is a real choice and drops the
    // decimal point.
    for (const Digits& d : {Digits{"2", "¥720.00"}, Digits{"abc", "¥720.00"}, Digits{"", "¥720.00"}, Digits{"0", "¥720"}, Digits{"3", "¥720.000"}}) {
        paid.precision = d.precision;
        EXPECT_EQ(BVDepositRecordDetailViewModel::paidAmountText(paid), d.text) << d.precision;
    }
    // The same price and rate give only dashes once the status is back to "0".
    paid.status = "0";
    EXPECT_EQ(BVDepositRecordDetailViewModel::paidAmountText(paid), "--");
    // An https page passes whatever the second address is. A plain http page passes here only
    // under that address, and a javascript link is refused.
    EXPECT_TRUE(BVDepositRecordDetailViewModel::mayOpenOutside("https://pay.example/x", "http://127.0.0.1:8080"));
    EXPECT_TRUE(BVDepositRecordDetailViewModel::mayOpenOutside("http://127.0.0.1:8080/pay/1", "http://127.0.0.1:8080"));
    EXPECT_FALSE(BVDepositRecordDetailViewModel::mayOpenOutside("http://evil.example/pay", "http://127.0.0.1:8080"));
    EXPECT_FALSE(BVDepositRecordDetailViewModel::mayOpenOutside("javascript:alert(1)", "http://127.0.0.1:8080"));
}

// The head of the card shows the amount in the payment currency whatever the state (the paid
// amount row shows it only once credited) over the dollars, in the state's colour.
TEST(RecordDetailRows, TheHeadShowsTheConvertedAmountOverTheDollarsInAnyState) {
    BVDepositRecordModel pending;
    pending.status = "0";
    pending.price = "100";
    pending.countRate = "7.2";
    pending.currencySymbol = "¥";
    EXPECT_EQ(BVDepositRecordDetailViewModel::convertedAmountText(pending), "¥720.00");
    BVDepositRecordAmountCell head;
    head.configure(pending);
    EXPECT_EQ(head.valueLabel()->text(), "¥720.00");
    struct Case { const char* price; const char* value; const char* dollars; };
    // One head is configured again for each price, so both labels must be rewritten every time.
    // 1234.5 × 7.2 gives 8,888.40 with grouping. A price that is no number counts as zero in the
    // upper line but leaves the dollars empty.
    for (const Case& c : {Case{"100", "¥720.00", "($100.00)"}, Case{"1234.5", "¥8,888.40", "($1,234.50)"}, Case{"abc", "¥0.00", "($)"}}) {
        pending.price = c.price;
        head.configure(pending);
        EXPECT_EQ(head.valueLabel()->text(), c.value) << c.price;
        EXPECT_EQ(head.subValueLabel()->text(), c.dollars) << c.price;
    }
    BVWithdrawalRecordModel payout;
    payout.status = "2";
    payout.currencySymbol = "$";
    payout.rmbprice = "99.5";
    // Six digits are honoured for the payout, so 99.5 is padded to 99.500000, while the received
    // text stays dashes for this order.
    payout.precision = "6";
    EXPECT_EQ(BVWithdrawalRecordDetailViewModel::payoutText(payout), "$99.500000");
    EXPECT_EQ(BVWithdrawalRecordDetailViewModel::receivedText(payout), "--");
}

TEST_F(RecordDetail, LoadRetryLiveResultsAndOneSwitch) {
    requests->fail(BVCase::depositRecordDetail);
    getData.onNext(rx::Unit());
    time.flush();
    // A failed load emits no list at all, not an empty one.
    EXPECT_TRUE(lists.isEmpty());
    requests->failures.clear();
    // The retry works only if the failure did not end the stream behind the list; the id comes
    // from the relay again, as the request body shows.
    vm.reloadTrigger.onNext(rx::Unit());
    time.flush();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(requests->lastBody(BVCase::depositRecordDetail).value("id").toString(), "90001");

    // A result for another order changes nothing; one for this order loads it again.
    BVMarketSocketAmountModel other;
    other.id = "5";
    other.state = "1";
    events.onNext(other);
    // The two requests are the failed load and its retry; the result for order "5" added none.
    EXPECT_EQ(requests->count(BVCase::depositRecordDetail), 2);
    // Set before the event, because the matching result makes the view model fetch the order again
    // and this is what it will receive.
    requests->answers.insert_or_assign(BVCase::depositRecordDetail,
                                       sys::JSON(QJsonObject{{"id", "90001"}, {"status", "1"}, {"coupon_id", "0"}}));
    BVMarketSocketAmountModel mine = other;
    mine.id = "90001";
    events.onNext(mine);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists.last().first().value.status, "1");

    // A held load is abandoned by a newer pull.
    requests->hold(BVCase::depositRecordDetail);
    // Both loads wait on the held endpoint when the pull arrives. Releasing it must add one list,
    // taking the total from 2 to 3; a total of 4 would mean the abandoned load was delivered too.
    getData.onNext(rx::Unit());
    vm.baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit());
    time.flush();
    requests->release(BVCase::depositRecordDetail, sys::JSON(QJsonObject{{"id", "90001"}, {"status", "2"}, {"coupon_id", "0"}}));
    time.flush();
    EXPECT_EQ(lists.size(), 3);
    EXPECT_EQ(lists.last().first().value.status, "2");

    // The payment page of the shown order.
    requests->answers.insert_or_assign(BVCase::thirdDepositInfo,
                                       sys::JSON(QJsonObject{{"type", "app"}, {"param", QJsonObject{{"data", "https://pay.example/1"}}}}));
    // The request carries the shown order's id under "orderid". The page address is read from
    // "data" inside "param", and the type "app" sets isApp.
    pay.onNext(rx::Unit());
    time.flush();
    ASSERT_EQ(payments.size(), 1);
    EXPECT_TRUE(payments.first().isApp);
    EXPECT_EQ(payments.first().url, "https://pay.example/1");
    EXPECT_EQ(requests->lastBody(BVCase::thirdDepositInfo).value("orderid").toString(), "90001");
}

// A load that an input hands over as soon as it is subscribed (a subject that already holds one)
// is fetched and shown like one that comes later, in both order details: the ask that the switch
// marks is the one it sends.
TEST(RecordDetailLoads, AnAskAlreadyThereWhenBoundIsSentAndShown) {
    bvtest::VirtualTime time;
    // A BehaviorSubject replays its value during subscribe, so the load request fires while
    // transform's streams are still being connected, not afterwards.
    const rx::BehaviorSubject<rx::Unit> loadNow{rx::Unit()};
    const rx::BehaviorRelay<QString> id{QStringLiteral("90001")};
    {
        auto requests = std::make_shared<bvtest::FakeRequests>();
        requests->answers.insert_or_assign(BVCase::withdrawalRecordDetail, sys::JSON(QJsonObject{{"id", "90001"}, {"status", "1"}}));
        BVWithdrawalRecordDetailViewModel vm{{requests, {}}};
        // Declared before bag, since the subscription holds a reference to it and has to be
        // disposed first.
        QList<QList<BVWithdrawalRecordDetailItemModel>> lists;
        rx::DisposeBag bag;
        vm.transform({id.asObservable(), loadNow.asObservable()}).list.subscribe([&lists](const auto& rows) { lists.append(rows); }).disposed(bag);
        time.flush();
        // Zero would mean the request made during binding was lost, two that it was sent twice.
        EXPECT_EQ(requests->count(BVCase::withdrawalRecordDetail), 1) << "the withdrawal";
        // ASSERT guards the first() calls below; when it fails it leaves the whole test, so the
        // deposit block does not run.
        ASSERT_EQ(lists.size(), 1) << "the withdrawal";
        EXPECT_EQ(lists.first().first().value.status, "1");
    }
    {
        auto requests = std::make_shared<bvtest::FakeRequests>();
        requests->answers.insert_or_assign(BVCase::depositRecordDetail, sys::JSON(QJsonObject{{"id", "90001"}, {"status", "1"}, {"coupon_id", "0"}}));
        BVDepositRecordDetailViewModel vm{{requests, {}}};
        QList<QList<BVDepositRecordDetailItemModel>> lists;
        rx::DisposeBag bag;
        // The deposit transform also takes payment taps; a stream that never emits keeps that path
        // idle.
        vm.transform({id.asObservable(), loadNow.asObservable(), rx::never<rx::Unit>()})
            .list.subscribe([&lists](const auto& rows) { lists.append(rows); })
            .disposed(bag);
        time.flush();
        EXPECT_EQ(requests->count(BVCase::depositRecordDetail), 1) << "the deposit";
        ASSERT_EQ(lists.size(), 1) << "the deposit";
        EXPECT_EQ(lists.first().first().value.status, "1");
    }
}
