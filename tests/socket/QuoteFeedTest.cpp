// The quote feed: the quotes of one followed code while that code changes, and the app's feed over a
// market stream (the latest quote first, the screen's codes, the temporary codes and claims).
#include "FakeWebSocketClient.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVQuoteFeed.h"
#include "socket/BVWebSocketManager.h"
#include "support/FakeQuoteFeed.h"

#include <gtest/gtest.h>

namespace {

// Sets only the code and the buy price and leaves the other fields at their defaults, since the
// tests below tell quotes apart by these two alone.
BVMarketSocketModel feedQuote(const QString& code, double buy) {
    BVMarketSocketModel quote;
    quote.quoteCode = code;
    quote.buyPrice = buy;
    return quote;
}

TEST(QuoteFeed, QuotesAndStatesOfAFollowedCodeFollowItsChanges) {
    bvtest::FakeQuoteFeed feed;
    // One followed code drives both the quote and the state subscription. The object is const and
    // is still given new codes below, so what it follows lies in state shared with its copies, not
    // in the object itself.
    const BVFollowedCode code;
    QStringList seen;
    rx::DisposeBag bag;
    bag.insert(feed.quotesFor(code).subscribe([&](const BVMarketSocketModel& q) { seen << q.quoteCode; }));
    bag.insert(feed.statesFor(code).subscribe([&](const BVMarketSocketStateModel& s) { seen << "state " + s.quoteCode; }));
    bag.insert(feed.quotesFor(QStringLiteral("B")).subscribe([&](const BVMarketSocketModel& q) { seen << "fixed " + q.quoteCode; }));

    feed.publish(feedQuote("", 1));  // no code followed yet: not even the empty one
    // A is not followed until the next lines, so this quote leaves no entry. Setting the code
    // later does not bring it back either: the list starts with the A published after the set.
    feed.publish(feedQuote("A", 1));
    const BVFollowedCode copy = code;  // copies share the code
    copy.set("A");
    feed.publish(feedQuote("A", 2));
    feed.publish(BVMarketSocketStateModel{"A", "0", "1"});
    // While A is followed, a quote for B reaches only the subscription made for the plain text B,
    // which gives the first "fixed B".
    feed.publish(feedQuote("B", 3));
    code.set("B");
    // The code has moved on to B, so A is dropped without subscribing anew. The next quote reaches
    // both quote subscriptions, in the order they were made: "B", then "fixed B".
    feed.publish(feedQuote("A", 4));
    feed.publish(feedQuote("B", 5));
    EXPECT_EQ(seen, (QStringList{"A", "state A", "fixed B", "B", "fixed B"}));
    EXPECT_EQ(code.get(), "B");
}

TEST(QuoteFeed, TheStreamsFeedHandsOnItsQuotesCodesAndClaims) {
    using namespace std::chrono_literals;
    // The clock is never advanced in this test: values are put straight into the stream's subjects
    // and the checks read the results at once, so nothing here may depend on a scheduled task.
    auto scheduler = rx::TestScheduler::make();
    FakeClientFactory clients;
    BVWebSocketManager::Services services = BVWebSocketManager::Services::live();
    services.socket = {scheduler, scheduler, clients.factory()};
    services.makeURL = [] { return std::optional(QUrl(QStringLiteral("ws://127.0.0.1:9000"))); };
    services.backgroundScheduler = scheduler;
    BVWebSocketManager stream(services);
    const std::shared_ptr<BVQuoteFeed> feed = BVQuoteFeed::of(stream);

    QList<double> prices;
    QStringList states;
    // Declared after the lists that the subscriptions write to, so it is destroyed before them.
    rx::DisposeBag bag;
    bag.insert(feed->quotes().subscribe([&](const BVMarketSocketModel& q) { prices << q.buyPrice; }));
    EXPECT_TRUE(prices.isEmpty()) << "no quote yet";
    stream.quoteSubject.onNext(feedQuote("A", 1));
    // Subscribes after the quote was published. The factor of ten marks which subscription
    // delivered the price: 1 comes from quotes(), 10 from this one.
    bag.insert(feed->quotesFor(QStringLiteral("A")).subscribe([&](const BVMarketSocketModel& q) { prices << 10 * q.buyPrice; }));
    bag.insert(feed->states().subscribe([&](const BVMarketSocketStateModel& s) { states << s.quoteCode; }));
    stream.stateSubject.onNext(BVMarketSocketStateModel{"A", "1", "1"});
    EXPECT_EQ(prices, (QList<double>{1, 10})) << "a late subscriber gets the latest quote first";
    EXPECT_EQ(states, QStringList{"A"});

    feed->setVisibleCodes({"A", "B"});
    feed->setTemporaryCodes({"C"});
    EXPECT_EQ(stream.currentSymbols.value(), (QSet<QString>{"A", "B"}));
    EXPECT_EQ(stream.tempSymbols.value(), QSet<QString>{"C"});
    // The claim lasts until it is disposed, so the result has to be kept: D is held right after
    // the call and gone after dispose().
    rx::Disposable claim = feed->holdCodes({"D"});
    EXPECT_TRUE(stream.heldSymbols().contains("D"));
    claim.dispose();
    EXPECT_FALSE(stream.heldSymbols().contains("D"));
}

} // namespace
