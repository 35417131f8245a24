#include "network/BVNetworkStatusManager.h"

#include <QNetworkInformation>

BVNetworkStatusManager& BVNetworkStatusManager::shared() {
    static BVNetworkStatusManager* manager = [] {
        auto* m = new BVNetworkStatusManager;
        m->followSystem();
        return m;
    }();
    return *manager;
}

BVNetworkStatus BVNetworkStatusManager::classify(const BVNetworkPath& path) {
    if (!path.satisfied) return BVNetworkStatus::noConnection;
    if (path.usesWifi) return BVNetworkStatus::wifi;
    if (path.usesCellular) return BVNetworkStatus::cellular;
    return BVNetworkStatus::other;
}

void BVNetworkStatusManager::handlePathUpdate(const BVNetworkPath& path) {
    const BVNetworkStatus status = classify(path);
    std::lock_guard lock(mutex_);  // compare, store and report as one step
    if (status == status_) return;
    status_ = status;
    if (onStatusChange_) onStatusChange_(status);
}

BVNetworkPath BVNetworkStatusManager::currentPath() {
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return {};
    const auto reachability = info->reachability();
    const bool satisfied = reachability == QNetworkInformation::Reachability::Online
                           || reachability == QNetworkInformation::Reachability::Site
                           || reachability == QNetworkInformation::Reachability::Local;
    const auto medium = info->transportMedium();
    return {satisfied, medium == QNetworkInformation::TransportMedium::WiFi, medium == QNetworkInformation::TransportMedium::Cellular};
}

BVNetworkStatus BVNetworkStatusManager::currentStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void BVNetworkStatusManager::setOnStatusChange(std::function<void(BVNetworkStatus)> callback) {
    std::lock_guard lock(mutex_);
    onStatusChange_ = std::move(callback);
}

void BVNetworkStatusManager::followSystem() {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return;
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return;
    const auto update = [this] { handlePathUpdate(currentPath()); };
    QObject::connect(info, &QNetworkInformation::reachabilityChanged, info, update);
    QObject::connect(info, &QNetworkInformation::transportMediumChanged, info, update);
    update();
}
