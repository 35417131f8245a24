#include "foundation/stores/BVCountryStore.h"

#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "rx/BehaviorRelay.h"

struct BVCountryStore::Private {
    rx::BehaviorRelay<QList<BVCountryModel>> countryList{{}};
    rx::BehaviorRelay<std::optional<BVIpInfoModel>> ipInfo{std::nullopt};
};

BVCountryStore::BVCountryStore() : d(std::make_unique<Private>()) {}

BVCountryStore::~BVCountryStore() = default;

const rx::BehaviorRelay<QList<BVCountryModel>>& BVCountryStore::countryList() const { return d->countryList; }
const rx::BehaviorRelay<std::optional<BVIpInfoModel>>& BVCountryStore::ipInfo() const { return d->ipInfo; }
