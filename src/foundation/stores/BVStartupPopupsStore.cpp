#include "foundation/stores/BVStartupPopupsStore.h"

#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/models/home/BVHomeActiveModel.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "rx/BehaviorRelay.h"

struct BVStartupPopupsStore::Private {
    rx::BehaviorRelay<std::optional<BVAfficheModel>> afficheData{std::nullopt};
    rx::BehaviorRelay<std::optional<BVHomeActiveModel>> homeActive{std::nullopt};
    rx::BehaviorRelay<std::optional<BVHomeCouponModel>> homeCoupon{std::nullopt};
};

BVStartupPopupsStore::BVStartupPopupsStore() : d(std::make_unique<Private>()) {}

BVStartupPopupsStore::~BVStartupPopupsStore() = default;

const rx::BehaviorRelay<std::optional<BVAfficheModel>>& BVStartupPopupsStore::afficheData() const { return d->afficheData; }
const rx::BehaviorRelay<std::optional<BVHomeActiveModel>>& BVStartupPopupsStore::homeActive() const { return d->homeActive; }
const rx::BehaviorRelay<std::optional<BVHomeCouponModel>>& BVStartupPopupsStore::homeCoupon() const { return d->homeCoupon; }
