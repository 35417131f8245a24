#include "positions/pending/BVEntrustOrderViewModel.h"
#include "base/model/BVBaseViewModelPrivate.h"
#include "foundation/stores/BVPositionsStore.h"
#include "base/model/ActivityIndicator.h"

#include "base/alert/BVUnconfirmedNotice.h"
#include "positions/services/BVCloseChain.h"
#include "foundation/stores/BVFundsStore.h"
#include "network/BVNetworkError.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "socket/endpoints/BVSocketEndpoints.h"

#include <QHash>
#include <variant>

namespace {

// For each quote code, the indices of the rows that carry it, ascending.
QHash<QString, QList<int>> rowsByQuoteCode(const QList<BVPSPositionItemModel>& rows) {
    QHash<QString, QList<int>> index;
    for (int i = 0; i < rows.size(); ++i) index[rows.at(i).quoteCode].append(i);
    return index;
}

using PendingUpdate = BVEntrustOrderViewModel::Update;

// The rows quotes reprice, on the list queue: the store's latest list, its index by quote code, and
// what the last step changed (the whole list, or some rows).
struct PendingRowsWork {
    QList<BVPSPositionItemModel> rows;
    QHash<QString, QList<int>> byCode;
    bool replaced = false;
    QList<PendingUpdate> updates;
};

using PendingRowsChange = std::variant<QList<BVPSPositionItemModel>, BVMarketSocketModel>;

// A store list replaces the rows (so that no quote writes into a replaced list); a quote sets the
// side prices of its rows.
PendingRowsWork pendingRowsStep(PendingRowsWork work, const PendingRowsChange& change) {
    work.updates.clear();
    work.replaced = false;
    if (const auto* rows = std::get_if<QList<BVPSPositionItemModel>>(&change)) {
        work.rows = *rows;
        work.byCode = rowsByQuoteCode(work.rows);
        work.replaced = true;
        return work;
    }
    const auto& quote = std::get<BVMarketSocketModel>(change);
    const auto found = work.byCode.constFind(quote.quoteCode);
    if (found == work.byCode.cend() || work.rows.isEmpty()) return work;
    for (int index : *found) {
        if (index >= work.rows.size()) continue;
        BVPSPositionItemModel& row = work.rows[index];
        row.buyPrice = quote.buyPrice;
        row.sellPrice = quote.salePrice;
        work.updates.append({index, row});
    }
    return work;
}

// The rows shown, on the main thread: a replaced list always, repriced rows only while the list
// shown is as long as the one they were repriced in.
struct PendingRowsShown {
    QList<BVPSPositionItemModel> rows;
    bool replaced = false;
    QList<PendingUpdate> updates;
    bool changed = false;
};

PendingRowsShown pendingRowsShownStep(PendingRowsShown shown, const PendingRowsWork& work) {
    shown.changed = work.replaced || shown.rows.size() == work.rows.size();
    shown.replaced = work.replaced;
    shown.updates = shown.changed ? work.updates : QList<PendingUpdate>();
    if (shown.changed) shown.rows = work.rows;
    return shown;
}

} // namespace

struct BVEntrustOrderViewModel::Private : BVBaseViewModel::Private {
    ActivityIndicator cancelling;
    // The view model's end: the taps' chains, which read with its trackers, end with it.
    rx::PublishSubject<rx::Unit> ended;
};

BVEntrustOrderViewModel::Private* BVEntrustOrderViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVEntrustOrderViewModel::BVEntrustOrderViewModel(BVPositionsServices services)
    : BVBaseViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVEntrustOrderViewModel::~BVEntrustOrderViewModel() { d_func()->ended.onNext(rx::Unit()); }

bool BVEntrustOrderViewModel::isCancelling() const { return d_func()->cancelling.count() > 0; }

rx::Observable<rx::Unit> BVEntrustOrderViewModel::cancel(const QString& orderId, const QString& account) {
    BVPositionsServices services = m_services;
    const auto reload = [services, account] { return reloadPendingOrdersAndBill(services, account); };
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

BVEntrustOrderViewModel::EntrustOrderOutput BVEntrustOrderViewModel::transform(const EntrustOrderInput& input) {
    auto* d = d_func();
    const BVPositionsServices services = m_services;
    const rx::SchedulerPtr listQueue = services.backgroundScheduler;
    const BVPositionsStore* store = services.positions;
    const auto account = demoFlags(services).startWith(QString()).shareReplay(1);

    // Store lists and quotes meet on the list queue in the order they came: they go there as one
    // stream, since two would each be drained in turn, and a quote that came after a new list could
    // reprice the old one. What they change reaches the main thread.
    const auto shown = rx::merge(store->entrustOrderList().asObservable().map([](const QList<BVPSPositionItemModel>& rows) {
                                     return PendingRowsChange(rows);
                                 }),
                                 services.quoteFeed->quotes().map([](const BVMarketSocketModel& quote) { return PendingRowsChange(quote); }))
                           .observeOn(listQueue)
                           .scan(PendingRowsWork(), &pendingRowsStep)
                           .filter([](const PendingRowsWork& work) { return work.replaced || !work.updates.isEmpty(); })
                           .observeOn(services.mainScheduler)
                           .scan(PendingRowsShown(), &pendingRowsShownStep)
                           .filter([](const PendingRowsShown& step) { return step.changed; })
                           .share();
    // The list goes out before the reload or the rows it changed.
    const auto list = shown.map([](const PendingRowsShown& step) { return step.rows; }).startWith(QList<BVPSPositionItemModel>()).shareReplay(1);
    const auto reload = shown.filter([](const PendingRowsShown& step) { return step.replaced; }).mapToUnit().shareReplay(1);
    const auto updated = shown.flatMap([](const PendingRowsShown& step) { return rx::from(step.updates); }).shareReplay(1);

    // The latest tap's pair of answers opens the change screen for the stored row at that index then:
    // its own prices, not the quotes laid over it.
    const auto storedAt = [store](int index) -> std::optional<BVPSPositionItemModel> {
        const QList<BVPSPositionItemModel> stored = store->entrustOrderList().value();
        return index >= 0 && index < stored.size() ? std::optional(stored.at(index)) : std::nullopt;
    };
    const auto edit = input.editTrigger
                          .flatMapLatest([this, services, storedAt](int index) -> rx::Observable<EditData> {
                              const auto tapped = storedAt(index);
                              if (!tapped) return rx::empty<EditData>();
                              using Facts = std::tuple<BVTradeInfoModel, BVTradeMarginLevelModel>;
                              return rx::zip(hudLoading.track(requestRecord<BVTradeInfoModel>(*services.requests, BVEndpoint::tradeNeedInfo(tapped->futureId)).asObservable()),
                                             loading.track(requestRecord<BVTradeMarginLevelModel>(*services.requests, BVEndpoint::tradeMarginAlertLevel()).asObservable()))
                                  .catchError([](const rx::Error&) { return rx::empty<Facts>(); })
                                  .compactMap([storedAt, index](const Facts& answers) -> std::optional<EditData> {
                                      const auto now = storedAt(index);
                                      if (!now) return std::nullopt;
                                      return EditData{*now, std::get<0>(answers), std::get<1>(answers)};
                                  });
                          })
                          .takeUntil(d->ended.asObservable())
                          .shareReplay(1);
    // One cancellation at a time: a confirmation while one runs is dropped.
    const auto cancelled = input.deleteTrigger.filter([](const QString& orderId) { return !orderId.isEmpty(); })
                               .withLatestFrom(account, [](const QString& orderId, const QString& a) { return std::pair{orderId, a}; })
                               .flatMapFirst([this, d](const std::pair<QString, QString>& ask) { return d->cancelling.track(cancel(ask.first, ask.second)); })
                               .takeUntil(d->ended.asObservable());

    rx::keepRunning(disposeBag(), account, list, reload, updated, edit, cancelled);
    return {list, reload, edit, updated};
}
