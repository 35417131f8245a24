#pragma once

#include "rx/Fwd.h"

#include <QString>
#include <memory>
#include <optional>

// The links waiting to be used: a push's route, opened once the tabs are up, and an invitation code that
// registration sends. The relays hand their current value to each new observer and tell every observer of
// each change, synchronously on the writer's thread, in the order they subscribed. Plain members are read and
// written on the main thread.
class BVPendingLinksStore {
public:
    static BVPendingLinksStore& shared();
    // A store of its own, for tests; the app uses shared(). The invitation code starts as the
    // stored one.
    BVPendingLinksStore();
    ~BVPendingLinksStore();
    BVPendingLinksStore(const BVPendingLinksStore&) = delete;
    BVPendingLinksStore& operator=(const BVPendingLinksStore&) = delete;

    QString openPushRoute;
    const rx::BehaviorRelay<std::optional<QString>>& deepLinkCode() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
