/*
 * Gathers the app-wide services the alert screens use and turns the notification permissions into
 * streams that a save can wait on. alertPermissions keeps replayed flags for e-mail, push and the
 * system, and samples the last two whenever the prompt is answered. An answer can start a server
 * edit, ask for the system settings, or both; success feeds back into the matching flag, and
 * proceed emits once push and system both hold.
 */
#include "trade/alerts/BVAlertServices.h"

#include "base/model/ActivityIndicator.h"
#include "base/alert/BVToastService.h"
#include "foundation/stores/BVAppStores.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVQuoteFeed.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

BVAlertServices BVAlertServices::live() {
    BVAlertServices s;
    s.requests = BVRequestService::app();
    s.toast = BVToastService::app();
    s.quoteFeed = BVQuoteFeed::app();
    s.session = &BVAppStores::session();
    s.notifications = &sys::NotificationCenter::defaultCenter();
    return s;
}

void showToastSoon(const BVAlertServices& services, unsigned style, const QString& text, rx::DisposeBag& bag) {
    // The closure holds its own shared pointer, so it needs nothing of services after this call
    // returns; a null toast shows nothing.
    const auto toast = services.toast;
    bag.insert(rx::timer(std::chrono::milliseconds(100), rx::SharingScheduler::current()).subscribe([toast, style, text](int) {
        if (toast) toast->show(style, text);
    }));
}

BVAlertPermissions alertPermissions(const BVAlertServices& services, const QString& pushCode, const BVAlertPermissionInput& input,
                                    const ActivityIndicator& hud, rx::DisposeBag& bag) {
    const rx::PublishSubject<rx::Unit> pushSwitchedOn;
    const auto allowedBySystem = input.systemHandle.observeOn(rx::SharingScheduler::current()).filter([](bool allowed) { return allowed; }).share();
    // Off at first, then as given, and on whenever the prompt's answer made it so.
    const auto holds = [](const rx::Observable<bool>& given, const rx::Observable<bool>& ons) {
        return rx::merge(given, ons).startWith(false).shareReplay(1);
    };
    const auto email = input.email.startWith(false).shareReplay(1);
    const auto push = holds(input.push, pushSwitchedOn.asObservable().map([](const rx::Unit&) { return true; }));
    const auto system = holds(input.system, allowedBySystem);
    // Running from now on, and subscribed before anything that goes on because of a change: the
    // save that a switched-on push lets through reads push as on.
    rx::keepRunning(bag, email, push, system);

    const auto answer = input.promptAnswer.withLatestFrom(rx::combineLatest(push, system)).share();
    // Switching push on writes at the server: a tap while it runs is dropped.
    const ActivityIndicator* tracker = &hud;
    rx::DisposeBag* toasts = &bag;
    // Sends the edit when push was off at the answer. The error is caught inside the flatMap, so a
    // failed edit ends only that attempt: no toast, push stays off, and a later answer can try
    // again.
    bag.insert(answer.filter([](const auto& flags) { return !std::get<0>(flags); })
                   .flatMapFirst([=](const auto&) {
                       return tracker->track(services.requests->requestJSON(BVEndpoint::editPermission(pushCode, QStringLiteral("1"))).asObservable())
                           .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
                   })
                   .subscribe([=](const sys::JSON&) {
                       showToastSoon(services, 0, sys::localized(QStringLiteral("推送通知已打开")), *toasts);
                       pushSwitchedOn.onNext({});
                   }));
    const auto whenAlso = [](const auto& change, const rx::Observable<bool>& other) {
        return change.withLatestFrom(other).filter([](bool on) { return on; }).mapToUnit();
    };
    // With push and system both off, one answer starts the edit and emits openSettings. If the
    // edit succeeds first, system is still false and nothing proceeds; coming back with
    // notifications allowed then finds push true, and proceed emits.
    return {rx::combineLatest(email, push, system, [](bool e, bool p, bool s) { return e || (p && s); }),
            answer.filter([](const auto& flags) { return !std::get<1>(flags); }).mapToUnit(),
            rx::merge(whenAlso(pushSwitchedOn.asObservable(), system), whenAlso(allowedBySystem, push))};
}
