/*
 * Builds the set of callbacks and shared services an order screen works with, wired to the app's
 * real stores and settings. Each callback reads its source when called, so a screen that keeps the
 * struct sees current funds, demo flag and settings.
 */
#include "trade/order/BVOrderServices.h"

#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "chart/model/InstrumentReference.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "network/BVRequestService.h"
#include "rx/BehaviorRelay.h"
#include "rx/MainScheduler.h"
#include "socket/BVQuoteFeed.h"
#include "sys/UserDefaults.h"

BVOrderServices BVOrderServices::live() {
    BVFundsStore& funds = BVFundsStore::shared();
    BVAccountStore& account = BVAccountStore::shared();
    BVOrderServices s;
    s.requests = BVRequestService::app();
    s.quoteFeed = BVQuoteFeed::app();
    s.mainScheduler = rx::MainScheduler::instance();
    // The capture binds to the store itself, not to the local reference, so the callback still
    // works after live() has returned.
    s.fundsPanel = [&funds] { return funds.fundsPanel().value(); };
    s.demoFlag = [&account] { return account.demoAccount().value(); };
    s.setting = [](const QString& key) { return sys::UserDefaults::standard().string(key); };
    s.setSetting = [](const QString& key, const QString& value) { sys::UserDefaults::standard().set(value, key); };
    s.marginReminderOn = [] {
        return sys::UserDefaults::standard().boolValue(BVUserDefaults::rawValue(BVUserDefaultsKey::marginRatioReminder));
    };
    // These values belong to the chart engine, not to one screen: BVTradeConfigChartView reads the
    // digits back through priceDigits().
    s.setChartInstrument = [](int digits, double reference) {
        setPriceDigits(digits);
        setReferencePrice(reference);
    };
    return s;
}
