#include "trade/alerts/BVAlertServices.h"

#include "base/model/ActivityIndicator.h"
#include "base/alert/BVToastService.h"
#include "foundation/stores/BVAppStores.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVQuoteFeed.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

BVAlertServices BVAlertServices::live() {
    BVAlertServices s;
    s.requests = BVRequestService::app();
    s.toast = BVToastService::app();
    s.quoteFeed = BVQuoteFeed::app();
    s.session = &BVAppStores::session();
    return s;
}

void showToastSoon(const BVAlertServices& services, unsigned style, const QString& text, rx::DisposeBag& bag) {
    const auto toast = services.toast;
    bag.insert(rx::timer(std::chrono::milliseconds(100), rx::SharingScheduler::current()).subscribe([toast, style, text](int) {
        if (toast) toast->show(style, text);
    }));
}

void bindPermissionAnswers(const BVAlertServices& services, const QString& pushCode, const rx::Observable<rx::Unit>& promptAnswer,
                           const rx::Observable<bool>& systemHandle, const ActivityIndicator& hud, const rx::BehaviorRelay<bool>& push,
                           const rx::BehaviorRelay<bool>& system, const rx::PublishSubject<rx::Unit>& openSettings,
                           const rx::PublishSubject<rx::Unit>& proceed, rx::DisposeBag& bag) {
    rx::PublishSubject<rx::Unit> edit;
    bag.insert(promptAnswer.subscribe([=](const rx::Unit&) {
        if (!push.value()) edit.onNext({});
        if (!system.value()) openSettings.onNext({});
    }));
    const ActivityIndicator* tracker = &hud;
    rx::DisposeBag* toasts = &bag;
    // Switching push on writes at the server: a tap while it runs is dropped.
    bag.insert(edit.asObservable()
                   .flatMapFirst([=](const rx::Unit&) {
                       return tracker->track(services.requests->requestJSON(BVEndpoint::editPermission(pushCode, QStringLiteral("1"))).asObservable())
                           .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                   })
                   .subscribe([=](const sys::JSON&) {
                       showToastSoon(services, 0, sys::localized(QStringLiteral("推送通知已打开")), *toasts);
                       push.accept(true);
                       if (system.value()) proceed.onNext({});
                   }));
    bag.insert(systemHandle.observeOn(rx::SharingScheduler::current()).subscribe([=](bool allowed) {
        if (!allowed) return;
        system.accept(true);
        if (push.value()) proceed.onNext({});
    }));
}
