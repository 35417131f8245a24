#pragma once

#include "rx/Fwd.h"

#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class BVAccountStore;
struct BVBillInfo;
struct BVPSPositionItemModel;
struct BVPSPositionModel;
struct BVQuotePrice;
struct FundsPanelModel;

// The open positions, pending orders and money summary of the account shown, and the funds panel
// computed from them. Relays hand their current value to each new observer and tell every
// observer of each change, synchronously on the writer's thread, in the order they subscribed.
// Plain members are read and written on the main thread.
//
// The store keeps the market-quote stream subscribed to the instruments of open positions and
// pending orders (through the two symbol relays the stream binds to), keeps per-group floating
// profit and computes the funds panel from positions, money summary, the account shown and quotes
// (quotes arrive through `quoteInput`, fed by the stream).
class BVFundsStore {
public:
    struct Dependencies {
        rx::SchedulerPtr bgScheduler;  // the quote-driven funds work, in quote order
        BVAccountStore* account = nullptr;  // whose selection the panel follows; outlives this store
    };

    static BVFundsStore& shared();
    // A store of its own, for tests; the app uses shared().
    explicit BVFundsStore(Dependencies dependencies);
    ~BVFundsStore();
    BVFundsStore(const BVFundsStore&) = delete;
    BVFundsStore& operator=(const BVFundsStore&) = delete;

    const rx::BehaviorRelay<QList<BVPSPositionModel>>& positionList() const;
    const rx::BehaviorRelay<QList<BVPSPositionItemModel>>& entrustOrderList() const;
    const rx::BehaviorRelay<std::optional<BVBillInfo>>& userBillInfo() const;
    const rx::BehaviorRelay<std::optional<FundsPanelModel>>& fundsPanel() const;
    const rx::BehaviorRelay<int>& fundsPanelSelectIndex() const;
    int positionIndex = 0;  // the page the positions tab opens on

    // Quote codes of the open positions and of the pending orders.
    QSet<QString> positionSymbols() const;
    // Floating profit per position group, in the order of `positionList`.
    QList<double> tempProfitLoss() const;

    // Bindings for the live-data layer: it feeds quotes in and subscribes to the two code sets.
    const rx::PublishRelay<BVQuotePrice>& quoteInput() const;
    const rx::BehaviorRelay<QSet<QString>>& positionQuoteSymbols() const;
    const rx::BehaviorRelay<QSet<QString>>& entrustOrderQuoteSymbols() const;

    // Drops the money summary the quote-driven panel keeps while the relay holds none; signing
    // out does so first, so that no figure of the previous user is computed again.
    void forgetLastBill();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
