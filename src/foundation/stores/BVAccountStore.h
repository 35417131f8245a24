#pragma once

#include "rx/Fwd.h"

#include <QString>
#include <memory>

// Which of the user's two trading accounts the app shows: "1" the demo account, "0" the real
// account, "" before a user record has come (neither: checks for the demo account test "1").
// Requests for positions, orders and instruments carry it, and the funds panel is computed for it.
// Its relay tells observers synchronously on the writer's thread.
class BVAccountStore {
public:
    static BVAccountStore& shared();
    // A store of its own, for tests; the app uses shared().
    BVAccountStore();
    ~BVAccountStore();
    BVAccountStore(const BVAccountStore&) = delete;
    BVAccountStore& operator=(const BVAccountStore&) = delete;

    const rx::BehaviorRelay<QString>& demoAccount() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
