#include "foundation/stores/BVSessionStore.h"

#include "foundation/models/account/BVUserModel.h"
#include "rx/BehaviorRelay.h"

struct BVSessionStore::Private {
    rx::BehaviorRelay<std::optional<BVUserModel>> userModel{std::nullopt};
};

BVSessionStore::BVSessionStore() : d(std::make_unique<Private>()) {}

BVSessionStore::~BVSessionStore() = default;

const rx::BehaviorRelay<std::optional<BVUserModel>>& BVSessionStore::userModel() const { return d->userModel; }
