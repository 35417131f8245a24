#pragma once

#include "rx/Fwd.h"

#include <memory>
#include <optional>

struct BVStatementModel;
struct BVVersionInfoModel;
struct BVWebViewUrlConfig;

// What start-up loads about the app itself: its newest version, its statements and its web pages' addresses.
// The relays hand their current value to each new observer and tell every observer of each change,
// synchronously on the writer's thread, in the order they subscribed.
class BVAppInfoStore {
public:
    static BVAppInfoStore& shared();
    // A store of its own, for tests; the app uses shared().
    BVAppInfoStore();
    ~BVAppInfoStore();
    BVAppInfoStore(const BVAppInfoStore&) = delete;
    BVAppInfoStore& operator=(const BVAppInfoStore&) = delete;

    const rx::BehaviorRelay<std::optional<BVVersionInfoModel>>& versionInfo() const;
    const rx::BehaviorRelay<std::optional<BVStatementModel>>& statement() const;
    const rx::BehaviorRelay<std::optional<BVWebViewUrlConfig>>& webUrlConfigs() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
