/*
 * Connects three outside sources to a connection: the application's state, the stream address
 * follower and the network notifier. The state and network handlers hold a weak pointer, so
 * subscribing does not prolong the connection's life.
 */
#include "socket/BVSocketSystemEvents.h"

#include "socket/BVSocketManager.h"
#include "socket/BVStreamAddressFollower.h"
#include "sys/Reachability.h"

#include <QGuiApplication>

void followSystemEvents(const std::shared_ptr<BVSocketManager>& connection) {
    const std::weak_ptr<BVSocketManager> weak = connection;
    // Without a QGuiApplication the cast gives null and the lifecycle is not followed; the address
    // and the network still are.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [weak](Qt::ApplicationState state) {
            const auto self = weak.lock();
            if (!self) return;
            if (state == Qt::ApplicationActive) self->appDidBecomeActive();
            // Qt's inactive state is left out, so merely losing the focus does not close the
            // stream.
            if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) self->appDidEnterBackground();
        });
    }
    BVStreamAddressFollower::shared().follow(connection);
    sys::Reachability& reachability = sys::Reachability::shared();
    reachability.startNotifier();
    // Every reading, the one now included, for as long as the process runs (a connection that is
    // gone hears nothing).
    reachability.pathUpdates().subscribe([weak](const sys::Reachability::Path& path) {
        if (auto self = weak.lock()) self->networkPathChanged(path.satisfied);
    });
}
