#include "foundation/stores/BVPendingLinksStore.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "rx/BehaviorRelay.h"

struct BVPendingLinksStore::Private {
    rx::BehaviorRelay<std::optional<QString>> deepLinkCode{std::nullopt};
};

BVPendingLinksStore::BVPendingLinksStore() : d(std::make_unique<Private>()) {
    const QString storedCode = BVUserDefaults::string(BVUserDefaultsKey::deepLinkCode);
    if (!storedCode.isNull()) d->deepLinkCode.accept(storedCode);
}

BVPendingLinksStore::~BVPendingLinksStore() = default;

const rx::BehaviorRelay<std::optional<QString>>& BVPendingLinksStore::deepLinkCode() const { return d->deepLinkCode; }
