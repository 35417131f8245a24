#include "foundation/stores/BVAccountStore.h"

#include "rx/BehaviorRelay.h"

struct BVAccountStore::Private {
    rx::BehaviorRelay<QString> demoAccount{QString()};
};

BVAccountStore::BVAccountStore() : d(std::make_unique<Private>()) {}
BVAccountStore::~BVAccountStore() = default;

const rx::BehaviorRelay<QString>& BVAccountStore::demoAccount() const { return d->demoAccount; }
