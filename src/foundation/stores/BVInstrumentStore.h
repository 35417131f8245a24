#pragma once

#include "rx/Fwd.h"

#include <QList>
#include <memory>
#include <optional>

struct BVProductCategoryModel;
struct BVProductModel;

// The instrument lists the market screens share: the categories (with the hot-list placeholder
// first), the hot instruments and the user's watchlist. Relays hand their current value to each
// new observer and tell every observer of each change, synchronously on the writer's thread, in
// the order they subscribed. The categories are read and written on the main thread.
class BVInstrumentStore {
public:
    static BVInstrumentStore& shared();
    // A store of its own, for tests; the app uses shared().
    BVInstrumentStore();
    ~BVInstrumentStore();
    BVInstrumentStore(const BVInstrumentStore&) = delete;
    BVInstrumentStore& operator=(const BVInstrumentStore&) = delete;

    std::optional<QList<BVProductCategoryModel>>& productCategories();
    const std::optional<QList<BVProductCategoryModel>>& productCategories() const;
    const rx::BehaviorRelay<QList<BVProductModel>>& userProductList() const;
    const rx::BehaviorRelay<QList<BVProductModel>>& hotProductList() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
