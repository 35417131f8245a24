/*
 * Splits signing out into a server half and a device half, neither of which starts the other. The
 * server half is a chain of two requests whose failures are turned into ordinary values; the
 * device half runs its steps at once, in a fixed order. Going home is a separate step that works
 * on the key window's controllers.
 */
#include "socket/BVSignOut.h"

#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/Window.h"
#include "network/BVAPI.h"
#include "network/BVRequestService.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "rx/Rx.h"
#include "socket/BVUserSocketManager.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/BVOutsideServices.h"
#include "sys/NotificationCenter.h"

namespace {

const QString kSignOutEventToken = QStringLiteral("k3ro7e");

rx::Observable<rx::Unit> signOutRequest(const std::shared_ptr<BVRequestService>& requests, const BVAPI& api,
                                        rx::BehaviorRelay<bool> loading) {
    return requests->requestJSON(api)
        .asObservable()
        .map([](const sys::JSON&) { return rx::Unit{}; })
        .doOn({}, {}, {}, [loading] { loading.accept(true); }, [loading] { loading.accept(false); })
        .catchAndReturn(rx::Unit{});
}

} // namespace

namespace BVSignOut {

rx::Observable<rx::Unit> endServerSession(const std::shared_ptr<BVRequestService>& requests, rx::BehaviorRelay<bool> loading) {
    // The logout request is built only once the first one has given its value, which a failed
    // request does too.
    return signOutRequest(requests, BVEndpoint::unBindFCM(), loading).flatMap([requests, loading](const rx::Unit&) {
        return signOutRequest(requests, BVEndpoint::logout(), loading);
    });
}

void signOut(BVUserSocketManager& manager, bool recordEvent) {
    if (recordEvent) BVOutsideServices::shared().attributionTrackEvent(kSignOutEventToken);
    // The stream is closed before the session is cleared, and the notification is posted last of
    // the three, so its observers run with both already done.
    manager.socketManager()->disconnect();
    manager.clearStoredSession();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::signOut);
    if (manager.presenter().returnToFirstTab) manager.presenter().returnToFirstTab();
}

void signOut() { signOut(BVUserSocketManager::shared()); }

void returnHome() {
    kit::Window* window = kit::Window::keyWindow();
    auto* tabs = window ? dynamic_cast<kit::TabBarController*>(window->rootViewController()) : nullptr;
    if (!tabs) return;
    // Pops before the switch, because afterwards the selected controller would be that of the
    // first tab and the stack being left would stay deep.
    if (auto* stack = dynamic_cast<kit::NavigationController*>(tabs->selectedViewController())) stack->popToRootViewController(false);
    tabs->setSelectedIndex(0);
}

} // namespace BVSignOut
