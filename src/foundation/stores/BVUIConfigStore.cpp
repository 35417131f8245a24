#include "foundation/stores/BVUIConfigStore.h"

#include "rx/BehaviorRelay.h"

struct BVUIConfigStore::Private {
    rx::BehaviorRelay<bool> uiConfigClose{false};
};

BVUIConfigStore::BVUIConfigStore() : d(std::make_unique<Private>()) {}

BVUIConfigStore::~BVUIConfigStore() = default;

const rx::BehaviorRelay<bool>& BVUIConfigStore::uiConfigClose() const { return d->uiConfigClose; }
