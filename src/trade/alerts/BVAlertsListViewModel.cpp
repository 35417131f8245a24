#include "trade/alerts/BVAlertsListViewModel.h"

#include "network/BVRequestService.h"
#include "sys/JSON.h"
#include "trade/endpoints/BVTradeEndpoints.h"

rx::Observable<QList<BVAlertsListModel>> deleteAlertRows(const rx::Observable<int>& indexes,
                                                         const rx::BehaviorRelay<QList<BVAlertsListModel>>& list,
                                                         const BVAlertServices& services, const ActivityIndicator& hud) {
    const ActivityIndicator* tracker = &hud;
    return indexes
        .compactMap([list](int index) -> std::optional<QString> {
            const QList<BVAlertsListModel> rows = list.value();
            if (index < 0 || index >= rows.size()) return std::nullopt;
            return rows.at(index).id;
        })
        .concatMap([services, tracker, list](const QString& id) {
            return tracker->track(services.requests->requestJSON(BVEndpoint::deletePriceAlert(id)).asObservable())
                .map([list, id](const sys::JSON&) {
                    QList<BVAlertsListModel> rows = list.value();
                    rows.removeIf([&id](const BVAlertsListModel& row) { return row.id == id; });
                    return rows;
                })
                .catchError([](const rx::Error&) { return rx::empty<QList<BVAlertsListModel>>(); });
        });
}

BVAlertsListViewModel::BVAlertsListViewModel() : BVAlertsListViewModel(BVAlertServices::live()) {}
BVAlertsListViewModel::BVAlertsListViewModel(BVAlertServices services) : m_services(std::move(services)) {}
BVAlertsListViewModel::~BVAlertsListViewModel() { setDisposeBag(rx::DisposeBag()); }

BVAlertsListViewModel::AlertsListOutput BVAlertsListViewModel::transform(const AlertsListInput& input) {
    rx::BehaviorRelay<QList<BVAlertsListModel>> list{{}};
    rx::BehaviorRelay<std::optional<QString>> lastId{std::nullopt};
    rx::PublishSubject<rx::Unit> deleted;
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;
    const ActivityIndicator* inline_ = &loading;
    const ErrorTracker* errors = &error;
    const auto load = [=](const QString& id) {
        return inline_->track(trackError(services.requests->requestList(BVEndpoint::priceAlertList(id)).asObservable(), *errors))
            .map([](const QList<sys::JSON>& array) { return BVAlertsListModel::list(array); })
            .catchError([](const rx::Error&) { return rx::empty<QList<BVAlertsListModel>>(); });
    };
    bag.insert(input.getData.doOnNext([lastId](const QString& id) { lastId.accept(id); }).flatMapLatest(load).bind(list));
    bag.insert(reloadTrigger.asObservable()
                   .compactMap([lastId](const rx::Unit&) { return lastId.value(); })
                   .flatMap(load)
                   .bind(list));
    bag.insert(deleteAlertRows(input.delete_, list, services, hudLoading).subscribe([list, deleted](const QList<BVAlertsListModel>& rows) {
        list.accept(rows);
        deleted.onNext({});
    }));
    return {list.asDriver(), deleted.asObservable().asDriverOnErrorComplete()};
}
