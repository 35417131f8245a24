#pragma once

#include "rx/Fwd.h"

#include <QList>
#include <memory>
#include <optional>

struct BVCountryModel;
struct BVIpInfoModel;

// The countries start-up loads and the country the caller's address is in. The relays hand their current
// value to each new observer and tell every observer of each change, synchronously on the writer's thread, in
// the order they subscribed.
class BVCountryStore {
public:
    static BVCountryStore& shared();
    // A store of its own, for tests; the app uses shared().
    BVCountryStore();
    ~BVCountryStore();
    BVCountryStore(const BVCountryStore&) = delete;
    BVCountryStore& operator=(const BVCountryStore&) = delete;

    const rx::BehaviorRelay<QList<BVCountryModel>>& countryList() const;
    const rx::BehaviorRelay<std::optional<BVIpInfoModel>>& ipInfo() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
