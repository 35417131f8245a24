#include "trade/market/BVMarketRowActions.h"

#include "base/ActivityIndicator.h"
#include "foundation/BVGlobalDataManager.h"
#include "base/BVToastService.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/market/BVMarketListServices.h"
#include "trade/market/BVTradeGate.h"

rx::Disposable bindTradeGate(const rx::Observable<int>& taps, BVRowLookup rowAt, const BVMarketListServices& services,
                             const ActivityIndicator& tracker, const BVTradeGateRelays& relays) {
    using Answer = std::pair<BVTradeGateOutcome, BVProductModel>;
    BVGlobalDataManager* store = services.store;
    const std::shared_ptr<BVRequestService> requests = services.requests;
    const ActivityIndicator* counted = &tracker;
    return taps
        .flatMapLatest([rowAt, store, requests, counted](int index) {
            const std::optional<BVUserModel> user = store->userModel.value();
            const std::optional<BVProductModel> row = rowAt(index);
            if (!row || !user) return rx::empty<Answer>();
            return checkTradeAccess(store->moniAccount.value(), *user, *requests, *store, *counted)
                .map([row = *row](const BVTradeGateOutcome& outcome) { return Answer{outcome, row}; });
        })
        .subscribe([relays](const Answer& answer) {
            const auto& [outcome, row] = answer;
            switch (outcome.kind) {
            case BVTradeGateOutcome::Kind::allowed: relays.pushBuy.accept({row.id, row.hqProno, 1}); break;
            case BVTradeGateOutcome::Kind::bindContact: relays.openBinderTipVC.accept(outcome.value); break;
            case BVTradeGateOutcome::Kind::verifyIdentity: relays.openVerifytipVC.accept(outcome.value); break;
            }
        });
}

rx::Disposable bindWatchlistChange(const rx::Observable<int>& taps, BVRowLookup rowAt, bool add,
                                   const BVMarketListServices& services, const ActivityIndicator& tracker) {
    BVGlobalDataManager* store = services.store;
    const ActivityIndicator* counted = &tracker;
    return taps
        .flatMapLatest([rowAt, store, counted, services, add](int index) {
            const std::optional<BVProductModel> row = rowAt(index);
            if (!row) return rx::empty<QList<BVProductModel>>();
            const BVAPI change = add ? BVAPI::addUserProduct(row->id) : BVAPI::deleteUserProduct(row->id);
            return counted->track(updateWatchlistThenReload(services, change, store->moniAccount.value()));
        })
        .subscribe([store, services, add](const QList<BVProductModel>& watchlist) {
            const QString text = sys::localized(add ? QStringLiteral("已添加到自选") : QStringLiteral("已从自选移除"));
            const auto toast = services.toast;
            dispatchMainAfterShortDelay(services, [toast, text] {
                if (toast) toast->show(BVToastService::Success, text);
            });
            store->userProductList.accept(watchlist);
        });
}
