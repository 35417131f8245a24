#include "foundation/stores/BVAppInfoStore.h"

#include "foundation/models/account/BVStatementModel.h"
#include "foundation/models/account/BVVersionInfoModel.h"
#include "foundation/models/home/BVWebViewUrlConfig.h"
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
