#include "positions/pending/BVEntrustOrderViewModel.h"
#include "foundation/stores/BVPositionsStore.h"
#include "positions/services/BVStoreListFollow.h"

#include "base/alert/BVUnconfirmedNotice.h"
#include "foundation/records/BVBillInfo.h"
#include "foundation/stores/BVFundsStore.h"
#include "network/BVNetworkError.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"

#include <QHash>

namespace {

QList<BVPSPositionItemModel> decodePendingOrders(const sys::JSON& json) {
    QList<BVPSPositionItemModel> rows;
    for (const sys::JSON& element : json.arrayValue()) rows.append(BVPSPositionItemModel(element));
    return rows;
}

// For each quote code, the indices of the rows that carry it, ascending.
QHash<QString, QList<int>> rowsByQuoteCode(const QList<BVPSPositionItemModel>& rows) {
    QHash<QString, QList<int>> index;
    for (int i = 0; i < rows.size(); ++i) index[rows.at(i).quoteCode].append(i);
    return index;
}

} // namespace

// `work` and `byCode` belong to the list queue; `shown`, `account` and `cancelling` to the main thread.
struct BVEntrustOrderViewModel::Private {
    QList<BVPSPositionItemModel> work;
    QHash<QString, QList<int>> byCode;
    QList<BVPSPositionItemModel> shown;
    QString account;
    bool cancelling = false;
    rx::BehaviorRelay<QList<BVPSPositionItemModel>> list{{}};
    rx::BehaviorRelay<std::optional<rx::Unit>> reload{std::nullopt};
    rx::BehaviorRelay<std::optional<EditData>> edit{std::nullopt};
    rx::BehaviorRelay<std::optional<Update>> updated{std::nullopt};
};

BVEntrustOrderViewModel::BVEntrustOrderViewModel(BVPositionsServices services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVEntrustOrderViewModel::~BVEntrustOrderViewModel() = default;

bool BVEntrustOrderViewModel::isCancelling() const { return d->cancelling; }

BVEntrustOrderViewModel::EntrustOrderOutput BVEntrustOrderViewModel::transform(const EntrustOrderInput& input) {
    std::weak_ptr<Private> weak = d;
    const rx::SchedulerPtr listQueue = m_services.backgroundScheduler;
    const rx::SchedulerPtr main = m_services.mainScheduler;
    rx::DisposeBag& bag = disposeBag();
    BVPositionsStore& store = *m_services.positions;

    // A store change replaces the repriced rows (and their index by quote code); the screen then
    // gets the stored rows and a reload.
    followStoreList<Private>(m_services, store.entrustOrderList().asObservable(), weak, bag,
                            [](Private& shared) { shared.byCode = rowsByQuoteCode(shared.work); });
    // A quote sets the side prices of its rows; the list goes out once, then each row.
    bag.insert(m_services.quoteFeed->quotes().subscribe([weak, listQueue, main](const BVMarketSocketModel& quote) {
        listQueue->schedule([weak, main, quote] {
            auto shared = weak.lock();
            if (!shared) return;
            const auto found = shared->byCode.constFind(quote.quoteCode);
            if (found == shared->byCode.cend() || shared->work.isEmpty()) return;
            QList<Update> updates;
            for (int index : *found) {
                if (index >= shared->work.size()) continue;
                BVPSPositionItemModel& row = shared->work[index];
                row.buyPrice = quote.buyPrice;
                row.sellPrice = quote.salePrice;
                updates.append({index, row});
            }
            if (updates.isEmpty()) return;
            const QList<BVPSPositionItemModel> rows = shared->work;
            main->schedule([weak, rows, updates] {
                auto shared = weak.lock();
                if (!shared || shared->shown.size() != rows.size()) return;
                shared->shown = rows;
                shared->list.accept(rows);
                for (const Update& update : updates) shared->updated.accept(update);
            });
        });
    }));

    // The latest tap's pair of answers opens the change screen for the stored row at that index then.
    BVPositionsServices services = m_services;
    bag.insert(input.editTrigger
                   .flatMapLatest([this, weak, services](int index) -> rx::Observable<EditData> {
                       const QList<BVPSPositionItemModel> stored = services.positions->entrustOrderList().value();
                       if (!weak.lock() || index < 0 || index >= stored.size()) return rx::empty<EditData>();
                       const QString futureId = stored.at(index).futureId;
                       auto info = hudLoading.track(services.requests->requestJSON(BVEndpoint::tradeNeedInfo(futureId)).asObservable());
                       auto levels = loading.track(services.requests->requestJSON(BVEndpoint::tradeMarginAlertLevel()).asObservable());
                       return rx::zip(info, levels)
                           .catchError([](const rx::Error&) { return rx::empty<std::tuple<sys::JSON, sys::JSON>>(); })
                           .flatMap([weak, services, index](const std::tuple<sys::JSON, sys::JSON>& answers) -> rx::Observable<EditData> {
                               // The stored row as it is now: its own prices, not the quotes laid over it.
                               const QList<BVPSPositionItemModel> stored = services.positions->entrustOrderList().value();
                               if (!weak.lock() || index >= stored.size()) return rx::empty<EditData>();
                               return rx::just(EditData{stored.at(index), BVTradeInfoModel(std::get<0>(answers)),
                                                        BVTradeMarginLevelModel(std::get<1>(answers))});
                           });
                   })
                   .subscribe([weak](const EditData& data) {
                       if (auto shared = weak.lock()) shared->edit.accept(data);
                   }));

    // One cancellation at a time: a confirmation while one runs is ignored.
    bag.insert(input.deleteTrigger.subscribe([this, weak](const QString& orderId) {
        auto shared = weak.lock();
        if (!shared || shared->cancelling || orderId.isEmpty()) return;
        shared->cancelling = true;
        auto release = [weak] {
            if (auto shared = weak.lock()) shared->cancelling = false;
        };
        disposeBag().insert(cancel(orderId, shared->account).doOn({}, {}, release, {}, release).subscribe([](const rx::Unit&) {}));
    }));

    EntrustOrderOutput output;
    output.list = d->list.asObservable();
    output.reloadData = d->reload.asObservable().compactMap([](const std::optional<rx::Unit>& reload) { return reload; });
    output.pushEdit = d->edit.asObservable().compactMap([](const std::optional<EditData>& data) { return data; });
    output.updateItemCell = d->updated.asObservable().compactMap([](const std::optional<Update>& update) { return update; });
    return output;
}

// Any answer the request client hands on counts as cancelled; the list and the bill (whose margin
// the order held) are then reloaded and stored. A refusal or a failed reload ends the attempt, the
// store unchanged; a lost answer holds the notice of the unknown outcome until the reloaded list
// tells.
rx::Observable<rx::Unit> BVEntrustOrderViewModel::cancel(const QString& orderId, const QString& account) {
    BVPositionsServices services = m_services;
    const auto reload = [services, account] {
        return rx::zip(services.requests->requestJSON(BVEndpoint::entrustOrderList(QString(), account)).asObservable(),
                       services.requests->requestJSON(BVEndpoint::userBill()).asObservable())
            .take(1)
            .map([services](const std::tuple<sys::JSON, sys::JSON>& answers) {
                services.positions->entrustOrderList().accept(decodePendingOrders(std::get<0>(answers)));
                services.funds->userBillInfo().accept(BVBillInfo(std::get<1>(answers)));
                return rx::Unit();
            });
    };
    auto cancelled = hudLoading.track(services.requests->requestJSON(BVEndpoint::entrustOrderDelete(orderId, account)).asObservable())
                         .catchError([services, reload](const rx::Error& e) {
                             if (BVNetworkError::answerLost(e)) {
                                 BVUnconfirmedNotice::holdUntil(services.toast, reload());
                             }
                             return rx::empty<sys::JSON>();
                         });
    auto reloaded = cancelled.flatMap([this, reload](const sys::JSON&) { return hudLoading.track(reload()); });
    return reloaded.catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); }).map([services](const rx::Unit&) {
        if (services.closeCompleted) services.closeCompleted();
        return rx::Unit();
    });
}
