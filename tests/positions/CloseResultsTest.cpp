// Close results from the user stream's "trade" events: single, group and close-all.
#include "positions/results/BVCloseSuccessManage.h"
#include "rx/TestScheduler.h"
#include "socket/BVUserSocketManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Sends trade events to the close collector and records which presenter callbacks fire and with
// what. A wait is opened first, for one order, for a group, or for a close-all whose order numbers
// follow with its answer. Group and close-all waits gather matching events until every awaited
// order has reported or 20 seconds have passed, on a test clock that moves only when a test
// advances it. Single and group closes end in a card, a close-all in a summary per product.
BVMarketSocketTradeModel closedTrade(const char* ordersn, const char* product, const char* nums, const char* profit) {
    BVMarketSocketTradeModel t;
    t.ordersn = ordersn;
    t.proName = product;
    t.nums = nums;
    t.ykprice = profit;
    t.tradeUnit = "lot";
    t.saleType = "2";
    return t;
}

class CloseResultsTest : public testing::Test {
protected:
    // The expected texts, such as "1,244.50", depend on the locale. As the first member it is in
    // force before the others are built and until they are gone.
    bvtest::LocaleScope english{"en_US"};
    rx::PublishSubject<BVMarketSocketTradeModel> trades;
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    QList<BVTradeCloseNotice> cards;
    QList<QList<BVCloseSummaryItem>> summaries;
    QList<double> ratings;
    int completions = 0;
    int overs = 0;
    // Declared last, so it is destroyed first, while the lists and counters its callbacks write to
    // still exist.
    std::unique_ptr<BVCloseSuccessManage> manage;

    void SetUp() override {
        BVCloseSuccessManage::Presenter p;
        p.showCloseNotice = [this](const BVTradeCloseNotice& n) { cards << n; };
        p.showCloseAllSuccess = [this](const QList<BVCloseSummaryItem>& items) { summaries << items; };
        p.ratingPrompt = [this](double profit) { ratings << profit; };
        p.closeCompleted = [this] { ++completions; };
        manage = std::make_unique<BVCloseSuccessManage>(
            BVCloseSuccessManage::Services{trades.asObservable(), clock, p, std::chrono::milliseconds(20000)});
        manage->allOver.asObservable().subscribe([this](const rx::Unit&) { ++overs; });
    }
    void send(const BVMarketSocketTradeModel& t) { trades.onNext(t); }
    // The running flag, the gathered events and the awaited numbers have to be cleared together,
    // whichever way a close-all ends.
    void expectCloseAllIdle() {
        EXPECT_FALSE(manage->isExecutingOneKeyClose.value());
        EXPECT_TRUE(manage->allTradeModel.value().isEmpty());
        EXPECT_TRUE(manage->allOrdersn.value().isEmpty());
    }
};

// Joins the checked fields into one text, so a failed comparison prints all of them.
QString closeCardText(const BVTradeCloseNotice& n) { return n.number + "|" + n.value + "|" + n.appName; }

} // namespace

TEST_F(CloseResultsTest, SingleCloseShowsItsOrderOnce) {
    manage->waitForOrder("A1");
    EXPECT_TRUE(manage->awaits("A1"));
    // An event for an order nobody waits for is passed over and does not end the wait.
    send(closedTrade("B2", "Gold", "1", "5"));
    send(closedTrade("A1", "Gold", "0.10", "12.50"));
    // The first "A1" event ended the wait, so its repetition finds nothing to match and shows no
    // second card.
    send(closedTrade("A1", "Gold", "0.10", "12.50"));
    ASSERT_EQ(cards.size(), 1);
    // The card drops trailing zeros from the lots, "0.10" becoming "0.1", while the profit keeps
    // its two decimals.
    EXPECT_EQ(closeCardText(cards[0]), "0.1lot|12.50|Gold");
    EXPECT_EQ(ratings, QList<double>{12.5});
    EXPECT_TRUE(manage->ordersn().isEmpty());
    EXPECT_FALSE(manage->awaits("A1"));
}

TEST_F(CloseResultsTest, GroupCloseSumsItsOwnOrdersOnce) {
    manage->waitForGroup({"G1", "G2", "G3"});
    send(closedTrade("G1", "Oil", "1", "10"));
    send(closedTrade("G1", "Oil", "1", "10"));  // repeated: not counted twice
    send(closedTrade("G2", "Oil", "0.5", "-2.5"));
    EXPECT_TRUE(cards.isEmpty());
    // "G3" still counts as reported and completes the group, although neither of its texts can be
    // added: 1 + 0.5 lots and 10 - 2.5 profit.
    send(closedTrade("G3", "Oil", "x", "1,000"));  // unreadable texts stay out of the sums
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(closeCardText(cards[0]), "1.5lot|7.50|Oil");
    EXPECT_EQ(ratings, QList<double>{7.5});

    manage->waitForGroup({"H1", "H2"});
    // A late event of the finished group must not enter the new one, whose sums are 1 + 2 in both
    // fields.
    send(closedTrade("G1", "Oil", "1", "10"));
    send(closedTrade("H1", "Gold", "1", "1"));
    send(closedTrade("H2", "Gold", "2", "2"));
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(closeCardText(cards[1]), "3lot|3.00|Gold");
}

TEST_F(CloseResultsTest, GroupWaitEndsAfterTheLimitWithWhatClosed) {
    manage->waitForGroup({"G1", "G2"});
    send(closedTrade("G1", "Oil", "1", "4"));
    // One millisecond short of the limit nothing is shown; at exactly 20000 the card appears with
    // the one order that closed.
    clock->advanceBy(std::chrono::milliseconds(19999));
    EXPECT_TRUE(cards.isEmpty());
    clock->advanceBy(std::chrono::milliseconds(1));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(closeCardText(cards[0]), "1lot|4.00|Oil");
    EXPECT_TRUE(manage->ordersnGroup().isEmpty());
}

TEST_F(CloseResultsTest, CloseAllSummarisesPerProductByOrderNumber) {
    manage->beginCloseAll();
    // The stream may be faster than the answer, so events are gathered before it is known which
    // orders belong to the close-all.
    send(closedTrade("A", "Gold", "1", "10"));  // before the answer
    manage->closeAllAnswered({"A", "B", "C"});
    send(closedTrade("A", "Gold", "1", "10"));  // repeated
    send(closedTrade("B", "Oil", "0.5", "-3"));
    EXPECT_TRUE(summaries.isEmpty());
    send(closedTrade("C", "Gold", "2", "1234.5"));
    ASSERT_EQ(summaries.size(), 1);
    // Gold adds "A" once and "C": 1 + 2 lots and 10 + 1234.5 profit. Here the lots keep two
    // decimals, unlike on the card.
    EXPECT_EQ(summaries[0], (QList<BVCloseSummaryItem>{{"3.00", "lot", "1,244.50", "Gold"}, {"0.50", "lot", "-3.00", "Oil"}}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(ratings.isEmpty());
    expectCloseAllIdle();
    // Passing the limit after the end must not finish the close-all a second time.
    clock->advanceBy(std::chrono::milliseconds(30000));
    EXPECT_EQ(overs, 1);
}

TEST_F(CloseResultsTest, CloseAllWithAMissingEventEndsAfterTheLimit) {
    manage->beginCloseAll();
    manage->closeAllAnswered({"A", "B"});
    send(closedTrade("A", "Gold", "1", "10"));
    // "Z" is left out of the summary, and it does not stand in for the missing "B" either, so the
    // wait runs to its limit.
    send(closedTrade("Z", "Oil", "1", "99"));  // not named by the answer
    clock->advanceBy(std::chrono::milliseconds(19999));
    EXPECT_EQ(overs, 0);
    clock->advanceBy(std::chrono::milliseconds(1));
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_EQ(summaries[0], (QList<BVCloseSummaryItem>{{"1.00", "lot", "10.00", "Gold"}}));
    EXPECT_EQ(overs, 1);
    expectCloseAllIdle();
}

TEST_F(CloseResultsTest, FailedOrEmptyCloseAllClearsTheGathering) {
    manage->beginCloseAll();
    send(closedTrade("A", "Gold", "1", "10"));
    manage->closeAllFailed();
    expectCloseAllIdle();

    manage->beginCloseAll();
    send(closedTrade("A", "Gold", "1", "10"));
    // An answer that names no orders ends the close-all at once and drops the event gathered
    // before it, without a summary.
    manage->closeAllAnswered({});
    expectCloseAllIdle();
    // With no close-all running, events are no longer gathered.
    send(closedTrade("B", "Gold", "1", "10"));
    EXPECT_TRUE(manage->allTradeModel.value().isEmpty());
    EXPECT_TRUE(summaries.isEmpty());
}
