#include "foundation/stores/BVInstrumentStore.h"

#include "foundation/models/trade/BVProductModel.h"
#include "rx/BehaviorRelay.h"

struct BVInstrumentStore::Private {
    std::optional<QList<BVProductCategoryModel>> productCategories;
    rx::BehaviorRelay<QList<BVProductModel>> userProductList{{}};
    rx::BehaviorRelay<QList<BVProductModel>> hotProductList{{}};
};

BVInstrumentStore::BVInstrumentStore() : d(std::make_unique<Private>()) {}
BVInstrumentStore::~BVInstrumentStore() = default;

std::optional<QList<BVProductCategoryModel>>& BVInstrumentStore::productCategories() { return d->productCategories; }
const std::optional<QList<BVProductCategoryModel>>& BVInstrumentStore::productCategories() const { return d->productCategories; }
const rx::BehaviorRelay<QList<BVProductModel>>& BVInstrumentStore::userProductList() const { return d->userProductList; }
const rx::BehaviorRelay<QList<BVProductModel>>& BVInstrumentStore::hotProductList() const { return d->hotProductList; }
