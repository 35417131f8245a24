#include "trade/market/BVMarketListServices.h"

#include "base/ActivityIndicator.h"
#include "base/BVProgressHUD.h"
#include "base/ErrorTracker.h"
#include "foundation/BVProductModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "network/BVAPISession.h"
#include "network/BVApiManager.h"
#include "network/BVPageModel.h"
#include "rx/MainScheduler.h"
#include "rx/Rx.h"
#include "trade/market/BVMarketListRows.h"
#include "socket/BVWebSocketManager.h"

BVMarketListServices BVMarketListServices::app() {
    BVWebSocketManager& stream = BVWebSocketManager::shared();
    BVMarketListServices services;
    services.request = [](const BVAPI& api) { return BVApiManager::shared().requestJSON(api); };
    services.session = &BVSessionStore::shared();
    services.account = &BVAccountStore::shared();
    services.funds = &BVFundsStore::shared();
    services.instruments = &BVInstrumentStore::shared();
    services.quotes = stream.quoteSubject.asObservable().compactMap(
        [](const std::optional<BVMarketSocketModel>& quote) { return quote; });
    services.states = stream.stateSubject.asObservable().compactMap(
        [](const std::optional<BVMarketSocketStateModel>& state) { return state; });
    services.setVisibleCodes = [&stream](const QSet<QString>& codes) { stream.currentSymbols.onNext(codes); };
    services.mainScheduler = rx::MainScheduler::instance();
    services.isLoggedIn = [] { return ::isLoggedIn(); };
    services.showToast = [](const QString& text) { BVProgressHUD::show(0, text); };
    return services;
}

void dispatchMainAfterShortDelay(const BVMarketListServices& services, std::function<void()> work) {
    services.mainScheduler->scheduleAfter(std::chrono::milliseconds(100), std::move(work));
}

rx::Observable<QList<BVProductModel>> updateWatchlistThenReload(const BVMarketListServices& services,
                                                                const BVAPI& change, const QString& demoFlag) {
    const auto request = services.request;
    return request(change)
        .asObservable()
        .flatMap([request, demoFlag](const sys::JSON&) { return request(BVAPI::userProduct(demoFlag)).asObservable(); })
        .map(decodeProducts)
        .observeOn(services.mainScheduler)
        .catchError([](const rx::Error&) { return rx::empty<QList<BVProductModel>>(); });
}

rx::Observable<BVListPage> requestListPage(const BVMarketListServices& services, const BVAPI& request,
                                           std::initializer_list<const ActivityIndicator*> trackers, const ErrorTracker& errors) {
    const ErrorTracker* tracker = &errors;
    return trackActivity(services.request(request).asObservable(), trackers)
        .map([](const sys::JSON& json) {
            const BVPageModel answer(json);
            BVListPage page{pageTotal(answer.total), {}};
            for (const sys::JSON& element : answer.data) page.rows.append(BVProductModel(element));
            return page;
        })
        .catchError([tracker](const rx::Error& failure) {
            tracker->onError(failure);
            return rx::empty<BVListPage>();
        });
}
