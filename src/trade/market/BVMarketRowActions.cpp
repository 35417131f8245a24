#include "trade/market/BVMarketRowActions.h"

#include "base/model/ActivityIndicator.h"
#include "base/alert/BVToastService.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/Localization.h"
#include "shared/market/BVMarketListServices.h"
#include "shared/market/BVTradeGate.h"

rx::Disposable bindTradeGate(const rx::Observable<int>& taps, BVRowLookup rowAt, const BVMarketListServices& services,
                             const ActivityIndicator& tracker, const BVTradeGateRelays& relays) {
    using Answer = std::pair<BVTradeGateOutcome, BVProductModel>;
    BVSessionStore* session = services.session;
    const std::shared_ptr<BVRequestService> requests = services.requests;
    const ActivityIndicator* counted = &tracker;
    return taps
        .flatMapLatest([rowAt, session, services, requests, counted](int index) {
            const std::optional<BVProductModel> row = rowAt(index);
            if (!row) return rx::empty<Answer>();
            return checkTradeAccess(demoFlag(services), *requests, *session, *counted)
                .map([row = *row](const BVTradeGateOutcome& outcome) { return Answer{outcome, row}; });
        })
        .subscribe([relays](const Answer& answer) {
            const auto& [outcome, row] = answer;
            switch (outcome.kind) {
            case BVTradeGateOutcome::Kind::allowed: relays.pushBuy.accept({row.id, row.quoteCode, 1}); break;
            case BVTradeGateOutcome::Kind::bindContact: relays.openBinderTipVC.accept(outcome.value); break;
            case BVTradeGateOutcome::Kind::verifyIdentity: relays.openVerifytipVC.accept(outcome.value); break;
            }
        });
}

rx::Disposable bindWatchlistChange(const rx::Observable<int>& taps, BVRowLookup rowAt, bool add,
                                   const BVMarketListServices& services, const ActivityIndicator& tracker) {
    BVInstrumentStore* instruments = services.instruments;
    const ActivityIndicator* counted = &tracker;
    // A change changes the server's list: a tap while one runs is dropped, the first change wins.
    return taps
        .flatMapFirst([rowAt, counted, services, add](int index) {
            const std::optional<BVProductModel> row = rowAt(index);
            if (!row) return rx::empty<QList<BVProductModel>>();
            const BVAPI change = add ? BVEndpoint::addUserProduct(row->id) : BVEndpoint::deleteUserProduct(row->id);
            return counted->track(updateWatchlistThenReload(services, change, demoFlag(services)));
        })
        .subscribe([instruments, services, add](const QList<BVProductModel>& watchlist) {
            const QString text = sys::localized(add ? QStringLiteral("已添加到自选") : QStringLiteral("已从自选移除"));
            const auto toast = services.toast;
            dispatchMainAfterShortDelay(services, [toast, text] {
                if (toast) toast->show(BVToastService::Success, text);
            });
            instruments->userProductList().accept(watchlist);
        });
}
