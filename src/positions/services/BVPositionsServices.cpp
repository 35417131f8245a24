#include "positions/services/BVPositionsServices.h"

#include "base/alert/BVToastService.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/device/BVClock.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVAppStores.h"
#include "network/BVRequestService.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "socket/BVQuoteFeed.h"
#include "socket/BVUserSocketManager.h"
#include "socket/UserEventRecords.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"

BVPositionsServices BVPositionsServices::live() {
    BVPositionsServices services;
    services.requests = BVRequestService::app();
    services.session = &BVAppStores::session();
    services.account = &BVAppStores::account();
    services.positions = &BVAppStores::positions();
    services.funds = &BVAppStores::funds();
    services.uiConfig = &BVAppStores::uiConfig();
    services.closer = &BVCloseSuccessManage::shared();
    services.quoteFeed = BVQuoteFeed::app();
    services.trades = BVUserSocketManager::shared().tradeSubject.asObservable();
    services.mainScheduler = rx::MainScheduler::instance();
    static const rx::SchedulerPtr listQueue = rx::makeSerialScheduler(QStringLiteral("positions"));
    services.backgroundScheduler = listQueue;
    services.clock = BVClock::app();
    services.quickClose = [] { return BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose); };
    services.toast = BVToastService::app();
    services.notifications = &sys::NotificationCenter::defaultCenter();
    services.closeCompleted = [notifications = services.notifications] {
        notifications->post(BVNotificationName::singleCloseComplete);
    };
    services.fills = BVUserSocketManager::shared().entrustSubject.asObservable();
    services.marginReminder = [] { return BVUserDefaults::boolValue(BVUserDefaultsKey::marginRatioReminder); };
    services.loginSuccess = services.notifications->observe(BVNotificationName::loginSuccess).mapToUnit();
    return services;
}

rx::Observable<QString> demoFlags(const BVPositionsServices& services) {
    return services.account->demoAccount().asObservable();
}

rx::Observable<QString> deliveriesOf(const BVPositionsServices& services, const BVFollowedCode& ordersn) {
    return services.trades
        .filter([ordersn](const BVMarketSocketTradeModel& trade) {
            return ordersn.matches(trade.ordersn) && trade.saleType != QLatin1String("1");
        })
        .map([](const BVMarketSocketTradeModel& trade) { return trade.ordersn; })
        .observeOn(services.mainScheduler);
}
