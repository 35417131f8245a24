/*
 * Fills the service bundle of the positions tab from the app's shared managers, so that the view
 * models reach requests, streams, settings and notices through the bundle alone.
 */
#include "positions/tab/BVPositionsServices.h"

#include "base/BVProgressHUD.h"
#include "base/BVUnconfirmedNotice.h"
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVUserDefaultsKey.h"
#include "network/BVApiManager.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"
#include "socket/BVWebSocketManager.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"

// Each call builds a new bundle, but the store, the collector and the list queue in it are the
// same for all.
BVPositionsServices BVPositionsServices::app() {
    BVPositionsServices services;
    services.request = [](const BVAPI& api) { return BVApiManager::shared().requestJSON(api); };
    services.store = &BVGlobalDataManager::shared();
    services.closer = &BVCloseSuccessManage::shared();
    // Empty values are dropped here and for the states below, so subscribers receive plain models
    // and need no check.
    services.quotes = BVWebSocketManager::shared().quoteSubject.asObservable().compactMap(
        [](const std::optional<BVMarketSocketModel>& quote) { return quote; });
    services.states = BVWebSocketManager::shared().stateSubject.asObservable().compactMap(
        [](const std::optional<BVMarketSocketStateModel>& state) { return state; });
    services.trades = BVUserSocketManager::shared().tradeSubject.asObservable();
    services.mainScheduler = rx::MainScheduler::instance();
    // Static, so every bundle shares one serial queue; with a queue per bundle, list writes from
    // two of them could overlap.
    static const rx::SchedulerPtr listQueue = rx::makeSerialScheduler(QStringLiteral("positions"));
    services.listScheduler = listQueue;
    services.now = [] { return QDateTime::currentDateTime(); };
    // Read from the settings at each call, so a change takes effect without a new bundle; the
    // margin reminder below works the same way.
    services.quickClose = [] { return BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose); };
    services.showToast = [](const QString& text) { BVProgressHUD::show(3, text); };
    services.holdUnconfirmed = [] { BVUnconfirmedNotice::hold(); };
    services.settleUnconfirmed = [] { BVUnconfirmedNotice::settle(); };
    services.closeCompleted = [] {
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::singleCloseComplete);
    };
    services.fills = BVUserSocketManager::shared().entrustSubject.asObservable();
    services.marginReminder = [] { return BVUserDefaults::boolValue(BVUserDefaultsKey::marginRatioReminder); };
    services.loginSuccess = sys::NotificationCenter::defaultCenter()
                                .observe(BVNotificationName::loginSuccess)
                                .mapToUnit();
    return services;
}
