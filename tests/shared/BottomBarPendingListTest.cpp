// The bottom bar's pending-order list: this instrument's orders with live prices, cancel and edit.
#include "BottomBarFixture.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"

#include "rx/BehaviorRelay.h"
#include "shared/bottombar/BVTradeNumberPendingViewModel.h"

namespace {

using bvtest::collect;

// Has its own small set of stores instead of the market fixture's. Members initialise in the order
// written: the clock and stores must precede funds, and the fakes must precede vm, which takes
// them all.
struct PendingListTest : testing::Test {
    bvtest::VirtualTime time;
    BVAccountStore account;
    BVPositionsStore positions;
    BVFundsStore funds{{time.scheduler, &account, &positions}};
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    // Edit and cancel carry an order id, not a position in the list.
    rx::PublishSubject<QString> quoteCode, edit, cancel;
    rx::PublishSubject<sys::JSON> cancelAnswer;
    std::shared_ptr<bvtest::FakeRequests> requests = [this] {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        fake->respond = [this](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
            // Anything but a cancellation falls through to the canned answers below.
            if (api.kind() != BVCase::entrustOrderDelete) return std::nullopt;
            return cancelAnswer.asObservable().take(1).asSingle();
        };
        // The reload's list holds only order 2, so a test that starts with 2 and 3 and cancels 3
        // can tell reloaded data from the old list.
        fake->answers[BVCase::entrustOrderList] = sys::JSON(QJsonArray{QJsonObject{{"id", "2"}, {"hq_prono", "Q7"}, {"qhid", "7"}}});
        // Also serves the edit's reads; the edit test finds this tips_rate again in the levels.
        fake->unanswered = sys::JSON(QJsonObject{{"tips_rate", "50"}, {"bzj_rate", "100"}});
        return fake;
    }();
    int closes = 0;
    BVTradeNumberPendingViewModel vm{{requests, &positions, &funds, quotes, time.scheduler, [this] { ++closes; }}};
    std::optional<BVTradeNumberPendingViewModel::Output> out;
    // Edit and cancel have the same type, so their order here is not checked by the compiler.
    void SetUp() override { out = vm.transform({quoteCode.asObservable(), edit.asObservable(), cancel.asObservable()}); }
    static BVPSPositionItemModel order(const QString& id, const QString& code) {
        BVPSPositionItemModel o;
        o.id = id;
        o.quoteCode = code;
        // Drops the leading letter: "Q7" gives "7", the id the edit test expects in its request.
        o.futureId = code.mid(1);
        o.demoMode = "1";
        return o;
    }
    int count(BVAPI::Case kind) const { return requests->count(kind); }
};

TEST_F(PendingListTest, ShowsThisInstrumentsOrdersWithItsLivePrices) {
    rx::DisposeBag bag;
    const auto lists = collect(out->list.asObservable(), bag);
    // The orders arrive before the quote code, so the list has to be narrowed once the code is
    // known: order 1 on Q8 drops out, 2 and 3 stay.
    positions.entrustOrderList().accept({order("1", "Q8"), order("2", "Q7"), order("3", "Q7")});
    quoteCode.onNext("Q7");
    time.flush();
    ASSERT_EQ(lists->last().size(), 2);
    time.flush();
    EXPECT_EQ(lists->last().first().id, "2");
    BVMarketSocketModel quote;
    quote.quoteCode = "Q8";
    quote.buyPrice = 9;
    quotes->publish(quote);
    time.flush();
    // A quote for another instrument must leave these rows at their initial price.
    EXPECT_EQ(lists->last().first().buyPrice, 0);
    // The same quote object is reused and still holds buy price 9, which is why both prices are
    // expected below.
    quote.quoteCode = "Q7";
    quote.salePrice = 1.5;
    quotes->publish(quote);
    time.flush();
    EXPECT_EQ(lists->last().last().sellPrice, 1.5);
    time.flush();
    EXPECT_EQ(lists->last().last().buyPrice, 9);
}

TEST_F(PendingListTest, CancelWithdrawsTheOrderByIdOnceAndReloadsTheAccount) {
    rx::DisposeBag bag;
    const auto lists = collect(out->list.asObservable(), bag);
    positions.entrustOrderList().accept({order("2", "Q7"), order("3", "Q7")});
    quoteCode.onNext("Q7");
    cancel.onNext("3");
    cancel.onNext("3");  // a second tap while the first runs
    // A different order's cancel is dropped too while the first is running, so the count stays at
    // one.
    cancel.onNext("2");
    EXPECT_EQ(count(BVCase::entrustOrderDelete), 1);
    time.flush();
    EXPECT_EQ(requests->sent.first().body()->value("order_id").toString(), "3");
    cancelAnswer.onNext(sys::JSON(QJsonObject()));
    // Checked without a flush: the reload goes out and the close callback runs as soon as the
    // answer arrives.
    EXPECT_EQ(count(BVCase::entrustOrderList), 1);
    EXPECT_EQ(closes, 1);
    time.flush();
    ASSERT_EQ(lists->last().size(), 1);
    time.flush();
    EXPECT_EQ(lists->last().first().id, "2");
    // The list now holds only order 2, so this id sends nothing and the count stays at the first
    // cancellation's one.
    cancel.onNext("9");  // no longer listed
    EXPECT_EQ(count(BVCase::entrustOrderDelete), 1);
}

// A cancellation under way outlives its list: the account still reloads once the answer comes.
TEST_F(PendingListTest, ACancellationUnderWayFinishesAfterTheListHasGone) {
    auto gone = std::make_unique<BVTradeNumberPendingViewModel>(
        BVTradeNumberPendingViewModel::Services{requests, &positions, &funds, quotes, time.scheduler, [this] { ++closes; }});
    // Separate subjects keep the fixture's own vm out of it; that one gets no code or tap, so the
    // counts below belong to gone.
    rx::PublishSubject<QString> code, taps;
    // The output is discarded at once, so the cancellation cannot depend on anyone holding it.
    gone->transform({code.asObservable(), rx::never<QString>(), taps.asObservable()});
    positions.entrustOrderList().accept({order("2", "Q7"), order("3", "Q7")});
    code.onNext("Q7");
    taps.onNext("3");
    time.flush();
    // Destroyed between the request and its answer, the moment this test is about.
    gone.reset();
    cancelAnswer.onNext(sys::JSON(QJsonObject()));
    time.flush();
    EXPECT_EQ(count(BVCase::entrustOrderList), 1);
    EXPECT_EQ(closes, 1);
    // With the list gone, the store is where the reload shows: order 3 has left it.
    ASSERT_EQ(positions.entrustOrderList().value().size(), 1);
    EXPECT_EQ(positions.entrustOrderList().value().first().id, "2");
}

TEST_F(PendingListTest, EditLoadsTheInstrumentsOrderEntryDataAndLevels) {
    rx::DisposeBag bag;
    const auto edits = collect(out->pushEdit, bag);
    positions.entrustOrderList().accept({order("2", "Q7")});
    quoteCode.onNext("Q7");
    edit.onNext("2");
    time.flush();
    ASSERT_EQ(edits->size(), 1);
    time.flush();
    EXPECT_EQ(edits->first().order.id, "2");
    time.flush();
    EXPECT_EQ(edits->first().levels.tipsRate, "50");
    time.flush();
    // Searches by kind, so the test does not fix the order in which the edit sends its reads.
    const auto info = std::find_if(requests->sent.cbegin(), requests->sent.cend(), [](const BVAPI& a) { return a.kind() == BVCase::tradeNeedInfo; });
    // Must stop the test here, as the next line dereferences the iterator.
    ASSERT_NE(info, requests->sent.cend());
    EXPECT_EQ(info->body()->value("future_id").toString(), "7");
}

// The edit's reads change nothing: a newer tap replaces an older one still reading, whose answers
// then open nothing; a failed read leaves the next tap free.
TEST_F(PendingListTest, ANewerEditTapReplacesOneStillReadingAndAFailedReadLetsTheNextTapThrough) {
    // One subject per read, so each tap can be answered alone. The four edit taps below use all
    // four; another tap needs a larger vector.
    std::vector<rx::PublishSubject<sys::JSON>> info(4);
    requests->respond = [&info, this](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
        if (api.kind() != BVCase::tradeNeedInfo) return std::nullopt;
        // The fake has already counted the current request, hence the minus one: the first read
        // gets info[0].
        return info[size_t(count(BVCase::tradeNeedInfo) - 1)].asObservable().take(1).asSingle();
    };
    rx::DisposeBag bag;
    const auto edits = collect(out->pushEdit, bag);
    positions.entrustOrderList().accept({order("2", "Q7"), order("3", "Q7")});
    quoteCode.onNext("Q7");
    edit.onNext("2");
    edit.onNext("3");
    time.flush();
    EXPECT_EQ(count(BVCase::tradeNeedInfo), 2);
    // A late answer to the tap on order 2, after the tap on order 3 has taken over.
    info[0].onNext(sys::JSON(QJsonObject{}));
    time.flush();
    EXPECT_TRUE(edits->empty()) << "the replaced tap opens nothing";
    info[1].onNext(sys::JSON(QJsonObject{}));
    time.flush();
    ASSERT_EQ(edits->size(), 1);
    EXPECT_EQ(edits->first().order.id, "3");

    edit.onNext("2");
    time.flush();
    // An error ends this subject for good, so the retry needs the fourth one.
    info[2].onError(rx::Error{QStringLiteral("http"), 500, QStringLiteral("down"), {}});
    time.flush();
    EXPECT_EQ(edits->size(), 1);
    edit.onNext("2");
    time.flush();
    EXPECT_EQ(count(BVCase::tradeNeedInfo), 4) << "a failed read leaves the next tap free";
}

} // namespace
