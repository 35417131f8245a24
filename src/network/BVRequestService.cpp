/*
 * Implements the request interface by forwarding each call to BVApiManager::shared(), so callers
 * depend on the interface alone. The forwarding object has no state, and one serves the whole app.
 */
#include "network/BVRequestService.h"

#include "network/BVAPI.h"
#include "network/BVApiManager.h"

namespace {

class ApiManagerRequests final : public BVRequestService {
public:
    rx::Single<sys::JSON> requestJSON(const BVAPI& api) override { return BVApiManager::shared().requestJSON(api); }
    rx::Single<QList<sys::JSON>> requestList(const BVAPI& api) override { return BVApiManager::shared().requestList(api); }
    rx::Single<BVPageModel> requestPage(const BVAPI& api) override { return BVApiManager::shared().requestPage(api); }
};

} // namespace

BVRequestService::~BVRequestService() = default;

// Made on the first call; the static keeps it alive after callers drop theirs.
std::shared_ptr<BVRequestService> BVRequestService::app() {
    static const std::shared_ptr<BVRequestService> requests = std::make_shared<ApiManagerRequests>();
    return requests;
}
