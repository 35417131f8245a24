#pragma once

#include "rx/Fwd.h"

#include <QList>
#include <QSet>
#include <QString>
#include <memory>

struct BVPSPositionItemModel;
struct BVPSPositionModel;
struct BVQuotePrice;

// The open positions and pending orders of the account shown, with the quote codes they hold and
// the floating profit per position group. Relays hand their current value to each new observer and
// tell every observer of each change, synchronously on the writer's thread, in the order they
// subscribed. Plain members are read and written on the main thread.
//
// The store keeps the market-quote stream subscribed to the instruments of open positions and
// pending orders (through the two symbol relays the stream binds to); the quotes the stream feeds
// in (`quoteInput`) revalue the group sums through the funds store, which computes its panel from
// them.
class BVPositionsStore {
public:
    static BVPositionsStore& shared();
    // A store of its own, for tests; the app uses shared().
    BVPositionsStore();
    ~BVPositionsStore();
    BVPositionsStore(const BVPositionsStore&) = delete;
    BVPositionsStore& operator=(const BVPositionsStore&) = delete;

    const rx::BehaviorRelay<QList<BVPSPositionModel>>& positionList() const;
    const rx::BehaviorRelay<QList<BVPSPositionItemModel>>& entrustOrderList() const;
    int positionIndex = 0;  // the page the positions tab opens on

    // Quote codes of the open positions and of the pending orders.
    QSet<QString> positionSymbols() const;
    // Floating profit per position group, in the order of `positionList`; the sums of each new
    // list are in place before any observer that subscribed after this store runs.
    QList<double> tempProfitLoss() const;
    // Revalues the sums of the groups of `groups` (the list the quote was paired with) that hold
    // the quote's instrument, as far as the stored sums reach, and returns the sums after. Any thread.
    QList<double> applyQuoteToProfit(const QList<BVPSPositionModel>& groups, const BVQuotePrice& quote);

    // Bindings for the live-data layer: it feeds quotes in and subscribes to the two code sets.
    const rx::PublishRelay<BVQuotePrice>& quoteInput() const;
    const rx::BehaviorRelay<QSet<QString>>& positionQuoteSymbols() const;
    const rx::BehaviorRelay<QSet<QString>>& entrustOrderQuoteSymbols() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
