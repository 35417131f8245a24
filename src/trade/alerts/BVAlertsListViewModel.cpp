/*
 * Turns instrument ids, reload requests and confirmed row indexes into the list of price alerts
 * and an event for each successful deletion. transform builds the loads and passes them to
 * alertRows, where loads and removals change one running list. A failed request ends on its own,
 * so the streams go on and the rows stay as they were.
 */
#include "trade/alerts/BVAlertsListViewModel.h"

#include "network/BVRequestService.h"
#include "sys/JSON.h"
#include "trade/endpoints/BVTradeEndpoints.h"

BVAlertListRows alertRows(const rx::Observable<QList<BVAlertsListModel>>& loads, const rx::Observable<int>& deletes,
                      const BVAlertServices& services, const ActivityIndicator& hud, rx::DisposeBag& bag) {
    using Rows = QList<BVAlertsListModel>;
    const rx::PublishSubject<QString> removed;
    // Loads and removals both become functions from old rows to new ones, and scan applies them in
    // order of arrival. With a, b, c shown and b being deleted, a reload to x, a, b, c followed by
    // the delete's success leaves x, a, c.
    const auto rows = rx::merge(loads.map([](const Rows& loaded) { return std::function<Rows(Rows)>([loaded](Rows) { return loaded; }); }),
                                removed.asObservable().map([](const QString& id) {
                                    return std::function<Rows(Rows)>([id](Rows rows) {
                                        rows.removeIf([&id](const BVAlertsListModel& row) { return row.id == id; });
                                        return rows;
                                    });
                                }))
                          .scan(Rows(), [](const Rows& rows, const std::function<Rows(Rows)>& change) { return change(rows); })
                          .startWith(Rows())
                          .shareReplay(1);
    const ActivityIndicator* tracker = &hud;
    const auto deleted = deletes
                             .withLatestFrom(rows, [](int index, const Rows& shown) -> std::optional<QString> {
                                 // An index outside the shown rows gives no id, so it is dropped
                                 // without a request.
                                 if (index < 0 || index >= shown.size()) return std::nullopt;
                                 return shown.at(index).id;
                             })
                             .compactMap([](const std::optional<QString>& id) { return id; })
                             .concatMap([services, tracker](const QString& id) {
                                 return tracker->track(services.requests->requestJSON(BVEndpoint::deletePriceAlert(id)).asObservable())
                                     .map([id](const sys::JSON&) { return id; })
                                     .catchError([](const rx::Error&) { return rx::empty<QString>(); });
                             })
                             .doOnNext([removed](const QString& id) { removed.onNext(id); })
                             .share();
    // rows is subscribed before deleted because removed does not replay: an id sent with nobody
    // listening would be lost.
    rx::keepRunning(bag, rows, deleted);
    return {rows, deleted};
}

BVAlertsListViewModel::BVAlertsListViewModel() : BVAlertsListViewModel(BVAlertServices::live()) {}
BVAlertsListViewModel::BVAlertsListViewModel(BVAlertServices services) : m_services(std::move(services)) {}
// Ends the subscriptions while the trackers, whose addresses their closures hold, still exist.
BVAlertsListViewModel::~BVAlertsListViewModel() { setDisposeBag(rx::DisposeBag()); }

BVAlertsListViewModel::AlertsListOutput BVAlertsListViewModel::transform(const AlertsListInput& input) {
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;
    const ActivityIndicator* inline_ = &loading;
    const ErrorTracker* errors = &error;
    const auto load = [=](const QString& id) {
        // The tracking sits inside the catch, so the error tracker hears of a failure before it is
        // swallowed here to keep the outer stream open.
        return inline_->track(trackError(services.requests->requestList(BVEndpoint::priceAlertList(id)).asObservable(), *errors))
            .map([](const QList<sys::JSON>& array) { return BVAlertsListModel::list(array); })
            .catchError([](const rx::Error&) { return rx::empty<QList<BVAlertsListModel>>(); });
    };
    // A newer instrument abandons the load still running; a reload asks for the last one again.
    const auto ids = input.getData.share();
    // The optional tells "no id yet" from an id that came; a reload before the first id is
    // dropped.
    const auto lastId = ids.map([](const QString& id) { return std::optional(id); }).startWith(std::nullopt).shareReplay(1);
    rx::keepRunning(bag, lastId);
    const auto reloads = reloadTrigger.asObservable().withLatestFrom(lastId).compactMap([](const std::optional<QString>& id) { return id; });
    const BVAlertListRows list = alertRows(rx::merge(ids.flatMapLatest(load), reloads.flatMap(load)), input.delete_, services, hudLoading, bag);
    return {list.rows.asDriverOnErrorComplete(), list.deleted.mapToUnit().asDriverOnErrorComplete()};
}
