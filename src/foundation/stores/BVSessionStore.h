#pragma once

#include "rx/Fwd.h"

#include <memory>
#include <optional>

struct BVUserModel;

// The signed-in user. The relay hands its current value to each new observer and tells every
// observer of each change, synchronously on the writer's thread, in the order they subscribed.
class BVSessionStore {
public:
    static BVSessionStore& shared();
    // A store of its own, for tests; the app uses shared().
    BVSessionStore();
    ~BVSessionStore();
    BVSessionStore(const BVSessionStore&) = delete;
    BVSessionStore& operator=(const BVSessionStore&) = delete;

    const rx::BehaviorRelay<std::optional<BVUserModel>>& userModel() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
