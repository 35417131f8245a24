#include "foundation/stores/BVAppInfoStore.h"

#include "foundation/records/BVStatementModel.h"
#include "foundation/records/BVVersionInfoModel.h"
#include "foundation/records/BVWebViewUrlConfig.h"
#include "rx/BehaviorRelay.h"

struct BVAppInfoStore::Private {
    rx::BehaviorRelay<std::optional<BVVersionInfoModel>> versionInfo{std::nullopt};
    rx::BehaviorRelay<std::optional<BVStatementModel>> statement{std::nullopt};
    rx::BehaviorRelay<std::optional<BVWebViewUrlConfig>> webUrlConfigs{std::nullopt};
};

BVAppInfoStore::BVAppInfoStore() : d(std::make_unique<Private>()) {}

BVAppInfoStore::~BVAppInfoStore() = default;

const rx::BehaviorRelay<std::optional<BVVersionInfoModel>>& BVAppInfoStore::versionInfo() const { return d->versionInfo; }
const rx::BehaviorRelay<std::optional<BVStatementModel>>& BVAppInfoStore::statement() const { return d->statement; }
const rx::BehaviorRelay<std::optional<BVWebViewUrlConfig>>& BVAppInfoStore::webUrlConfigs() const { return d->webUrlConfigs; }
