#include "trade/alerts/BVAlertServices.h"

#include "base/BVProgressHUD.h"
#include "foundation/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "network/BVAPI.h"
#include "network/BVApiManager.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "socket/BVWebSocketManager.h"

BVAlertServices BVAlertServices::live() {
    BVAlertServices s;
    s.requestJSON = [](const BVAPI& api) { return BVApiManager::shared().requestJSON(api); };
    s.requestList = [](const BVAPI& api) { return BVApiManager::shared().requestList(api); };
    s.toast = [](unsigned style, const QString& text) { BVProgressHUD::show(style, text); };
    s.setTempSymbols = [](const QSet<QString>& codes) { BVWebSocketManager::shared().tempSymbols.onNext(codes); };
    s.quotes = [] { return BVWebSocketManager::shared().quoteSubject.asObservable(); };
    s.user = [] { return BVSessionStore::shared().userModel().value(); };
    s.storeUser = [](const BVUserModel& user) { BVSessionStore::shared().userModel().accept(user); };
    return s;
}

void showToastSoon(const BVAlertServices& services, unsigned style, const QString& text, rx::DisposeBag& bag) {
    const auto toast = services.toast;
    bag.insert(rx::timer(std::chrono::milliseconds(100), rx::SharingScheduler::current()).subscribe([toast, style, text](int) {
        if (toast) toast(style, text);
    }));
}
