/*
 * Turns instrument ids, reloads and confirmed row indexes into a list of alerts and a signal for
 * deletions. Loads and deletions both go into listRows(), which gives back the rows and the
 * deleted ids as streams. A failing request ends quietly inside its own stream, so the outer ones
 * go on. Loads are tracked on loading, deletions on hudLoading.
 */
#include "trade/alerts/lists/BVAlertsListViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "network/BVRequestService.h"
#include "trade/endpoints/BVTradeEndpoints.h"

// Only the address of hud is kept in the request closure, so the tracker has to outlive the
// subscriptions in bag; services is copied.
BVListRows<BVAlertsListModel> alertRows(const rx::Observable<QList<BVAlertsListModel>>& loads, const rx::Observable<int>& deletes,
                                        const BVAlertServices& services, const ActivityIndicator& hud, rx::DisposeBag& bag) {
    const ActivityIndicator* tracker = &hud;
    return listRows(
        loads, deletes, [](const BVAlertsListModel& row) { return row.id; },
        [services, tracker](const QString& id) {
            // Answers with the requested id instead of the server's reply, so that the row can be
            // matched by its key. A failed request yields no id.
            return tracker->track(services.requests->requestJSON(BVEndpoint::deletePriceAlert(id)).asObservable())
                .map([id](const sys::JSON&) { return id; })
                .catchError([](const rx::Error&) { return rx::empty<QString>(); });
        },
        bag);
}

BVAlertsListViewModel::BVAlertsListViewModel() : BVAlertsListViewModel(BVAlertServices::live()) {}
BVAlertsListViewModel::BVAlertsListViewModel(BVAlertServices services) : m_services(std::move(services)) {}
// Replacing the bag ends the subscriptions while the trackers their closures point at still exist.
BVAlertsListViewModel::~BVAlertsListViewModel() { setDisposeBag(rx::DisposeBag()); }

BVAlertsListViewModel::AlertsListOutput BVAlertsListViewModel::transform(const AlertsListInput& input) {
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;
    const ActivityIndicator* inline_ = &loading;
    const ErrorTracker* errors = &error;
    const auto load = [=](const QString& id) {
        // The error is tracked before catchError() swallows it; the other way round it would go
        // unrecorded.
        return inline_->track(trackError(services.requests->requestList(BVEndpoint::priceAlertList(id)).asObservable(), *errors))
            .map([](const QList<sys::JSON>& array) { return BVAlertsListModel::list(array); })
            .catchError([](const rx::Error&) { return rx::empty<QList<BVAlertsListModel>>(); });
    };
    // A newer instrument abandons the load still running; a reload asks for the last one again.
    const auto ids = input.getData.share();
    // The nullopt at the start pairs with a reload that comes before any id, and compactMap() then
    // drops it. After the id "A", a reload loads "A" again.
    const auto lastId = ids.map([](const QString& id) { return std::optional(id); }).startWith(std::nullopt).shareReplay(1);
    // Keeps lastId subscribed, so the latest id is remembered before the first reload.
    rx::keepRunning(bag, lastId);
    const auto reloads = reloadTrigger.asObservable().withLatestFrom(lastId).compactMap([](const std::optional<QString>& id) { return id; });
    const auto list = alertRows(rx::merge(ids.flatMapLatest(load), reloads.flatMap(load)), input.delete_, services, hudLoading, bag);
    return {list.rows.asDriverOnErrorComplete(), list.deleted.mapToUnit().asDriverOnErrorComplete()};
}
