#pragma once

#include "rx/Fwd.h"

#include <memory>
#include <optional>

struct BVAfficheModel;
struct BVHomeActiveModel;
struct BVHomeCouponModel;

// The popups start-up loads for the tabs (the announcement, the activity and the coupon), and whether they
// have had their turn in this run. The relays hand their current value to each new observer and tell every
// observer of each change, synchronously on the writer's thread, in the order they subscribed. Plain members
// are read and written on the main thread.
class BVStartupPopupsStore {
public:
    static BVStartupPopupsStore& shared();
    // A store of its own, for tests; the app uses shared().
    BVStartupPopupsStore();
    ~BVStartupPopupsStore();
    BVStartupPopupsStore(const BVStartupPopupsStore&) = delete;
    BVStartupPopupsStore& operator=(const BVStartupPopupsStore&) = delete;

    // Set once the interface has been built again for another language: the tabs' start-up popups
    // (their chains and the open-screen advert) have had their turn in this run and do not show
    // again on the rebuilt tabs.
    bool startupPopupsDone = false;
    const rx::BehaviorRelay<std::optional<BVAfficheModel>>& afficheData() const;
    const rx::BehaviorRelay<std::optional<BVHomeActiveModel>>& homeActive() const;
    const rx::BehaviorRelay<std::optional<BVHomeCouponModel>>& homeCoupon() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
