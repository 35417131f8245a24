#include "trade/alerts/BVHubMarketMonitorViewModel.h"

#include "foundation/keys/BVNotificationName.h"
#include "network/BVConsole.h"
#include "network/BVRequestService.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/endpoints/BVTradeEndpoints.h"

BVHubMarketMonitorViewModel::BVHubMarketMonitorViewModel() : BVHubMarketMonitorViewModel(BVAlertServices::live()) {}
BVHubMarketMonitorViewModel::BVHubMarketMonitorViewModel(BVAlertServices services) : m_services(std::move(services)) {}
BVHubMarketMonitorViewModel::~BVHubMarketMonitorViewModel() {
    BVConsole::print(QStringLiteral("BVHubMarketMonitorViewModel 实例已被释放"));
    setDisposeBag(rx::DisposeBag());
}

BVHubMarketMonitorViewModel::MonitorOutput BVHubMarketMonitorViewModel::transform(const MonitorInput& input) {
    rx::BehaviorRelay<QList<BVHubMarketMonitorModel>> list{{}};
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;
    const ActivityIndicator* inline_ = &loading;
    const ActivityIndicator* hud = &hudLoading;
    const ErrorTracker* errors = &error;
    const rx::Observable<rx::Unit> changes =
        input.changes ? *input.changes : sys::NotificationCenter::defaultCenter().observe(BVNotificationName::updateWatchList).mapToUnit();
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable(), changes)
                   .flatMapLatest([=](const rx::Unit&) {
                       return inline_->track(trackError(services.requests->requestList(BVEndpoint::stockAlertList()).asObservable(), *errors))
                           .map([](const QList<sys::JSON>& array) { return BVHubMarketMonitorModel::list(array); })
                           .catchError([](const rx::Error&) { return rx::empty<QList<BVHubMarketMonitorModel>>(); });
                   })
                   .bind(list));
    // A close carries the instrument taken at the tap and removes that instrument's row from the
    // list as it stands when the answer comes; closes run one after another.
    bag.insert(input.delete_
                   .compactMap([list](int index) -> std::optional<QString> {
                       const auto rows = list.value();
                       if (index < 0 || index >= rows.size()) return std::nullopt;
                       return rows.at(index).futuresID;
                   })
                   .concatMap([=](const QString& futureId) {
                       return hud->track(services.requests->requestJSON(BVEndpoint::deleteStockAlert(futureId)).asObservable())
                           .map([futureId](const sys::JSON&) { return futureId; })
                           .catchError([](const rx::Error&) { return rx::empty<QString>(); });
                   })
                   .subscribe([this, list, services](const QString& futureId) {
                       showToastSoon(services, 0, sys::localized(QStringLiteral("关闭成功")), disposeBag());
                       auto rows = list.value();
                       rows.removeIf([&futureId](const BVHubMarketMonitorModel& row) { return row.futuresID == futureId; });
                       list.accept(rows);
                   }));
    return {list.asDriver()};
}
