#include "socket/BVSocketSystemEvents.h"

#include "socket/BVSocketManager.h"

#include <QGuiApplication>
#include <QNetworkInformation>

void followSystemEvents(const std::shared_ptr<BVSocketManager>& connection) {
    const std::weak_ptr<BVSocketManager> weak = connection;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [weak](Qt::ApplicationState state) {
            const auto self = weak.lock();
            if (!self) return;
            if (state == Qt::ApplicationActive) self->appDidBecomeActive();
            if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) self->appDidEnterBackground();
        });
    }
    if (!QNetworkInformation::instance()) QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (auto* info = QNetworkInformation::instance()) {
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, info,
                         [weak](QNetworkInformation::Reachability reachability) {
                             if (auto self = weak.lock())
                                 self->networkPathChanged(reachability == QNetworkInformation::Reachability::Online ||
                                                          reachability == QNetworkInformation::Reachability::Site ||
                                                          reachability == QNetworkInformation::Reachability::Local);
                         });
    }
}
