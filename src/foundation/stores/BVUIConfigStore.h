#pragma once

#include "rx/Fwd.h"

#include <memory>

// The server's withdrawal switches that start-up loads: true while any of them is closed, and the app then
// offers no deposit or withdrawal entry. The relay hands its current value to each new observer and tells
// every observer of each change, synchronously on the writer's thread, in the order they subscribed.
class BVUIConfigStore {
public:
    static BVUIConfigStore& shared();
    // A store of its own, for tests; the app uses shared().
    BVUIConfigStore();
    ~BVUIConfigStore();
    BVUIConfigStore(const BVUIConfigStore&) = delete;
    BVUIConfigStore& operator=(const BVUIConfigStore&) = delete;

    const rx::BehaviorRelay<bool>& uiConfigClose() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
