#include "network/BVNetworkStatusManager.h"

#include "rx/Rx.h"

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

BVNetworkPath BVNetworkStatusManager::currentPath() { return sys::Reachability::shared().path(); }

BVNetworkStatus BVNetworkStatusManager::currentStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void BVNetworkStatusManager::setOnStatusChange(std::function<void(BVNetworkStatus)> callback) {
    std::lock_guard lock(mutex_);
    onStatusChange_ = std::move(callback);
}

void BVNetworkStatusManager::followSystem() {
    sys::Reachability& monitor = sys::Reachability::shared();
    monitor.startNotifier();
    // Lives as long as the process, like the shared instance.
    monitor.pathUpdates().subscribe([this](const BVNetworkPath& path) { handlePathUpdate(path); });
}
