#include "foundation/stores/BVAccountStore.h"

#include "rx/BehaviorRelay.h"

struct BVAccountStore::Private {
    rx::BehaviorRelay<QString> moniAccount{QString()};
};

BVAccountStore::BVAccountStore() : d(std::make_unique<Private>()) {}
BVAccountStore::~BVAccountStore() = default;

const rx::BehaviorRelay<QString>& BVAccountStore::moniAccount() const { return d->moniAccount; }
