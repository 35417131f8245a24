/*
 * Loads the user's watched instruments and closes a watch on request. The first load,
 * reloadTrigger and watch-list notifications merge into one stream of loads, and listRows combines
 * its results with the closes into the rows shown. A successful close also leads to a toast.
 */
#include "trade/alerts/lists/BVHubMarketMonitorViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "network/BVConsole.h"
#include "network/BVRequestService.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/alerts/lists/BVAlertListRows.h"
#include "trade/endpoints/BVTradeEndpoints.h"
#include "trade/keys/BVTradeNotificationNames.h"

BVHubMarketMonitorViewModel::BVHubMarketMonitorViewModel() : BVHubMarketMonitorViewModel(BVAlertServices::live()) {}
BVHubMarketMonitorViewModel::BVHubMarketMonitorViewModel(BVAlertServices services) : m_services(std::move(services)) {}
BVHubMarketMonitorViewModel::~BVHubMarketMonitorViewModel() {
    BVConsole::print(QStringLiteral("BVHubMarketMonitorViewModel 实例已被释放"));
    // Swapping in an empty bag lets go of the subscriptions while the members are still there; one
    // of them captures `this`.
    setDisposeBag(rx::DisposeBag());
}

BVHubMarketMonitorViewModel::MonitorOutput BVHubMarketMonitorViewModel::transform(const MonitorInput& input) {
    auto& bag = disposeBag();
    // A local copy, so the [=] lambdas below hold the services by value instead of reaching
    // through `this`.
    const BVAlertServices services = m_services;
    const ActivityIndicator* inline_ = &loading;
    const ActivityIndicator* hud = &hudLoading;
    const ErrorTracker* errors = &error;
    const rx::Observable<rx::Unit> changes =
        input.changes ? *input.changes : services.notifications->observe(BVNotificationName::updateWatchList).mapToUnit();
    const auto loads = rx::merge(input.getData, reloadTrigger.asObservable(), changes).flatMapLatest([=](const rx::Unit&) {
        // flatMapLatest drops a load still running when a newer trigger comes. The error is
        // tracked first and swallowed after, inside the inner stream: a failed load leaves the
        // rows as they are, and later triggers still work.
        return inline_->track(trackError(services.requests->requestList(BVEndpoint::stockAlertList()).asObservable(), *errors))
            .map([](const QList<sys::JSON>& array) { return BVHubMarketMonitorModel::list(array); })
            .catchError([](const rx::Error&) { return rx::empty<QList<BVHubMarketMonitorModel>>(); });
    });
    // A close carries the instrument taken at the tap and removes that instrument's row from the
    // list as it stands when the answer comes; closes run one after another.
    const auto list = listRows(
        loads, input.delete_, [](const BVHubMarketMonitorModel& row) { return row.futuresID; },
        [=](const QString& futureId) {
            // The answer's content is not used; the instrument id goes on in its place. A failed
            // close emits nothing, so the row stays and no toast follows.
            return hud->track(services.requests->requestJSON(BVEndpoint::deleteStockAlert(futureId)).asObservable())
                .map([futureId](const sys::JSON&) { return futureId; })
                .catchError([](const rx::Error&) { return rx::empty<QString>(); });
        },
        bag);
    bag.insert(list.deleted.subscribe([this, services](const QString&) {
        showToastSoon(services, 0, sys::localized(QStringLiteral("关闭成功")), disposeBag());
    }));
    return {list.rows.asDriverOnErrorComplete()};
}
