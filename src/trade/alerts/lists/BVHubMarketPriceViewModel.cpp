/*
 * Loads the price alerts for the hub's list and deletes them on request. Any of three triggers,
 * the screen's request, reloadTrigger or a change notification, starts a fresh load, and alertRows
 * merges the loads with the deletions into the rows the screen follows.
 */
#include "trade/alerts/lists/BVHubMarketPriceViewModel.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "network/BVConsole.h"
#include "network/BVRequestService.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "sys/Localization.h"
#include "trade/alerts/lists/BVAlertsListViewModel.h"
#include "trade/endpoints/BVTradeEndpoints.h"

BVHubMarketPriceViewModel::BVHubMarketPriceViewModel() : BVHubMarketPriceViewModel(BVAlertServices::live()) {}
BVHubMarketPriceViewModel::BVHubMarketPriceViewModel(BVAlertServices services) : m_services(std::move(services)) {}
BVHubMarketPriceViewModel::~BVHubMarketPriceViewModel() {
    BVConsole::print(QStringLiteral("BVHubMarketPriceViewModel deinit"));
    // Runs before the members are destroyed, so the toast handler, which captures `this`, is
    // released first.
    setDisposeBag(rx::DisposeBag());
}

BVHubMarketPriceViewModel::AlertsListOutput BVHubMarketPriceViewModel::transform(const AlertsListInput& input) {
    auto& bag = disposeBag();
    const BVAlertServices services = m_services;
    const ActivityIndicator* inline_ = &loading;
    const ErrorTracker* errors = &error;
    // A stream given in the input replaces the notification centre; the two are not combined.
    const rx::Observable<rx::Unit> changes =
        input.changes ? *input.changes : services.notifications->observe(BVNotificationName::updatePriceAlertList).mapToUnit();
    const auto loads = rx::merge(input.getData, reloadTrigger.asObservable(), changes).flatMapLatest([=](const rx::Unit&) {
        // Catching the error on the single request keeps the merged stream alive. If it were
        // caught after flatMapLatest, one failed load would end reloading for good.
        return inline_->track(trackError(services.requests->requestList(BVEndpoint::priceAlertList(QString())).asObservable(), *errors))
            .map([](const QList<sys::JSON>& array) { return BVAlertsListModel::list(array); })
            .catchError([](const rx::Error&) { return rx::empty<QList<BVAlertsListModel>>(); });
    });
    // hudLoading goes to the deletions, while loads report to `loading`, so the two kinds of
    // progress stay apart.
    const auto list = alertRows(loads, input.delete_, services, hudLoading, bag);
    // Only the toast: the rows here span every instrument, so an event would lower the alert count
    // of whichever instrument page hears it (and reload this list once more).
    bag.insert(list.deleted.subscribe([this, services](const QString&) {
        showToastSoon(services, 0, sys::localized(QStringLiteral("删除成功")), disposeBag());
    }));
    return {list.rows.asDriverOnErrorComplete()};
}
