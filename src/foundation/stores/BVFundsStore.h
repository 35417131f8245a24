#pragma once

#include "rx/Fwd.h"

#include <memory>
#include <optional>

class BVAccountStore;
class BVPositionsStore;
struct BVBillInfo;
struct FundsPanelModel;

// The money summary of the account shown, and the funds panel computed from the positions store's
// positions and group sums, the money summary, the account shown and quotes (the quotes the stream
// feeds into the positions store's `quoteInput`). Relays hand their current value to each new
// observer and tell every observer of each change, synchronously on the writer's thread, in the
// order they subscribed. Plain members are read and written on the main thread.
class BVFundsStore {
public:
    struct Services {
        rx::SchedulerPtr backgroundScheduler;  // the quote-driven funds work, in quote order
        BVAccountStore* account = nullptr;  // whose selection the panel follows; outlives this store
        // Whose positions, group sums and quotes the panel is computed from; made before this
        // store (so that its group sums are in place before the panel recomputes) and outlives it.
        BVPositionsStore* positions = nullptr;
    };

    static BVFundsStore& shared();
    // A store of its own, for tests; the app uses shared().
    explicit BVFundsStore(Services services);
    ~BVFundsStore();
    BVFundsStore(const BVFundsStore&) = delete;
    BVFundsStore& operator=(const BVFundsStore&) = delete;

    const rx::BehaviorRelay<std::optional<BVBillInfo>>& userBillInfo() const;
    const rx::BehaviorRelay<std::optional<FundsPanelModel>>& fundsPanel() const;
    const rx::BehaviorRelay<int>& fundsPanelSelectIndex() const;
    // The panel as a main-thread output: the empty stream, which ends at once without a value.
    rx::Driver<FundsPanelModel> fundsPanelDriver() const;

    // Drops the money summary the quote-driven panel keeps while the relay holds none; signing
    // out does so first, so that no figure of the previous user is computed again.
    void forgetLastBill();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
