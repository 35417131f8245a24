#include "trade/alerts/BVAlertServices.h"

#include "base/BVToastService.h"
#include "foundation/BVGlobalDataManager.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "socket/BVQuoteFeed.h"

BVAlertServices BVAlertServices::live() {
    BVAlertServices s;
    s.requests = BVRequestService::app();
    s.toast = BVToastService::app();
    s.quoteFeed = BVQuoteFeed::app();
    s.user = [] { return BVGlobalDataManager::shared().userModel.value(); };
    s.storeUser = [](const BVUserModel& user) { BVGlobalDataManager::shared().userModel.accept(user); };
    return s;
}

void showToastSoon(const BVAlertServices& services, unsigned style, const QString& text, rx::DisposeBag& bag) {
    const auto toast = services.toast;
    bag.insert(rx::timer(std::chrono::milliseconds(100), rx::SharingScheduler::current()).subscribe([toast, style, text](int) {
        if (toast) toast->show(style, text);
    }));
}
