#include "positions/history/BVPSHistoryBreedFilterViewModel.h"

#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"

namespace {

// The search asks in the account in use when it asks.
BVDetailBreedFilterViewModel::Services historyBreedSearch(const BVPositionsServices& services, const std::shared_ptr<QString>& account) {
    return {[requests = services.requests, account](const QString& text, int page, int size) {
                const BVAPI api = BVEndpoint::protocolList(QString(), QString(), QString(), QString(), text, *account, page, size);
                return requests->requestJSON(api).asObservable();
            },
            // The history filters by the instrument's id.
            [](const BVProductModel& product) { return product.id; }};
}

} // namespace

BVPSHistoryBreedFilterViewModel::BVPSHistoryBreedFilterViewModel(BVPositionsServices services)
    : BVPSHistoryBreedFilterViewModel(std::move(services), std::make_shared<QString>()) {}

BVPSHistoryBreedFilterViewModel::BVPSHistoryBreedFilterViewModel(BVPositionsServices services, std::shared_ptr<QString> account)
    : BVDetailBreedFilterViewModel(historyBreedSearch(services, account)) {
    disposeBag().insert(demoFlags(services).subscribe([account](const QString& demoMode) { *account = demoMode; }));
}

BVPSHistoryBreedFilterViewModel::~BVPSHistoryBreedFilterViewModel() = default;
